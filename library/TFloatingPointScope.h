#pragma once

#include <array>
#include <cstdint>

#if defined(__i386__) || defined(__x86_64__)
#include <xmmintrin.h>

/// While it lives, the thread computes in the default floating-point mode: rounding to nearest, no
/// traps, no flush to zero. Afterwards the host has its own mode and exception flags back.
///
/// <cfenv> won't do on x86: it takes many times as long as a look-up, and MinGW's leaves out the
/// SSE unit, on which all our own arithmetic runs.
class TFloatingPointScope {
public:
    TFloatingPointScope() noexcept {
        _mm_setcsr(IntSseDefault | (MbrIntSse & IntFlags)); // Clearing a flag would be slow.
        if (!X87Matters()) {
            return;
        }
        MbrIntX87Flags = GetX87Flags();
        if ((MbrIntX87Flags & ~MbrIntX87Control) != 0) {
            asm volatile("fnclex"); // Or the next instruction would set off the pending trap.
        }
        SetX87Control(IntX87Default);
    }

    ~TFloatingPointScope() {
        if (X87Matters()) {
            if (GetX87Flags() != MbrIntX87Flags) {
                SetX87Flags(MbrIntX87Flags);
            }
            SetX87Control(MbrIntX87Control);
        }
        _mm_setcsr(MbrIntSse);
    }

    TFloatingPointScope(const TFloatingPointScope&) = delete;
    TFloatingPointScope& operator=(const TFloatingPointScope&) = delete;

private:
    static constexpr unsigned IntSseDefault = 0x1F80;
    static constexpr std::uint16_t IntX87Default = 0x037F;
    static constexpr unsigned IntX87Rounding = 0x0C00;
    /// The six exception flags of either unit, and the bits that mask their traps on the x87.
    static constexpr unsigned IntFlags = 0x3F;

    /// A 32-bit runtime computes on the x87. A 64-bit one only looks there to learn how to round
    /// the digits that a stream writes, so it can do without the slow switch of the traps.
    bool X87Matters() const noexcept {
        return sizeof(void*) == 4 || (MbrIntX87Control & IntX87Rounding) != 0;
    }

    static std::uint16_t GetX87Control() noexcept {
        std::uint16_t IntControl = 0;
        asm volatile("fnstcw %0" : "=m"(IntControl));
        return IntControl;
    }

    static void SetX87Control(std::uint16_t IntControl) noexcept {
        asm volatile("fldcw %0" : : "m"(IntControl));
    }

    static unsigned GetX87Flags() noexcept {
        std::uint16_t IntStatus = 0;
        asm volatile("fnstsw %0" : "=a"(IntStatus));
        return IntStatus & IntFlags;
    }

    /// The status word can be written only as the second of the environment's seven fields.
    static void SetX87Flags(unsigned IntNewFlags) noexcept {
        std::array<std::uint32_t, 7> VecEnvironment{};
        asm volatile("fnstenv %0" : "=m"(VecEnvironment));
        VecEnvironment[1] = (VecEnvironment[1] & ~IntFlags) | IntNewFlags;
        asm volatile("fldenv %0" : : "m"(VecEnvironment));
    }

    unsigned MbrIntSse = _mm_getcsr();
    std::uint16_t MbrIntX87Control = GetX87Control();
    unsigned MbrIntX87Flags = 0;
};

#else
#include <cfenv>

/// The same for any other processor.
class TFloatingPointScope {
public:
    TFloatingPointScope() noexcept {
        std::fegetenv(&MbrHost);
        std::fesetenv(FE_DFL_ENV);
    }

    ~TFloatingPointScope() { std::fesetenv(&MbrHost); }

    TFloatingPointScope(const TFloatingPointScope&) = delete;
    TFloatingPointScope& operator=(const TFloatingPointScope&) = delete;

private:
    std::fenv_t MbrHost{};
};

#endif
