#include "tests/support/Maps.h"

namespace {

TEST(TMap, IsBuiltFullOfNoDataAroundTwoAxes) {
    const auto PtrX = MakeAxis('X', {0.5, 1.5, 2.5});
    const auto PtrMap = std::make_unique<TMap>(PtrX.get(), MakeAxis('Y', {1.5, 0.5}).get());
    EXPECT_EQ(PtrMap->MbrVecValues, TRows(2, TValues(3, -9999)));
    EXPECT_EQ(XEdges(PtrMap), (TValues{0, 1, 2, 3}));
    EXPECT_EQ(YEdges(PtrMap), (TValues{2, 1, 0}));
    EXPECT_FAILS(TMap(PtrX.get(), MakeAxis('Y', {1}, 0.5).get()),
                 "Axes resolutions do not match in TMap::TMap");
}

TEST(TMap, RefusesImpossibleDimensionsBeforeAllocating) {
    EXPECT_FAILS(TMap(1, 2, -1),
                 "Map dimension is negative or not a number in TMap::CheckDimensions");
    EXPECT_FAILS(TMap(1, 65536, 32768),
                 "Map has more than 2147483647 cells in TMap::CheckDimensions");
    EXPECT_FAILS(
        TMap(1, 0, 1'000'001),
        "Map without cells has more than 1000000 rows or columns in TMap::CheckDimensions");
    EXPECT_NO_THROW(TMap::CheckDimensions(1, 2'147'483'647));
    EXPECT_NO_THROW(TMap::CheckDimensions(1'000'000, 0));
}

TEST(TMap, AddRowKeepsEveryRowFull) {
    TMap Grid(1);
    Grid.MbrDblNoDataValue = -1;
    Grid.AddRow({});
    Grid.AddRow({1, 2});
    EXPECT_FAILS(Grid.AddRow({3}),
                 "Length of new row does not match the X dimension of the map in TMap::AddRow");
    EXPECT_EQ(Grid.MbrVecValues, (TRows{{-1, -1}, {1, 2}}));
    EXPECT_EQ(Grid.MbrLngXDim, 2);
    EXPECT_EQ(Grid.MbrLngYDim, 2);
    EXPECT_EQ(Grid.GetRow(1), (TValues{1, 2}));
    EXPECT_FAILS(Grid.GetRow(2), "Index is out of bounds in TMap::GetRow");
}

TEST(TMap, CellsAreFoundByIndicesAndByCoordinates) {
    const auto PtrMap = MakeMap({{1, 2, 3}, {4, 5, 6}}, {.Y = 2});
    const TPoint Inside(0.2, 1.7);
    const TPoint Crossing(1, 1);
    const TPoint SouthEast(3, 0);
    EXPECT_EQ(PtrMap->GetPointValues({&Inside, &Crossing, &SouthEast}), (TValues{1, 2, 6}));
    EXPECT_EQ(Fields(*PtrMap->GetPoint(&Inside)), (TValues{0.2, 1.7, 1}));
    EXPECT_EQ(Fields(*PtrMap->GetPoint(2, 1)), (TValues{2.5, 0.5, 6}));
    PtrMap->SetPoint(&SouthEast, 9);
    EXPECT_EQ(PtrMap->GetPointVal(2, 1), 9);
}

TEST(TMap, TheColumnIsCheckedBeforeTheRow) {
    const auto PtrMap = MakeMap({{1, 2, 3}, {4, 5, 6}});
    EXPECT_FAILS(PtrMap->GetPointVal(3, -1), "X-ordinate is out of range in TMap::GetPointVal");
    EXPECT_FAILS(PtrMap->GetPointVal(0, 2), "Y-ordinate is out of range in TMap::GetPointVal");
    EXPECT_FAILS(PtrMap->GetPoint(-1, 2), "LngX is out of range in TMap::GetPoint (long,long)");
    EXPECT_FAILS(PtrMap->GetPoint(2, 2), "LngY is out of range in TMap::GetPoint (long,long)");
    EXPECT_FAILS(PtrMap->GetCoordinates(3, 2),
                 "LngX is out of range for the X-axis in TMap::GetCoordinates");
    EXPECT_FAILS(PtrMap->GetCoordinates(2, 2),
                 "LngY is out of range for the Y-axis in TMap::GetCoordinates");
}

TEST(TMap, SettersRefuseAWrongLengthAndAcceptTheMapsOwnAxis) {
    const auto PtrMap = MakeMap({{1, 2}});
    const auto PtrLong = MakeAxis('X', {1, 2, 3, 4});
    EXPECT_FAILS(PtrMap->SetXAxis(PtrLong.get()),
                 "Length of new X axis does not match the X dimension of the map");
    EXPECT_FAILS(PtrMap->SetYAxis(PtrLong.get()),
                 "Length of new Y axis does not match the Y dimension of the map");
    EXPECT_FAILS(PtrMap->SetXAxisInterval(PtrLong.get()),
                 "Length of new X interval axis does not fit the X dimension of the map");
    EXPECT_FAILS(PtrMap->SetYAxisInterval(PtrLong.get()),
                 "Length of new Y interval axis does not fit the Y dimension of the map");
    PtrMap->SetXAxis(PtrMap->MbrPtrXAxis.get());
    EXPECT_EQ(XEdges(PtrMap), (TValues{0, 1, 2}));
    EXPECT_EQ(YEdges(PtrMap), (TValues{0, -1}));
}

} // namespace
