#include "tests/support/Maps.h"

namespace {

TEST(Transforms, AThresholdIncludesItselfAndTreatsNoDataAsAValue) {
    const auto PtrFirst = MakeMap({{1.9, 2, -9999, DblNaN}});
    const auto PtrSecond = MakeMap({{1, 2, 3}}, {.NoData = 3});
    const auto VecResults = TMapTools::Threshold({PtrFirst.get(), PtrSecond.get()}, 2);
    ASSERT_EQ(VecResults.size(), 2U);
    EXPECT_EQ(VecResults[0]->MbrVecValues, (TRows{{0, 2, 0, 0}}));
    EXPECT_EQ(VecResults[1]->MbrVecValues, (TRows{{0, 2, 3}}));
    EXPECT_EQ(VecResults[1]->MbrDblNoDataValue, -9999);
    EXPECT_EQ(TMapTools::ThresholdReplace(PtrSecond.get(), 2, 7)->MbrVecValues, (TRows{{1, 7, 7}}));
}

TEST(Transforms, ValuesNotInTheTableTakeTheDefaultAndSoDoesNaN) {
    const auto PtrSource = MakeMap({{-0.0, 1, 2, DblNaN}});
    EXPECT_EQ(TMapTools::ReplaceValue(PtrSource.get(), {{0, 10}, {2, 20}}, 5)->MbrVecValues,
              (TRows{{10, 5, 20, 5}}));
}

TEST(Transforms, AMaskPairsByIndexAndMarksGapsWithTheDefaultNoData) {
    const auto PtrSource = MakeMap({{1, 2, -1, -1}}, {.NoData = -1});
    const auto PtrMask = MakeMap({{0, 5, 0, 5}}, {.X = 100, .NoData = 0});
    const auto PtrResult = TMapTools::Mask(PtrSource.get(), PtrMask.get(), 0, 7);
    EXPECT_EQ(PtrResult->MbrVecValues, (TRows{{7, 2, 7, -9999}}));
    EXPECT_EQ(PtrResult->MbrDblNoDataValue, -9999);
    EXPECT_EQ(XEdges(PtrResult), XEdges(PtrSource));
    EXPECT_FAILS(TMapTools::Mask(PtrSource.get(), MakeMap({{1}, {2}}).get(), 0, 0),
                 "X dimensions do not match in TMapTools::Mask");
    EXPECT_FAILS(TMapTools::Mask(PtrSource.get(), MakeMap(TRows(2, TValues(4))).get(), 0, 0),
                 "Y dimensions do not match in TMapTools::Mask");
}

} // namespace
