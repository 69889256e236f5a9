#include "model/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <locale>
#include <ostream>
#include <sstream>

namespace {

/// Room for any number and one more character; -1.2345678901234567e-308 takes 24.
constexpr std::ptrdiff_t IntNumberRoom = 32;

/// The shortcut for six digits in fixed notation: one multiplication turns them into an integer.
/// Gives the end of the text, or null for a value that it can't be sure of.
char* TryPutOrdinary(char* PtrOut, double DblValue) {
    const double DblMagnitude = std::abs(DblValue);
    if (!(DblMagnitude >= 1e-4 && DblMagnitude < 1e6)) {
        return nullptr;
    }
    std::size_t SizDecimals = 0;
    while (DblMagnitude * VecPowersOfTen[SizDecimals] < 1e5) {
        ++SizDecimals;
    }
    // The product is off by less than 1e-10, which matters only next to a tie.
    const double DblScaled = DblMagnitude * VecPowersOfTen[SizDecimals];
    auto IntDigits = static_cast<int>(DblScaled);
    const double DblRest = DblScaled - IntDigits;
    IntDigits += DblRest > 0.5 ? 1 : 0;
    if (std::abs(DblRest - 0.5) < 1e-9 || IntDigits > 999'999) {
        return nullptr;
    }

    for (; SizDecimals > 0 && IntDigits % 10 == 0; --SizDecimals) {
        IntDigits /= 10;
    }
    // The characters come last to first.
    char* PtrEnd = PtrOut;
    for (std::size_t SizPlace = 0; IntDigits > 0 || SizPlace <= SizDecimals; ++SizPlace) {
        *PtrEnd++ = static_cast<char>('0' + IntDigits % 10);
        IntDigits /= 10;
        if (SizPlace + 1 == SizDecimals) {
            *PtrEnd++ = '.';
        }
    }
    if (DblValue < 0.0) {
        *PtrEnd++ = '-';
    }
    std::reverse(PtrOut, PtrEnd);
    return PtrEnd;
}

/// Puts a number into `IntNumberRoom` characters and gives the end of the text.
char* PutNumber(char* PtrOut, double DblValue, int IntDigits) {
    if (IntDigits == IntDefaultDigits) {
        if (char* PtrEnd = TryPutOrdinary(PtrOut, DblValue)) {
            return PtrEnd;
        }
    }
    if (std::isnan(DblValue)) {
        // Only a stream knows whether this platform shows the sign of a NaN.
        std::ostringstream Stream;
        Stream << DblValue;
        return PtrOut + Stream.view().copy(PtrOut, IntNumberRoom - 1);
    }
    return std::to_chars(PtrOut, PtrOut + IntNumberRoom, DblValue, std::chars_format::general,
                         IntDigits)
        .ptr;
}

} // namespace

std::string FormatNumber(double DblValue, int IntDigits) {
    std::array<char, IntNumberRoom> VecText{};
    return {VecText.data(), PutNumber(VecText.data(), DblValue, IntDigits)};
}

bool HasDefaultNumberFormat(const std::ostream& Stream) {
    const auto Flags = std::ios::floatfield | std::ios::showpoint | std::ios::showpos |
                       std::ios::uppercase | std::ios::internal;
    const auto& Punctuation = std::use_facet<std::numpunct<char>>(Stream.getloc());
    return (Stream.flags() & Flags) == 0 && Stream.precision() == IntDefaultDigits &&
           Stream.width() == 0 && Punctuation.decimal_point() == '.' &&
           Punctuation.grouping().empty();
}

void WriteNumberLine(std::span<const double> VecValues, std::ostream& Stream, char ChrSeparator) {
    if (HasDefaultNumberFormat(Stream)) {
        std::array<char, 16384> VecText; // Left as it is: a line may need very little of it.
        char* PtrEnd = VecText.data();
        for (const double DblValue : VecValues) {
            if (VecText.data() + VecText.size() - PtrEnd < IntNumberRoom) {
                Stream.write(VecText.data(), PtrEnd - VecText.data());
                PtrEnd = VecText.data();
            }
            PtrEnd = PutNumber(PtrEnd, DblValue, IntDefaultDigits);
            *PtrEnd++ = ChrSeparator;
        }
        Stream.write(VecText.data(), PtrEnd - VecText.data());
    } else {
        for (const double DblValue : VecValues) {
            Stream << DblValue << ChrSeparator;
        }
    }
    Stream << std::endl;
}
