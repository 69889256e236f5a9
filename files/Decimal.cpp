#include "files/Decimal.h"

#include "model/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

/// A double holds every integer up to this one.
constexpr std::int64_t LngLargestExact = std::int64_t{1} << 53;

/// Removes a leading sign, and tells whether it was a minus.
bool TakeMinus(std::string_view& StgRest) {
    const bool BlnMinus = StgRest.starts_with('-');
    if (BlnMinus || StgRest.starts_with('+')) {
        StgRest.remove_prefix(1);
    }
    return BlnMinus;
}

/// Removes and counts the leading digits. They are appended to a number, which stops growing once
/// it has passed `LngLargestExact`.
std::int64_t TakeDigits(std::string_view& StgRest, std::int64_t& LngNumber) {
    std::int64_t LngCount = 0;
    for (; !StgRest.empty() && IsDigit(StgRest.front()); StgRest.remove_prefix(1), ++LngCount) {
        if (LngNumber <= LngLargestExact) {
            LngNumber = LngNumber * 10 + (StgRest.front() - '0');
        }
    }
    return LngCount;
}

/// Removes and gives a leading exponent. Without a complete one it removes nothing and gives 0.
std::int64_t TakeExponent(std::string_view& StgRest) {
    if (StgRest.empty() || !IsExponentMark(StgRest.front())) {
        return 0;
    }
    std::string_view StgAfter = StgRest.substr(1);
    const bool BlnMinus = TakeMinus(StgAfter);
    std::int64_t LngExponent = 0;
    if (TakeDigits(StgAfter, LngExponent) > 0) {
        StgRest = StgAfter;
    }
    return BlnMinus ? -LngExponent : LngExponent;
}

/// Converts any well-formed number without a sign. Its first digit stands at about ten to the
/// power of `LngOrder`.
double ConvertInFull(std::string_view StgNumber, std::int64_t LngOrder) {
    double DblValue = 0.0;
    const auto Result = std::from_chars(StgNumber.begin(), StgNumber.end(), DblValue);
    if (Result.ec != std::errc::result_out_of_range) {
        return DblValue;
    }
    const auto LngZeros = static_cast<std::int64_t>(StgNumber.find_first_not_of("0."));
    return LngOrder > LngZeros ? std::numeric_limits<double>::infinity() : 0.0;
}

} // namespace

TDecimal ParseDecimal(std::string_view StgText) {
    std::string_view StgRest = StgText;
    while (!StgRest.empty() && IsSpace(StgRest.front())) {
        StgRest.remove_prefix(1);
    }
    const bool BlnMinus = TakeMinus(StgRest);
    const std::string_view StgUnsigned = StgRest;

    std::int64_t LngDigits = 0;
    const std::int64_t LngWholePlaces = TakeDigits(StgRest, LngDigits);
    std::int64_t LngDecimals = 0;
    if (StgRest.starts_with('.')) {
        StgRest.remove_prefix(1);
        LngDecimals = TakeDigits(StgRest, LngDigits);
    }
    if (LngWholePlaces + LngDecimals == 0) {
        return {};
    }
    const std::int64_t LngExponent = TakeExponent(StgRest);

    // One operation on two exact operands rounds correctly. This is more than a shortcut: on
    // 32-bit Windows std::from_chars does it on the x87, rounds twice and misreads 1.93839e+25.
    const std::int64_t LngScale = LngExponent - LngDecimals;
    double DblValue = 0.0;
    if (LngDigits <= LngLargestExact && std::abs(LngScale) < std::ssize(VecPowersOfTen)) {
        const auto DblDigits = static_cast<double>(LngDigits);
        const double DblPower = VecPowersOfTen[static_cast<std::size_t>(std::abs(LngScale))];
        DblValue = LngScale < 0 ? DblDigits / DblPower : DblDigits * DblPower;
    } else {
        DblValue = ConvertInFull(StgUnsigned.substr(0, StgUnsigned.size() - StgRest.size()),
                                 LngWholePlaces + LngExponent);
    }
    return {BlnMinus ? -DblValue : DblValue, StgText.size() - StgRest.size()};
}
