#pragma once

#include <cstdint>

/// Throws the message unless the index lies in 0 .. LngCount - 1. Like every fixed message of the
/// library, it must be a literal: it outlives the call that fails.
inline void RequireIndex(std::int32_t LngIndex, std::int64_t LngCount, const char* StgMessage) {
    if (LngIndex < 0 || LngIndex >= LngCount) {
        throw StgMessage;
    }
}
