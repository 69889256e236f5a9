#include "tests/support/Maps.h"

#include <cmath>

namespace {

const char* const StgOutOfRange = "Ordinate is out of range in TAxis::GetIndex";

TEST(TAxis, AnOrdinateBelongsToTheSegmentOnItsLargerSideAndBothEndsAreInside) {
    const struct {
        TValues VecPoints;
        std::vector<std::pair<double, int>> VecLookups;
    } VecCases[] = {
        {{0, 1, 2}, {{0, 0}, {0.5, 0}, {1, 1}, {1.999, 1}, {2, 1}}},
        {{10, 9, 8}, {{10, 0}, {9.5, 0}, {9, 0}, {8.5, 1}, {8, 1}}},
        {{0, 1, 2, 3, 100}, {{2.5, 2}, {3, 3}, {30, 3}}},
        {{100, 3, 2, 1, 0}, {{30, 0}, {2.5, 1}, {1, 2}}},
        {{0, 1, 1, 1, 2}, {{0.9, 0}, {1, 3}}},
        {{5, 5, 5}, {{5, 1}}},
        {{0, 1e308, DblInfinity}, {{1, 0}, {1.5e308, 1}, {DblInfinity, 1}}},
    };
    for (const auto& Case : VecCases) {
        for (const auto& [DblOrdinate, IntIndex] : Case.VecLookups) {
            EXPECT_EQ(MakeAxis('Y', Case.VecPoints)->GetIndex(DblOrdinate, 'Y'), IntIndex)
                << DblOrdinate << " in " << testing::PrintToString(Case.VecPoints);
        }
    }
}

TEST(TAxis, LookupFollowsTheRoundingOfRepeatedAddition) {
    const auto PtrAxis = TAxisTools::MakeAxis(0.1, {-180, 0}, 'X', 0.1, 3601);
    EXPECT_EQ(PtrAxis->GetPoint(3600)->MbrDblX, 179.99999999998809); // Not so on the x87.
    for (int IntIndex = 1; IntIndex < 3600; ++IntIndex) {
        const double DblEdge = PtrAxis->GetPoint(IntIndex)->MbrDblX;
        ASSERT_EQ(PtrAxis->GetIndex(DblEdge, 'X'), IntIndex);
        ASSERT_EQ(PtrAxis->GetIndex(std::nextafter(DblEdge, -200), 'X'), IntIndex - 1);
    }
}

TEST(TAxis, LookupFailsOutsideForNaNAndWithoutASegment) {
    for (const double DblOrdinate : {-0.1, 2.1, DblNaN}) {
        EXPECT_FAILS(MakeAxis('X', {0, 1, 2})->GetIndex(DblOrdinate, 'X'), StgOutOfRange);
        EXPECT_FAILS(MakeAxis('Y', {2, 1, 0})->GetIndex(DblOrdinate, 'Y'), StgOutOfRange);
    }
    EXPECT_FAILS(MakeAxis('X', {1})->GetIndex(1, 'X'), StgOutOfRange);
    EXPECT_FAILS(MakeAxis('X', {})->GetIndex(1, 'X'), StgOutOfRange);
}

TEST(TAxis, SegmentsIncludeBothEnds) {
    const auto PtrAxis = MakeAxis('Y', {10, 9, 8, 7});
    const TPoint High(0, 9.5);
    const TPoint Low(0, 7.5);
    EXPECT_EQ(Ordinates(PtrAxis->GetSegment(1, 1), 'Y'), TValues{9});
    EXPECT_EQ(Ordinates(PtrAxis->GetSegment(&High, &Low, 'Y'), 'Y'), (TValues{10, 9, 8}));
    EXPECT_FAILS(PtrAxis->GetSegment(-1, 4), "Start index is out of range in TAxis::GetSegment");
    EXPECT_FAILS(PtrAxis->GetSegment(0, 4), "End index is out of range in TAxis::GetSegment");
    EXPECT_FAILS(PtrAxis->GetSegment(&Low, &High, 'Y'),
                 "Start index is greater than end index in TAxis::GetSegment");
}

TEST(TAxis, OwnsItsPointsAndClonesThemWithTheirType) {
    TAxis Axis(1, 1);
    std::unique_ptr<TPoint> PtrPoint = std::make_unique<TMapPoint>(1, 2, 3);
    EXPECT_FAILS(Axis.SetPoint(1, std::move(PtrPoint)), "Index is out of range in TAxis::SetPoint");
    ASSERT_NE(PtrPoint, nullptr);
    Axis.SetPoint(0, std::move(PtrPoint));
    EXPECT_FAILS(Axis.GetPoint(1), "Index is out of range in TAxis::GetPoint");

    const auto PtrClone = Axis.Clone();
    Axis.SetPoint(0, std::make_unique<TPoint>(0, 0)); // Releases a TMapPoint through its base.
    EXPECT_EQ(Fields(dynamic_cast<const TMapPoint&>(*PtrClone->GetPoint(0))), (TValues{1, 2, 3}));
}

TEST(TAxisTools, CentresAndEdgesConvertBothWays) {
    const struct {
        char ChrSelector;
        TValues VecCentres, VecEdges;
    } VecCases[] = {
        {'X', {0.5, 1.5, 2.5}, {0, 1, 2, 3}},
        {'Y', {9.5, 8.5}, {10, 9, 8}},
        {'Y', {0.5, 1.5}, {0, 1, 2}},
        {'Y', {4.5}, {4, 5}},
    };
    for (const auto& [ChrSelector, VecCentres, VecEdges] : VecCases) {
        const auto PtrEdges =
            TAxisTools::PointsToIntervals(MakeAxis(ChrSelector, VecCentres).get(), ChrSelector);
        EXPECT_EQ(Ordinates(PtrEdges, ChrSelector), VecEdges);
        EXPECT_EQ(Ordinates(PtrEdges, ChrSelector == 'X' ? 'Y' : 'X').back(), 6.5);
        EXPECT_EQ(
            Ordinates(TAxisTools::IntervalsToPoints(PtrEdges.get(), ChrSelector), ChrSelector),
            VecCentres);
    }
    const TAxis Empty(1);
    const char* const StgEmpty = "Index is out of range in TAxis::GetPoint";
    EXPECT_FAILS(TAxisTools::PointsToIntervals(&Empty, 'X'), StgEmpty);
    EXPECT_FAILS(TAxisTools::IntervalsToPoints(&Empty, 'X'), StgEmpty);
}

} // namespace
