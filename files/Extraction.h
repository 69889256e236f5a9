#pragma once

// Reads words and decimal numbers as `>>` does in the classic locale, several times as fast.
//
// Each read skips white space and stops at the first character that can't continue its token. It
// sets the state of the stream as `>>` would, so after one failure every read fails.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

/// The next word, cut short where it is too long to be any tag; empty after a failure.
std::string ExtractTag(std::istream& Stream);

/// Fails for a number that doesn't fit.
std::optional<std::int32_t> ExtractInteger(std::istream& Stream);

/// Fails for a number that is too large, and for an exponent without digits.
std::optional<double> ExtractDouble(std::istream& Stream);
