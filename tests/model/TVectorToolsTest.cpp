#include "model/TVectorTools.h"

#include "tests/support/Maps.h"

#include <cmath>

namespace {

TEST(TVectorTools, SumsRunInOrderAndMeansLieAmongTheValues) {
    EXPECT_EQ(TVectorTools::SumVector({1, 1e16, -1e16, 2}), 2);
    EXPECT_EQ(TVectorTools::VectorMean({1, 2}), 1.5);
    EXPECT_TRUE(std::isnan(TVectorTools::VectorMean({})));
    EXPECT_EQ(TVectorTools::VectorWeightedMean({2, 4}, {1, 3}), 3.5);
    EXPECT_EQ(TVectorTools::VectorWeightedMean({2, 4}, {-1, 1}), DblInfinity);
    EXPECT_FAILS(TVectorTools::VectorWeightedMean({1}, {}),
                 "Length of value and weight vectors do not match in TVectorTools::WeightedMean");
}

TEST(TVectorTools, SearchesAreExactAndConversionsTakeTheLeadingNumber) {
    EXPECT_TRUE(TVectorTools::HasValue(TValues{1, 0}, -0.0));
    EXPECT_FALSE(TVectorTools::HasValue(TValues{DblNaN}, DblNaN));
    EXPECT_TRUE(TVectorTools::HasValue(std::vector{1, 2}, 2));
    EXPECT_EQ(TVectorTools::IntToDouble(TVectorTools::StringToInt({" 42", "-7a", "3.9", ""})),
              (TValues{42, -7, 3, 0}));
    EXPECT_EQ(TVectorTools::StringToDouble({"1e3", "2.5kg", "abc"}), (TValues{1000, 2.5, 0}));
}

TEST(TVectorTools, ASeriesComesFromRepeatedAddition) {
    const struct {
        double DblStart, DblEnd, DblStep;
        TValues VecExpected;
    } VecCases[] = {
        {0, 3, 1, {0, 1, 2, 3}},
        {0, 0.3, 0.1, {0, 0.1, 0.2}},
        {-1e308, 1e308, 1e308, {-1e308, 0, 1e308}},
        {3, 0, -1, {}},
        {0, DblNaN, 0, {}},
        {2, 2, 1, {2}},
        {2, 5, DblInfinity, {2}},
        {2, DblInfinity, DblNaN, {2}},
    };
    for (const auto& [DblStart, DblEnd, DblStep, VecExpected] : VecCases) {
        EXPECT_EQ(TVectorTools::VectorSeries(DblStart, DblEnd, DblStep), VecExpected);
    }
}

TEST(TVectorTools, AnEndlessOrHugeSeriesIsRefused) {
    const TRows VecEndless = {
        {2, 2, 0}, {0, 1, -1}, {0, DblInfinity, 1}, {-DblInfinity, 0, 1}, {0x1p53 - 9, 0x1p53, 1}};
    for (const TValues& VecCase : VecEndless) {
        EXPECT_FAILS(TVectorTools::VectorSeries(VecCase[0], VecCase[1], VecCase[2]),
                     "Series would never end in TVectorTools::VectorSeries");
    }
    EXPECT_FAILS(TVectorTools::VectorSeries(0, 2'147'483'647, 1),
                 "Series has more than 2147483647 elements in TVectorTools::VectorSeries");
}

TEST(TVectorTools, TheGradientIsTheLeastSquaresSlope) {
    EXPECT_EQ(TVectorTools::Gradient({0, 1, 2, 3}, {1, 4, 4, 6}), 1.5);
    EXPECT_TRUE(std::isnan(TVectorTools::Gradient({1}, {2})));
    EXPECT_FAILS(TVectorTools::Gradient({1, 2}, {1}),
                 "Length of vectors does not match in TVectorTools::VectorProduct");
}

} // namespace
