#include "model/NumberText.h"

#include "tests/support/Maps.h"

#include <bit>
#include <cmath>
#include <random>
#include <sstream>

namespace {

/// Compares our text with a stream's, for each value and its two neighbours, of either sign.
void ExpectTextOfAStream(const TValues& VecValues) {
    std::ostringstream Stream;
    for (const double DblValue : VecValues) {
        for (const double DblNear : {DblValue, std::nextafter(DblValue, -DblInfinity),
                                     std::nextafter(DblValue, DblInfinity), -DblValue}) {
            Stream.str("");
            Stream << DblNear;
            ASSERT_EQ(FormatNumber(DblNear), Stream.str()) << std::hexfloat << DblNear;
        }
    }
}

TEST(NumberText, MatchesAStreamAtTheBordersBetweenNotations) {
    TValues VecValues = {0, 5e-324, 1.7976931348623157e308, DblInfinity, DblNaN};
    for (int IntExponent = -7; IntExponent <= 7; ++IntExponent) {
        for (const double DblMantissa : {1.0, 1.000005, 9.99999, 9.999994, 9.999995, 9.999997}) {
            VecValues.push_back(DblMantissa * std::pow(10.0, IntExponent));
        }
    }
    ExpectTextOfAStream(VecValues);
}

TEST(NumberText, MatchesAStreamOnTiesAndRandomValues) {
    std::mt19937_64 Random(1);
    TValues VecValues;
    for (int IntRound = 0; IntRound < 10'000; ++IntRound) {
        const auto DblSixDigits = static_cast<double>(100'000 + Random() % 900'000);
        const double DblScale = VecPowersOfTen[static_cast<std::size_t>(Random() % 11)];
        VecValues.push_back(DblSixDigits / DblScale);
        VecValues.push_back((DblSixDigits + 0.5) / DblScale);
        VecValues.push_back(DblSixDigits / 64);
        VecValues.push_back(static_cast<double>(Random() >> 11) / 1e10 / DblScale);
        VecValues.push_back(std::bit_cast<double>(Random()));
    }
    ExpectTextOfAStream(VecValues);
}

TEST(NumberText, ALineMayBeLongerThanItsBuffer) {
    std::ostringstream Ours;
    std::ostringstream Plain;
    TValues VecValues;
    for (int IntIndex = 0; IntIndex < 5000; ++IntIndex) {
        Plain << VecValues.emplace_back(IntIndex / -7e3) << ';';
    }
    WriteNumberLine(VecValues, Ours, ';');
    EXPECT_EQ(Ours.str(), Plain.str() + '\n');
}

} // namespace
