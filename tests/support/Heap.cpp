#include "tests/support/Heap.h"

#include <algorithm>
#include <cstdlib>
#include <malloc.h>
#include <new>

#ifdef _WIN32
#define malloc_usable_size _msize
#endif

THeap Heap;

void* operator new(std::size_t SizBytes, const std::nothrow_t& /*Tag*/) noexcept {
    const std::int64_t LngNumber = Heap.MbrLngNext++;
    if (LngNumber >= Heap.MbrLngFailFrom && LngNumber < Heap.MbrLngFailTo) {
        return nullptr;
    }
    void* PtrBlock = std::malloc(std::max<std::size_t>(SizBytes, 1));
    if (PtrBlock != nullptr) {
        Heap.MbrSizInUse += malloc_usable_size(PtrBlock);
        Heap.MbrSizPeak = std::max(Heap.MbrSizPeak, Heap.MbrSizInUse);
    }
    return PtrBlock;
}

void* operator new(std::size_t SizBytes) {
    if (void* PtrBlock = operator new(SizBytes, std::nothrow)) {
        return PtrBlock;
    }
    throw std::bad_alloc();
}

void operator delete(void* PtrBlock) noexcept {
    if (PtrBlock != nullptr) {
        Heap.MbrSizInUse -= malloc_usable_size(PtrBlock);
        std::free(PtrBlock);
    }
}

// A sanitizer brings its own forms of these, which would bypass the ones above.
void* operator new[](std::size_t SizBytes) {
    return operator new(SizBytes);
}

void operator delete[](void* PtrBlock) noexcept {
    operator delete(PtrBlock);
}

void operator delete(void* PtrBlock, std::size_t /*SizBytes*/) noexcept {
    operator delete(PtrBlock);
}

void operator delete[](void* PtrBlock, std::size_t /*SizBytes*/) noexcept {
    operator delete(PtrBlock);
}
