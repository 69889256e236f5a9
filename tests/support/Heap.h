#pragma once

#include <cstddef>
#include <cstdint>

/// Watches and sabotages operator new in the program that links Heap.cpp, the library included.
struct THeap {
    std::size_t MbrSizInUse = 0; ///< In bytes.
    std::size_t MbrSizPeak = 0;

    /// The allocations are numbered as they come, and those in this half-open range fail.
    std::int64_t MbrLngNext = 0;
    std::int64_t MbrLngFailFrom = 0;
    std::int64_t MbrLngFailTo = 0;

    /// The most bytes that a call has in use at once, beyond those in use before it.
    template <class TCall>
    double MeasurePeak(TCall Call) {
        const std::size_t SizBefore = MbrSizPeak = MbrSizInUse;
        Call();
        return static_cast<double>(MbrSizPeak - SizBefore);
    }
};

extern THeap Heap;
