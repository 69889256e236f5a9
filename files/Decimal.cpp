#include "files/Decimal.h"

#include "model/NumberText.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <streambuf>
#include <string>

namespace {

/// A double holds every integer up to this one.
constexpr std::int64_t LngLargestExact = std::int64_t{1} << 53;

/// A run of digits of any length. It is a plain integer for as long as a double can hold that.
struct TDigits {
    std::int64_t MbrLngHead = 0;
    std::string MbrStgTail;

    void Append(int IntCharacter) {
        if (MbrLngHead <= LngLargestExact) {
            MbrLngHead = MbrLngHead * 10 + (IntCharacter - '0');
        } else {
            MbrStgTail += static_cast<char>(IntCharacter);
        }
    }
};

double ScaleAnyDigits(const TDigits& Digits, std::int64_t LngPower) {
    std::string StgNumber = std::to_string(Digits.MbrLngHead) + Digits.MbrStgTail;
    const bool BlnAtLeastOne = std::ssize(StgNumber) + LngPower > 0;
    StgNumber.append("e").append(std::to_string(LngPower));
    // Out of range, std::from_chars leaves this value as it is.
    double DblValue = BlnAtLeastOne ? std::numeric_limits<double>::infinity() : 0.0;
    std::from_chars(StgNumber.data(), StgNumber.data() + StgNumber.size(), DblValue);
    return DblValue;
}

/// The digits times a power of ten.
inline double Scale(const TDigits& Digits, std::int64_t LngPower) {
    if (Digits.MbrLngHead > LngLargestExact || std::abs(LngPower) >= std::ssize(VecPowersOfTen)) {
        return ScaleAnyDigits(Digits, LngPower);
    }
    // One operation on two exact operands rounds correctly. This is more than a shortcut: on
    // 32-bit Windows std::from_chars does it on the x87, rounds twice and misreads 1.93839e+25.
    const auto DblDigits = static_cast<double>(Digits.MbrLngHead);
    const double DblPower = VecPowersOfTen[static_cast<std::size_t>(std::abs(LngPower))];
    return LngPower < 0 ? DblDigits / DblPower : DblDigits * DblPower;
}

/// Gives the characters of a text the way a stream buffer would.
struct TTextSource {
    std::string_view MbrStgRest;

    int sgetc() const { return MbrStgRest.empty() ? EOF : MbrStgRest.front(); }
    int snextc() {
        MbrStgRest.remove_prefix(1);
        return sgetc();
    }
};

/// Takes a leading sign, and tells whether it was a minus.
template <class TSource>
bool TakeMinus(TSource& Source) {
    const int IntNext = Source.sgetc();
    if (IntNext == '-' || IntNext == '+') {
        Source.snextc();
    }
    return IntNext == '-';
}

/// Takes the leading digits, and counts them.
template <class TSource>
inline std::int64_t TakeDigits(TSource& Source, TDigits& Digits) {
    std::int64_t LngCount = 0;
    for (int IntNext = Source.sgetc(); IsDigit(IntNext); IntNext = Source.snextc(), ++LngCount) {
        Digits.Append(IntNext);
    }
    return LngCount;
}

template <class TSource>
TDecimal TakeDecimal(TSource& Source) {
    const bool BlnMinus = TakeMinus(Source);
    TDigits Digits;
    const std::int64_t LngWholePlaces = TakeDigits(Source, Digits);
    std::int64_t LngDecimals = 0;
    if (Source.sgetc() == '.') {
        Source.snextc();
        LngDecimals = TakeDigits(Source, Digits);
    }
    if (LngWholePlaces + LngDecimals == 0) {
        return {0.0, false};
    }

    std::int64_t LngExponent = 0;
    bool BlnComplete = true;
    if (IsExponentMark(Source.sgetc())) {
        Source.snextc();
        const bool BlnNegative = TakeMinus(Source);
        TDigits Exponent; // Where it has a tail, its head alone is out of all range.
        BlnComplete = TakeDigits(Source, Exponent) > 0;
        LngExponent = BlnNegative ? -Exponent.MbrLngHead : Exponent.MbrLngHead;
    }
    const double DblValue = Scale(Digits, LngExponent - LngDecimals);
    return {BlnMinus ? -DblValue : DblValue, BlnComplete};
}

} // namespace

TDecimal ScanDecimal(std::streambuf& Buffer) {
    return TakeDecimal(Buffer);
}

TDecimal ScanInteger(std::streambuf& Buffer) {
    const bool BlnMinus = TakeMinus(Buffer);
    TDigits Digits;
    const bool BlnComplete = TakeDigits(Buffer, Digits) > 0;
    const double DblValue = Scale(Digits, 0);
    return {BlnMinus ? -DblValue : DblValue, BlnComplete};
}

double ParseDecimal(std::string_view StgText) {
    TTextSource Source{StgText};
    while (IsSpace(Source.sgetc())) {
        Source.snextc();
    }
    return TakeDecimal(Source).MbrDblValue;
}
