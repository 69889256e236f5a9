#pragma once

/// Makes it safe for this thread to throw after memory has run out.
///
/// The C++ runtime allocates some of what it needs for exceptions on first use, and ends the
/// process if it can't. So that first use has to come early: at load, which this file sees to, and
/// on entry to each export, since the host may call from any of its threads.
void PrepareToThrow() noexcept;
