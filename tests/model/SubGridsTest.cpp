#include "tests/support/Maps.h"

#include <array>

namespace {

using TBlock = std::array<std::int32_t, 4>; // North, south, west, east.

const TRows VecNine = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};

std::pair<TRows, TRows> Pieces(const std::unique_ptr<TMap>& PtrFirst,
                               const std::unique_ptr<TMap>& PtrSecond) {
    std::unique_ptr<TMap> PtrFirstPiece;
    std::unique_ptr<TMap> PtrSecondPiece;
    TMapTools::Intersection(PtrFirst.get(), PtrSecond.get(), PtrFirstPiece, PtrSecondPiece);
    return {PtrFirstPiece->MbrVecValues, PtrSecondPiece->MbrVecValues};
}

TEST(SubGrids, ExtractTakesItsCornersInAnyOrder) {
    const auto PtrSource = MakeMap(VecNine, {.Y = 3, .NoData = 5});
    const TPoint SouthEast(3, 0);
    const TPoint Middle(1, 1.9);
    const TPoint Outside(-1, 1);
    const auto PtrResult = TMapTools::Extract(PtrSource.get(), &SouthEast, &Middle);
    EXPECT_EQ(PtrResult->MbrVecValues, (TRows{{5, 6}, {8, 9}}));
    EXPECT_EQ(PtrResult->MbrDblNoDataValue, 5);
    EXPECT_EQ(XEdges(PtrResult), (TValues{1, 2, 3}));
    EXPECT_EQ(YEdges(PtrResult), (TValues{2, 1, 0}));
    EXPECT_FAILS(TMapTools::Extract(PtrSource.get(), &Middle, &Outside),
                 "Ordinate is out of range in TAxis::GetIndex");
}

TEST(SubGrids, AnIntersectionHoldsExactlyTheCommonCells) {
    const auto PtrMap = MakeMap(VecNine, {.Y = 0.3, .Size = 0.1});
    const struct {
        TLayout Layout;
        TRows VecFirst, VecSecond;
    } VecCases[] = {
        {{.Y = 0.3, .Size = 0.1}, VecNine, VecNine},
        {{.X = 0.2, .Y = 0.1, .Size = 0.1}, {{9}}, {{1}}},
        {{.X = -0.1, .Y = 0.1, .Size = 0.1, .Ascending = true}, {{1, 2}, {4, 5}}, {{2, 3}, {5, 6}}},
        {{.X = 0.1, .Y = 0.2, .Size = 1}, {{5, 6}, {8, 9}}, {{1}}},
    };
    for (const auto& [Layout, VecFirst, VecSecond] : VecCases) {
        EXPECT_EQ(Pieces(PtrMap, MakeMap(VecNine, Layout)), std::pair(VecFirst, VecSecond));
    }
    const TLayout VecSharingLessThanACell[] = {
        {.X = 0.3, .Y = 0.3}, {.Y = 0}, {.X = 0.201, .Y = 0.3}};
    for (const TLayout& Layout : VecSharingLessThanACell) {
        EXPECT_FAILS(Pieces(PtrMap, MakeMap(VecNine, Layout)),
                     "Maps do not intersect in TMapTools::Intersection");
    }
}

TEST(SubGrids, ThePiecesOfUnalignedGridsCanBeAddedInEitherOrder) {
    const TRows VecTens = {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}};
    const std::pair<TLayout, TRows> VecCases[] = {
        {{.X = 0.6}, {{12, 23}, {45, 56}, {78, 89}}},
        {{.X = 0.499, .Y = -0.501}, {{14, 25, 36}, {47, 58, 69}}},
        {{.X = 0.6, .Y = -1.3, .Size = 2}, {{15, 16}, {18, 19}}},
    };
    for (const auto& [Layout, VecSum] : VecCases) {
        std::unique_ptr<TMap> PtrFirst;
        std::unique_ptr<TMap> PtrSecond;
        TMapTools::Intersection(MakeMap(VecNine).get(), MakeMap(VecTens, Layout).get(), PtrFirst,
                                PtrSecond);
        EXPECT_EQ(TMapTools::Add(PtrFirst.get(), PtrSecond.get())->MbrVecValues, VecSum);
        EXPECT_EQ(TMapTools::Add(PtrSecond.get(), PtrFirst.get())->MbrVecValues, VecSum);
    }
}

TEST(SubGrids, InsertPlacesCellsByTheirCentres) {
    const struct {
        TLayout Layout;
        TRows VecExpected;
    } VecCases[] = {
        {{.X = 1, .Y = 3, .NoData = 20}, {{1, 10, -1}, {4, 30, 40}, {7, 8, 9}}},
        {{.Ascending = true}, {{1, 2, 3}, {30, 40, 6}, {10, 20, 9}}},
        {{.Y = 3, .Size = 0.5}, {{40, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
    };
    for (const auto& [Layout, VecExpected] : VecCases) {
        const auto PtrMap = MakeMap(VecNine, {.Y = 3, .NoData = -1});
        TMapTools::Insert(PtrMap.get(), MakeMap({{10, 20}, {30, 40}}, Layout).get());
        EXPECT_EQ(PtrMap->MbrVecValues, VecExpected);
    }
}

TEST(SubGrids, InsertRefusesAMapThatSticksOut) {
    const auto PtrMap = MakeMap(VecNine, {.Y = 3});
    const std::pair<TLayout, std::string> VecCases[] = {
        {{.X = -1, .Y = 1}, "NW"}, {{.Y = 4}, "NW"}, {{.Y = 2, .Ascending = true}, "NW"},
        {{.X = 2, .Y = 3}, "SE"},  {{.Y = 1}, "SE"}, {{.Y = -1, .Ascending = true}, "SE"},
    };
    for (const auto& Case : VecCases) {
        EXPECT_FAILS(TMapTools::Insert(PtrMap.get(), MakeMap({{0, 0}, {0, 0}}, Case.first).get()),
                     "Insert map's " + Case.second +
                         " corner is outside of the destination map in TMapTools::Insert");
    }
    EXPECT_EQ(PtrMap->MbrVecValues, VecNine);
}

TEST(SubGrids, InsertStartsInTheSouthOfAnAscendingDestination) {
    const auto PtrMap = MakeMap(VecNine, {.Ascending = true});
    const auto InsertAt = [&](double DblY) {
        TMapTools::Insert(PtrMap.get(), MakeMap({{0}}, {.Y = DblY, .Ascending = true}).get());
    };
    EXPECT_FAILS(InsertAt(-1),
                 "Insert map's NW corner is outside of the destination map in TMapTools::Insert");
    EXPECT_FAILS(InsertAt(3),
                 "Insert map's SE corner is outside of the destination map in TMapTools::Insert");
    InsertAt(1);
    EXPECT_EQ(PtrMap->MbrVecValues, (TRows{{1, 2, 3}, {0, 5, 6}, {7, 8, 9}}));
}

TEST(SubGrids, FillBlockChecksEverythingBeforeItWrites) {
    const auto PtrMap = MakeMap(VecNine);
    const std::pair<TBlock, std::string> VecCases[] = {
        {{2, 1, 2, 1}, "Northern edge must be less than southern edge"},
        {{-1, 1, 2, 1}, "Western edge must be less than eastern edge"},
        {{-1, 3, 0, 0}, "Northern ordinate is out of range"},
        {{0, 3, -1, 0}, "Southern ordinate is out of range"},
        {{0, 0, -1, 3}, "Western ordinate is out of range"},
        {{0, 0, 0, 3}, "Eastern ordinate is out of range"},
    };
    for (const auto& Case : VecCases) {
        const TBlock& Block = Case.first;
        EXPECT_FAILS(TMapTools::FillBlock(PtrMap.get(), 0, Block[0], Block[1], Block[2], Block[3]),
                     Case.second + " in TMapTools::FillBlock");
    }
    TMapTools::FillBlock(PtrMap.get(), 0, 1, 2, 1, 2);
    EXPECT_EQ(PtrMap->MbrVecValues, (TRows{{1, 2, 3}, {4, 0, 0}, {7, 0, 0}}));
}

TEST(SubGrids, APatchIsBoxedTightly) {
    const auto PtrMap = MakeMap({{0, 0, 0, 0}, {0, 0, 0, 7}, {0, 7, 0, 0}, {0, 0, 7, 8}});
    const std::pair<double, TBlock> VecCases[] = {
        {7, {1, 3, 1, 3}}, {8, {3, 3, 3, 3}}, {9, {0, 0, 0, 0}}};
    for (const auto& [DblValue, Expected] : VecCases) {
        TBlock Block = {5, 5, 5, 5};
        TMapTools::FindPatchExtent(PtrMap.get(), DblValue, Block[0], Block[1], Block[2], Block[3]);
        EXPECT_EQ(Block, Expected);
    }
}

TEST(SubGrids, ABufferStopsAtTheBordersAndNeverOverflows) {
    const TMap Grid(1, 7, 5);
    const std::pair<std::int32_t, TBlock> VecCases[] = {
        {2, {0, 4, 1, 5}},
        {INT32_MAX, {0, 4, 0, 6}},
        {INT32_MIN, {INT32_MAX, INT32_MIN + 3, INT32_MAX, INT32_MIN + 3}},
    };
    for (const auto& [LngBuffer, Expected] : VecCases) {
        TBlock Block = {1, 3, 3, 3};
        TMapTools::BufferIndices(&Grid, LngBuffer, Block[0], Block[1], Block[2], Block[3]);
        EXPECT_EQ(Block, Expected);
    }
}

} // namespace
