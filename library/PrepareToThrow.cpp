#include "library/PrepareToThrow.h"

#include <cstddef>
#include <exception>
#include <utility>

void PrepareToThrow() noexcept {
    // Reading the thread's exception state creates it.
    [[maybe_unused]] const volatile int IntInFlight = std::uncaught_exceptions();
}

namespace {

[[maybe_unused]] volatile bool BlnFailNextMalloc = false;

/// Throws once as if there were no memory.
bool Rehearse() noexcept {
    PrepareToThrow();
    BlnFailNextMalloc = true;
    try {
        throw std::exception();
    } catch (const std::exception&) {
        return true;
    }
}

[[maybe_unused]] const bool BlnRehearsed = Rehearse();

} // namespace

#ifdef __MINGW32__
// When malloc fails, an exception comes from the runtime's emergency pool. But in MinGW the mutex
// of that pool is itself allocated on first use, and its failure throws, until the stack overflows.
// The only way to get the mutex made in time is a malloc that fails during the rehearsal, so the
// linker sends the DLL's calls of malloc through here (--wrap=malloc).
extern "C" void* __real_malloc(std::size_t SizBytes);

extern "C" void* __wrap_malloc(std::size_t SizBytes) {
    return std::exchange(BlnFailNextMalloc, false) ? nullptr : __real_malloc(SizBytes);
}
#endif
