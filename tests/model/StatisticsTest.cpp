#include "model/TransformList.h"
#include "tests/support/Maps.h"

namespace {

std::vector<TRows> Cells(const TMapTools::TNewMaps& VecMaps) {
    return TransformList(VecMaps, [](const auto& PtrMap) { return PtrMap->MbrVecValues; });
}

class Statistics : public testing::Test {
protected:
    const std::unique_ptr<TMap> PtrA = MakeMap({{2, 5, -9999}});
    const std::unique_ptr<TMap> PtrB = MakeMap({{4, -1, -1}}, {.X = 50, .NoData = -1});
    const std::unique_ptr<TMap> PtrC = MakeMap({{9, -1, 3}});
    const TMapTools::TMaps VecMaps = {PtrA.get(), PtrB.get(), PtrC.get()};
};

TEST_F(Statistics, ACellThatOneMapLacksIsMissingInSumAndAverage) {
    const auto PtrSum = TMapTools::Sum({PtrB.get(), PtrA.get()});
    EXPECT_EQ(PtrSum->MbrVecValues, (TRows{{6, -9999, -9999}}));
    EXPECT_EQ(PtrSum->MbrDblNoDataValue, -9999);
    EXPECT_EQ(XEdges(PtrSum), XEdges(PtrB));
    EXPECT_EQ(TMapTools::Average(VecMaps)->MbrVecValues, (TRows{{5, -9999, -9999}}));
    EXPECT_EQ(TMapTools::DataCounts(VecMaps)->MbrVecValues, (TRows{{3, 2, 1}}));
}

TEST_F(Statistics, AMovingAverageHasOneMapForEachWindow) {
    EXPECT_EQ(Cells(TMapTools::MovingAverage(VecMaps, 2)),
              (std::vector<TRows>{{{3, -9999, -9999}}, {{6.5, -9999, -9999}}}));
    EXPECT_TRUE(TMapTools::MovingAverage(VecMaps, 4).empty());
    for (const int IntWindow : {1, 0, INT32_MIN}) {
        EXPECT_FAILS(TMapTools::MovingAverage(VecMaps, IntWindow),
                     "Must have more than 2 maps to sum in TMapTools::Sum");
    }
}

TEST_F(Statistics, TheFirstMapOfOtherDimensionsDecidesTheMessage) {
    const auto PtrTall = MakeMap(TRows(2, TValues(3)));
    const auto PtrNarrow = MakeMap({{1}, {2}});
    const TMapTools::TMaps VecTall = {PtrA.get(), PtrTall.get(), PtrNarrow.get()};
    const TMapTools::TMaps VecNarrow = {PtrA.get(), PtrNarrow.get()};
    EXPECT_FAILS(TMapTools::Average(VecNarrow),
                 "X-dimension of maps are inconsistent in TMapTools::Sum");
    EXPECT_FAILS(TMapTools::Sum(VecTall), "Y-dimension of maps are inconsistent in TMapTools::Sum");
    EXPECT_FAILS(TMapTools::DataCounts(VecNarrow),
                 "X-dimension of maps are inconsistent in TMapTools::DataCounts");
    EXPECT_FAILS(TMapTools::DataCounts(VecTall),
                 "Y-dimension of maps are inconsistent in TMapTools::DataCounts");
    EXPECT_FAILS(TMapTools::DataCounts({}),
                 "Must have at least 1 map to count in TMapTools::DataCounts");
    EXPECT_FAILS(TMapTools::ValueGradients(VecTall, 3),
                 "Map dimensions do not match in TMapTools::ValueGradients");
}

TEST_F(Statistics, AValuesVectorIncludesBothEnds) {
    EXPECT_EQ(TMapTools::GetValuesVector(VecMaps, 2, 0, 1, 2), (TValues{-1, 3}));
    EXPECT_FAILS(TMapTools::GetValuesVector(VecMaps, 0, 0, -1, 3),
                 "Start map number is out of range in TMapTools::GetValuesVector");
    EXPECT_FAILS(TMapTools::GetValuesVector(VecMaps, 0, 0, 0, -1),
                 "End map number is out of range in TMapTools::GetValuesVector");
    EXPECT_FAILS(TMapTools::GetValuesVector(VecMaps, 9, 0, 1, 1),
                 "Stat map number must be less than end map number");
}

TEST_F(Statistics, TheNeighbourSearchPrefersTheLastColumnAndThenTheFirstRow) {
    const auto PtrMap = MakeMap({{7, 0, 0}, {0, 0, 9}, {0, 0, 8}});
    EXPECT_EQ(TMapTools::FindNonzeroNeighbourVal(PtrMap.get(), 1, 1), 9);
    EXPECT_EQ(TMapTools::FindNonzeroNeighbourVal(PtrMap.get(), 0, 0), 7);
    EXPECT_EQ(TMapTools::FindNonzeroNeighbourVal(PtrMap.get(), 0, 2), 0);
    EXPECT_FAILS(TMapTools::FindNonzeroNeighbourVal(PtrMap.get(), 3, 3),
                 "X-ordinate is out of range in TMapTools::FindNonzeroNeighbourVal");
    EXPECT_FAILS(TMapTools::FindNonzeroNeighbourVal(PtrMap.get(), 0, -1),
                 "Y-ordinate is out of range in TMapTools::FindNonzeroNeighbourVal");
}

TEST_F(Statistics, AZeroInAGradientWindowIsTreatedByItsPosition) {
    // By column: a zero between, a zero first, a zero last, a zero beside a gap, and the gap.
    const auto Ptr0 = MakeMap({{1, 0, 4, 1, 1}});
    const auto Ptr1 = MakeMap({{0, 2, 2, 0, -1}}, {.NoData = -1});
    const auto Ptr2 = MakeMap({{3, 4, 0, 5, 7}});
    const auto Ptr3 = MakeMap({{4, 6, 8, 7, 10}});
    const auto Ptr4 = MakeMap({{5, 8, 11, 9, 13}});
    const auto VecSlopes = Cells(
        TMapTools::ValueGradients({Ptr0.get(), Ptr1.get(), Ptr2.get(), Ptr3.get(), Ptr4.get()}, 3));
    EXPECT_EQ(VecSlopes, (std::vector<TRows>{{{1, -9999, 1.5, 2, 3}}, {{-9999, 2, 3, -9999, 3}}}));
    EXPECT_EQ(TMapTools::ValueGradients({Ptr1.get(), Ptr2.get()}, 1).at(0)->GetPointVal(2, 0), -2);

    EXPECT_TRUE(TMapTools::ValueGradients(VecMaps, 3).empty());
    EXPECT_FAILS(TMapTools::ValueGradients(VecMaps, 4),
                 "Window size must be < number of maps in TMapTools::ValueGradients");
    EXPECT_FAILS(TMapTools::ValueGradients(VecMaps, 0),
                 "Window size cannot be < 1 in TMapTools::ValueGradients");
}

} // namespace
