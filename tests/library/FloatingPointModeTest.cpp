// The modes are those of x86, and are set in its registers, since MinGW's <cfenv> misses one.
#if defined(__i386__) || defined(__x86_64__)

#include "tests/support/Host.h"

#include <array>
#include <cmath>
#include <limits>
#include <xmmintrin.h>

namespace {

constexpr double L = std::numeric_limits<double>::lowest();
constexpr double I = std::numeric_limits<double>::infinity();

/// MXCSR, the control word of the x87, and its exception flags.
using TMode = std::array<unsigned, 3>;

/// Puts a mode in force, and gives the one before it.
TMode ExchangeMode(const TMode& Mode) {
    std::array<unsigned, 7> VecX87{};
    asm volatile("fnstenv %0" : "=m"(VecX87));
    const TMode Before = {_mm_getcsr(), VecX87[0] & 0xFFFF, VecX87[1] & 0x3F};
    VecX87[0] = Mode[1];
    VecX87[1] = Mode[2];
    asm volatile("fldenv %0" : : "m"(VecX87));
    _mm_setcsr(Mode[0]);
    return Before;
}

const std::pair<const char*, TMode> VecModes[] = {
    {"the default", {0x1F80, 0x037F, 0}},
    {"the default, with flags raised", {0x1F88, 0x037F, 0x04}},
    {"the traps of Free Pascal", {0x1900, 0x1372, 0}},
    {"every trap", {0x0000, 0x0340, 0}},
    {"rounding upward", {0x5F80, 0x0B7F, 0}},
    {"flush to zero", {0x9FC0, 0x027F, 0}},
#ifdef __x86_64__
    {"rounding downward, with a trap pending on the unused x87", {0x3B80, 0x0777, 0x08}},
#endif
};

/// Makes a call in each mode in turn, and checks that it keeps the mode and then its outcome.
template <class TCall, class TCheck>
void InEveryMode(TCall Call, TCheck Check) {
    for (const auto& [StgMode, Mode] : VecModes) {
        SCOPED_TRACE(StgMode);
        const TMode Own = ExchangeMode(Mode);
        Call();
        const TMode Left = ExchangeMode(Own);
        EXPECT_EQ(Left, Mode);
        Check();
    }
}

class FloatingPointMode : public THost {
protected:
    void SetUp() override {
        THost::SetUp();
        const std::string StgHeader = "ncols 3 nrows 3 xllcorner 10 yllcorner 40 cellsize 0.5 ";
        const std::string StgL = " -1.7976931348623157e308 ";
        brvLoadARCGISFile("C", WriteFile("c.asc", StgHeader + "NODATA_value 0 0 0 0 0 4 0 8 2 5"));
        brvLoadARCGISFile("D", WriteFile("d.asc", StgHeader + "NODATA_value" + StgL +
                                                      "2.2 1e-310 0.3" + StgL + "5 7 1 2 3"));
    }
};

TEST_F(FloatingPointMode, NeitherTrapsNorChangesAResult) {
    const std::pair<void (*)(), TRows> VecCases[] = {
        {[] { brvDivide("A", "C", "B"); }, {{-1, 0.5, -1}, {0.5, -1, 12}}},
        {[] { brvScalarMultiply("D", "B", 2); }, {{4.4, 2e-310, 0.6}, {L, 10, 14}, {2, 4, 6}}},
        {[] { brvAdd("D", "D", "B"); }, {{4.4, 2e-310, 0.6}, {L, 10, 14}, {2, 4, 6}}},
        {[] { brvBilinearInterpolation("D", "B", 0.5); }, TRows(3, {L, L, L})},
        {[] { brvScalarDivide("A", "B", 0); }, {{I, I, I}, {I, -1, I}}},
        {[] { brvRoundContents("D", "B"); }, {{2, 0, 0}, {L, 5, 7}, {1, 2, 3}}},
        {[] { brvLoadARCGISFile("B", "d.asc"); }, {{2.2, 1e-310, 0.3}, {L, 5, 7}, {1, 2, 3}}},
    };
    for (const auto& Case : VecCases) {
        InEveryMode(Case.first, [&] {
            EXPECT_EQ(Cells("B"), Case.second);
            EXPECT_RECORDS(brvDeleteMap("B"), "success");
        });
    }
}

TEST_F(FloatingPointMode, ChangesNoDigitOfAFile) {
    brvLoadARCGISFile("B", WriteFile("e.asc", "ncols 2 nrows 1 xllcorner 0 yllcorner 0 cellsize 1 "
                                              "NODATA_value 3.4028234e38 3.4028234e38 1e-310"));
    InEveryMode([] { brvWriteARCGISFile("B", "out.asc"); },
                [] {
                    EXPECT_PRED_FORMAT2(testing::IsSubstring,
                                        "NODATA_value 3.40282e+38\n3.40282e+38 1e-310 \n",
                                        ReadFile("out.asc"));
                });
}

TEST_F(FloatingPointMode, IsKeptAfterAFailure) {
    InEveryMode([] { brvGetValueCoords("A", NAN, 40); },
                [] { EXPECT_EQ(Status(), "Ordinate is out of range in TAxis::GetIndex"); });
}

} // namespace

#endif
