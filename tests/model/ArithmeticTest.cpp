#include "tests/support/Maps.h"

#include <cmath>

namespace {

TEST(Arithmetic, SumAndProductTakeTheFinerGridAndPairCellsByPlace) {
    const auto PtrFine = MakeMap({{1, 2, 3}, {4, -1, 6}, {7, 8, 9}}, {.Y = 3, .NoData = -1});
    const auto PtrCoarse =
        MakeMap({{10, 0}, {-1, 40}}, {.Size = 2, .NoData = 0, .Ascending = true});
    PtrFine->MbrStgMetadata = "not inherited";

    const auto PtrSum = TMapTools::Add(PtrCoarse.get(), PtrFine.get());
    EXPECT_EQ(PtrSum->MbrVecValues, (TRows{{0, 1, 43}, {14, -1, -1}, {17, 18, -1}}));
    EXPECT_EQ(PtrSum->MbrDblNoDataValue, -1);
    EXPECT_EQ(PtrSum->MbrStgMetadata, "");
    EXPECT_EQ(PtrSum->MbrDblResolution, 1);
    EXPECT_EQ(YEdges(PtrSum), YEdges(PtrFine));
    EXPECT_EQ(TMapTools::Multiply(PtrFine.get(), PtrCoarse.get())->MbrVecValues,
              (TRows{{-1, -2, 120}, {40, -1, -1}, {70, 80, -1}}));
}

TEST(Arithmetic, TheFirstOfTwoEqualGridsMustLieWithinTheOther) {
    const auto PtrSmall = MakeMap({{5}}, {.X = 1});
    const auto PtrLarge = MakeMap({{-9999, 2}});
    EXPECT_EQ(TMapTools::Add(PtrSmall.get(), PtrLarge.get())->MbrVecValues, TRows{{7}});
    EXPECT_FAILS(TMapTools::Add(PtrLarge.get(), PtrSmall.get()),
                 "Ordinate is out of range in TAxis::GetIndex");
    EXPECT_FAILS(TMapTools::Add(MakeMap({{}}).get(), PtrLarge.get()),
                 "Index is out of range in TAxis::GetPoint");
}

TEST(Arithmetic, TheDivisorMayBeCoarserOrZeroButNotFiner) {
    const auto PtrFine = MakeMap({{1, 2, -3, -9999}});
    const auto PtrCoarse = MakeMap({{4, 0}}, {.Size = 2});
    EXPECT_EQ(TMapTools::Divide(PtrFine.get(), PtrCoarse.get())->MbrVecValues,
              (TRows{{0.25, 0.5, -DblInfinity, -9999}}));
    EXPECT_FAILS(
        TMapTools::Divide(PtrCoarse.get(), PtrFine.get()),
        "Divisor must be of equal of coarser resolution than the dividend in TMapTools::Divide");
}

TEST(Arithmetic, SubtractPairsCellsByIndex) {
    const auto PtrFirst = MakeMap({{5, -1, 7}}, {.NoData = -1});
    const auto PtrResult =
        TMapTools::Subtract(PtrFirst.get(), MakeMap({{-1, 2, -9999}}, {.X = 50, .Size = 9}).get());
    EXPECT_EQ(PtrResult->MbrVecValues, (TRows{{6, -1, -1}}));
    EXPECT_EQ(PtrResult->MbrDblNoDataValue, -1);
    EXPECT_EQ(XEdges(PtrResult), XEdges(PtrFirst));
    EXPECT_FAILS(TMapTools::Subtract(PtrFirst.get(), MakeMap({{1}, {2}}).get()),
                 "X dimensions do not match in TMapTools::Subtract");
    EXPECT_FAILS(TMapTools::Subtract(PtrFirst.get(), MakeMap({{1, 2, 3}, {4, 5, 6}}).get()),
                 "Y dimensions do not match in TMapTools::Subtract");
}

TEST(Arithmetic, MissingCellsOfOneMapStayMissing) {
    const auto PtrSource = MakeMap({{-0.5, -9999, 2.5}}, {.NoData = -0.5});
    const struct {
        std::unique_ptr<TMap> PtrResult;
        TValues VecRow;
    } VecCases[] = {
        {TMapTools::Multiply(PtrSource.get(), 2), {-0.5, -19998, 5}},
        {TMapTools::Divide(PtrSource.get(), 2), {-0.5, -4999.5, 1.25}},
        {TMapTools::RoundContents(PtrSource.get()), {-0.5, -9999, 3}},
    };
    for (const auto& [PtrResult, VecRow] : VecCases) {
        EXPECT_EQ(PtrResult->MbrVecValues, TRows{VecRow});
        EXPECT_EQ(PtrResult->MbrDblNoDataValue, -0.5);
    }
}

TEST(Arithmetic, HalvesRoundUpwardAtEverySize) {
    const std::pair<double, double> VecCases[] = {
        {0.5, 1},
        {0.49999999999999994, 0},
        {-0.0, 0},
        {-0.4, 0},
        {-0.5, 0},
        {-2.5, -2},
        {-2.7, -3},
        {5e9 + 0.5, 5e9 + 1},
        {-4503599627370495.5, -4503599627370495},
        {4503599627370497, 4503599627370497},
        {-1e300, -1e300},
        {DblInfinity, DblInfinity},
    };
    for (const auto& [DblValue, DblRounded] : VecCases) {
        // Three cells reach both the vectorised loop and its remainder.
        const auto PtrResult = TMapTools::RoundContents(MakeMap({TValues(3, DblValue)}).get());
        for (const double DblCell : PtrResult->Row(0)) {
            EXPECT_EQ(DblCell, DblRounded) << DblValue;
            EXPECT_EQ(std::signbit(DblCell), std::signbit(DblRounded)) << DblValue;
        }
    }
    EXPECT_TRUE(std::isnan(TMapTools::RoundContents(MakeMap({{DblNaN}}).get())->Row(0)[0]));
}

} // namespace
