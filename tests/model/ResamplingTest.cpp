#include "tests/support/Maps.h"

#include <cmath>

namespace {

constexpr double N = -1; // Missing.

std::unique_ptr<TMap> MakeOnes(std::size_t SizColumns, std::size_t SizRows, TLayout Layout = {}) {
    return MakeMap(TRows(SizRows, TValues(SizColumns, 1)), Layout);
}

TEST(Resampling, TheFormulaKeepsItsOrderOfOperationsAndKnowsNoMissingValue) {
    EXPECT_EQ(TMapTools::BilinearInterpolate(0.1, 0.7, 1.3, 2.9, 0.2, 0.1, 0.4, 0.3, 0.9, 0.2),
              1.6142857142857145);
    EXPECT_FALSE(std::isfinite(TMapTools::BilinearInterpolate(1, 2, 3, 4, 0, 1, 1, 0, 0, 1)));

    const TMapPoint Q11(0, 0, 1);
    const TMapPoint Q21(2, 99, 2);
    const TMapPoint Q12(99, 4, -9999);
    const TMapPoint Q22(99, 99, 4);
    TMapPoint Target(1, 1);
    TMapTools::BilinearInterpolate(&Q11, &Q21, &Q12, &Q22, &Target);
    EXPECT_EQ(Fields(Target), (TValues{1, 1, -1248.25}));
}

TEST(Resampling, SamplesLieOnCellCornersInsideAnUnfilledBorder) {
    const TRows VecSource = {{0, 2, 4, 6}, {20, 22, 24, 26}, {40, 42, 44, 46}, {60, 62, 64, 66}};
    const TValues VecEmpty(8, N);
    const auto PtrDown =
        TMapTools::BilinearInterpolate(MakeMap(VecSource, {.Y = 4, .NoData = N}).get(), 0.5);
    EXPECT_EQ(PtrDown->MbrVecValues, (TRows{VecEmpty,
                                            VecEmpty,
                                            {N, N, 21, 22, 23, 24, N, N},
                                            {N, N, 31, 32, 33, 34, N, N},
                                            {N, N, 41, 42, 43, 44, N, N},
                                            {N, N, 51, 52, 53, 54, N, N},
                                            VecEmpty,
                                            VecEmpty}));
    EXPECT_EQ(PtrDown->MbrDblNoDataValue, N);
    EXPECT_EQ(YEdges(PtrDown), (TValues{4, 3.5, 3, 2.5, 2, 1.5, 1, 0.5, 0}));

    const auto PtrUp = MakeMap(VecSource, {.NoData = N, .Ascending = true});
    EXPECT_EQ(TMapTools::BilinearInterpolate(PtrUp.get(), 1)->MbrVecValues,
              (TRows{{N, N, N, N}, {N, 11, 13, N}, {N, 31, 33, N}, {N, 51, 53, N}}));
}

TEST(Resampling, AMissingCornerCountsOnlyWhereItHasWeight) {
    const auto PtrSource =
        MakeMap({{8, 8, 8, 8}, {8, 8, N, 8}, {8, 8, 8, 8}, {8, 8, 8, 8}}, {.NoData = N});
    const auto PtrResult = TMapTools::BilinearInterpolate(PtrSource.get(), 0.5);
    EXPECT_EQ(PtrResult->GetRow(2), (TValues{N, N, 8, 8, N, N, N, N}));
    EXPECT_EQ(PtrResult->GetRow(3), (TValues{N, N, 8, 8, N, N, N, N}));
    EXPECT_EQ(PtrResult->GetRow(4), (TValues{N, N, 8, 8, 8, 8, N, N}));

    // This gap is a corner without weight for row 2 and for column 5 of the result.
    const auto PtrOther =
        MakeMap({{8, 8, 8, 8}, {8, 8, 8, 8}, {8, N, 8, 8}, {8, 8, 8, 8}}, {.NoData = N});
    const auto PtrBeside = TMapTools::BilinearInterpolate(PtrOther.get(), 0.5);
    EXPECT_EQ(PtrBeside->GetRow(2), (TValues{N, N, 8, 8, 8, 8, N, N}));
    EXPECT_EQ(PtrBeside->GetRow(3), (TValues{N, N, N, N, N, 8, N, N}));
}

TEST(Resampling, RoundingNeitherLosesNorShiftsCells) {
    const struct {
        TLayout Layout;
        double DblNewSize;
        int IntCells, IntWest, IntEast, IntFirstRow, IntLastRow;
    } VecCases[] = {
        {{.X = 5, .Y = 10}, 0.2, 25, 5, 19, 5, 19},
        {{.X = 5, .Y = 5, .Ascending = true}, 0.2, 25, 5, 19, 5, 20},
        {{.X = -179.9, .Y = 0.7, .Size = 0.3}, 0.1, 15, 3, 11, 3, 11},
        {{.Y = 5}, 0.375, 13, 2, 8, 3, 9},
        {{.Ascending = true}, 0.375, 13, 2, 8, 2, 9},
    };
    for (const auto& Case : VecCases) {
        const auto PtrResult =
            TMapTools::BilinearInterpolate(MakeOnes(5, 5, Case.Layout).get(), Case.DblNewSize);
        ASSERT_EQ(PtrResult->MbrLngXDim, Case.IntCells);
        for (int IntY = 0; IntY < Case.IntCells; ++IntY) {
            for (int IntX = 0; IntX < Case.IntCells; ++IntX) {
                const bool BlnFilled = IntX >= Case.IntWest && IntX <= Case.IntEast &&
                                       IntY >= Case.IntFirstRow && IntY <= Case.IntLastRow;
                ASSERT_NEAR(PtrResult->GetPointVal(IntX, IntY), BlnFilled ? 1 : -9999, 1e-12)
                    << "cell " << IntX << ", " << IntY << " of size " << Case.DblNewSize;
            }
        }
    }
    EXPECT_EQ(TMapTools::Downscale(MakeOnes(43, 1, {.Size = 0.1}).get(), 0.1)->MbrLngXDim, 43);
}

TEST(Resampling, AResultOfOneRowIsSampledFromItsSouthernEdge) {
    const auto PtrSource = MakeMap({TValues(8, 10), TValues(8, 20), TValues(8, 40)}, {.NoData = N});
    EXPECT_EQ(TMapTools::BilinearInterpolate(PtrSource.get(), 2)->MbrVecValues,
              (TRows{{15, 15, 15, N}}));
}

TEST(Resampling, ANarrowGridStaysEmptyButAShortOneFails) {
    EXPECT_EQ(TMapTools::BilinearInterpolate(MakeOnes(2, 1).get(), 0.5)->MbrVecValues,
              TRows(2, TValues(4, -9999)));
    EXPECT_FAILS(TMapTools::BilinearInterpolate(MakeOnes(4, 1).get(), 0.5),
                 "Ordinate is out of range in TAxis::GetIndex");
    EXPECT_FAILS(TMapTools::BilinearInterpolate(MakeOnes(4, 2).get(), 0.5),
                 "LngGetY2 is out of range in TMapTools::BilinearInterpolate");
}

TEST(Resampling, ImpossibleCellSizesAreRefused) {
    const auto PtrSource = MakeOnes(3, 3);
    const std::pair<double, const char*> VecCases[] = {
        {0, "New resolution cannot be <= 0.0 in TMapTools::BilinearInterpolate"},
        {DblNaN, "New resolution is not a number above 0.0 in TMapTools::Downscale"},
        {4, "Index is out of range in TAxis::GetPoint"},
        {1e-300, "Map has more than 2147483647 cells in TMap::CheckDimensions"},
    };
    for (const auto& Case : VecCases) {
        EXPECT_FAILS(TMapTools::BilinearInterpolate(PtrSource.get(), Case.first), Case.second);
    }
    EXPECT_FAILS(TMapTools::Downscale(MakeOnes(3, 3, {.Size = -1}).get(), 1),
                 "Map dimension is negative or not a number in TMap::CheckDimensions");
}

TEST(Resampling, SubdividedCellsLieInsideTheirSource) {
    const auto PtrSource = MakeMap({{1, 2}, {3, N}}, {.X = 10, .Y = 50, .NoData = N});
    const auto PtrResult = TMapTools::Subdivide(PtrSource.get(), 2);
    EXPECT_EQ(PtrResult->MbrVecValues,
              (TRows{{1, 1, 2, 2}, {1, 1, 2, 2}, {3, 3, N, N}, {3, 3, N, N}}));
    EXPECT_EQ(PtrResult->MbrDblNoDataValue, N);
    EXPECT_EQ(PtrResult->MbrDblResolution, 0.5);
    EXPECT_EQ(XEdges(PtrResult), (TValues{10, 10.5, 11, 11.5, 12}));
    EXPECT_EQ(YEdges(PtrResult), (TValues{50, 49.5, 49, 48.5, 48}));
    EXPECT_EQ(YEdges(TMapTools::Subdivide(MakeOnes(1, 1, {.Ascending = true}).get(), 2)),
              (TValues{0, 0.5, 1}));

    EXPECT_FAILS(TMapTools::Subdivide(PtrSource.get(), 0),
                 "Number of parts cannot be < 1 in TMapTools::Subdivide");
    EXPECT_FAILS(TMapTools::Subdivide(PtrSource.get(), 2'147'483'647),
                 "Map has more than 2147483647 cells in TMap::CheckDimensions");
}

} // namespace
