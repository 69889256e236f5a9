#include "files/Decimal.h"

#include "files/Extraction.h"
#include "model/NumberText.h"
#include "tests/support/Maps.h"

#include <bit>
#include <cmath>
#include <random>
#include <sstream>

namespace {

TEST(Decimal, TakesTheLongestLeadingNumber) {
    const std::string StgZeros(400, '0');
    const std::pair<std::string, double> VecCases[] = {
        {"+.5x", 0.5},
        {"\t-5.", -5},
        {"1.5E-03", 0.0015},
        {"1e+", 1},
        {"0x10", 0},
        {"nan", 0},
        {"-inf", 0},
        {"-.e1", 0},
        {"1.93839e+25", 1.93839e+25}, // Rounded twice, this ends one bit off.
        {"9007199254740993", 9007199254740992},
        {"9007199254740993.0001", 9007199254740994},
        {"0e999", 0},
        {"5e-324", 5e-324},
        {"-1e-999", -0.0},
        {"-1e99999999999999999999", -DblInfinity},
        {"1" + StgZeros + "e-9", DblInfinity},
        {"0." + StgZeros + "1e9", 0},
    };
    for (const auto& [StgText, DblValue] : VecCases) {
        const double DblParsed = ParseDecimal(StgText);
        EXPECT_EQ(DblParsed, DblValue) << StgText;
        EXPECT_EQ(std::signbit(DblParsed), std::signbit(DblValue)) << StgText;
    }
}

TEST(Decimal, ReadsBackEveryDoubleExactly) {
    std::mt19937_64 Random(1);
    for (int IntRound = 0; IntRound < 20'000; ++IntRound) {
        const auto DblValue = IntRound % 2 == 0 ? std::bit_cast<double>(Random())
                                                : static_cast<double>(Random() >> 24) / 1e6;
        if (std::isfinite(DblValue)) {
            ASSERT_EQ(ParseDecimal(FormatNumber(DblValue, 17)), DblValue);
        }
    }
}

TEST(Extraction, LeavesAStreamAsExtractionDoes) {
    for (const char* StgText : {"", " \v\f", "1", "1.5.3", "1-2", "+7 x", "1e", "1e 2", "1e+2e3",
                                "-", "+-1", ".e5", "5.e1,", "0x10", "nan", "1e999 ", "1e-999 "}) {
        std::istringstream Ours(StgText);
        std::istringstream Plain(StgText);
        double DblValue = 0;
        const auto DblExpected = Plain >> DblValue ? std::optional(DblValue) : std::nullopt;
        EXPECT_EQ(ExtractDouble(Ours), DblExpected) << StgText;
        EXPECT_EQ(Ours.rdstate(), Plain.rdstate()) << StgText;
        EXPECT_EQ(Ours.rdbuf()->in_avail(), Plain.rdbuf()->in_avail()) << StgText;
    }
}

} // namespace
