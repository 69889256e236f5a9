#include "files/Decimal.h"

#include "files/TTokenReader.h"
#include "model/NumberText.h"
#include "tests/support/Maps.h"

#include <bit>
#include <cmath>
#include <random>
#include <sstream>

namespace {

TEST(Decimal, TakesTheLongestLeadingNumber) {
    const std::string StgZeros(400, '0');
    const struct {
        std::string StgText;
        double DblValue;
        std::size_t SizLength;
    } VecCases[] = {
        {"+.5x", 0.5, 3},
        {"\t-5.", -5, 4},
        {"1.5E-03", 0.0015, 7},
        {"1e+", 1, 1},
        {"0x10", 0, 1},
        {"nan", 0, 0},
        {"-inf", 0, 0},
        {"-.e1", 0, 0},
        {"1.93839e+25", 1.93839e+25, 11}, // Rounded twice, this ends one bit off.
        {"9007199254740993", 9007199254740992, 16},
        {"9007199254740993.0001", 9007199254740994, 21},
        {"5e-324", 5e-324, 6},
        {"-1e-999", -0.0, 7},
        {"-1e99999999999999999999", -DblInfinity, 23},
        {"1" + StgZeros + "e-9", DblInfinity, 404},
        {"0." + StgZeros + "1e9", 0, 405},
    };
    for (const auto& [StgText, DblValue, SizLength] : VecCases) {
        const TDecimal Decimal = ParseDecimal(StgText);
        EXPECT_EQ(Decimal.MbrDblValue, DblValue) << StgText;
        EXPECT_EQ(std::signbit(Decimal.MbrDblValue), std::signbit(DblValue)) << StgText;
        EXPECT_EQ(Decimal.MbrSizLength, SizLength) << StgText;
    }
}

TEST(Decimal, ReadsBackEveryDoubleExactly) {
    std::mt19937_64 Random(1);
    for (int IntRound = 0; IntRound < 20'000; ++IntRound) {
        const auto DblValue = IntRound % 2 == 0 ? std::bit_cast<double>(Random())
                                                : static_cast<double>(Random() >> 24) / 1e6;
        if (std::isfinite(DblValue)) {
            ASSERT_EQ(ParseDecimal(FormatNumber(DblValue, 17)).MbrDblValue, DblValue);
        }
    }
}

TEST(TTokenReader, LeavesAStreamAsExtractionDoes) {
    for (const char* StgText : {"", " \v\f", "1", "1.5.3", "1-2", "+7 x", "1e", "1e 2", "1e+2e3",
                                "-", "+-1", ".e5", "5.e1,", "0x10", "nan", "1e999 ", "1e-999 "}) {
        std::istringstream Ours(StgText);
        std::istringstream Plain(StgText);
        double DblValue = 0;
        const auto DblExpected = Plain >> DblValue ? std::optional(DblValue) : std::nullopt;
        EXPECT_EQ(TTokenReader(Ours).ReadDouble(), DblExpected) << StgText;
        EXPECT_EQ(Ours.rdstate(), Plain.rdstate()) << StgText;
        EXPECT_EQ(Ours.rdbuf()->in_avail(), Plain.rdbuf()->in_avail()) << StgText;
    }
}

} // namespace
