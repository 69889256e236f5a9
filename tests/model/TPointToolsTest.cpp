#include "model/TPointTools.h"

#include "model/TransformList.h"
#include "tests/support/Maps.h"

#include <cmath>

namespace {

using TPlace = std::pair<double, double>;

TPlace Place(const std::unique_ptr<TPoint>& PtrPoint) {
    return {PtrPoint->MbrDblX, PtrPoint->MbrDblY};
}

template <class TAnyPoint = TPoint>
std::vector<const TPoint*> Pointers(const std::vector<TAnyPoint>& VecPoints) {
    return TransformList(VecPoints, [](const TPoint& Point) { return &Point; });
}

TEST(TPointTools, MaxAndMinChooseEachOrdinateAndKeepTheFirstAgainstNaN) {
    const TPoint First(1, 5);
    const TPoint Second(3, 2);
    const auto PtrNowhere = TPointTools::FindCentroid({});
    EXPECT_EQ(Place(TPointTools::Max(&First, &Second)), TPlace(3, 5));
    EXPECT_EQ(Place(TPointTools::Min(&First, &Second)), TPlace(1, 2));
    EXPECT_EQ(Place(TPointTools::Max(&First, PtrNowhere.get())), TPlace(1, 5));
    EXPECT_TRUE(std::isnan(TPointTools::Min(PtrNowhere.get(), &First)->MbrDblY));
}

TEST(TPointTools, ThetaGrowsCounterClockwiseFromEast) {
    const TPoint Origin(0, 0);
    const std::pair<TPoint, double> VecCases[] = {{{0, 0}, 0},    {{1, 0}, 0},    {{2, 1}, 30},
                                                  {{-1, 1}, 135}, {{-1, 0}, 180}, {{-1, -1}, 225},
                                                  {{0, -1}, 270}, {{1, -1}, 315}};
    for (const auto& [Point, DblTheta] : VecCases) {
        EXPECT_EQ(TPointTools::Theta(&Point, &Origin), DblTheta);
    }
}

TEST(TPointTools, PointsOnALineEncloseNoArea) {
    const TPoint Origin(0, 0);
    const TPoint Far(4, 4);
    for (int IntStep = 1; IntStep < 40; ++IntStep) { // At (1, 1) the product rounds to below 0.
        const TPoint Between(IntStep * 0.1, IntStep * 0.1);
        EXPECT_NEAR(TPointTools::Heron(&Origin, &Between, &Far), 0, 1e-6);
    }
}

TEST(TPointTools, APolygonNeedNotRepeatItsFirstCorner) {
    const std::pair<std::vector<TPoint>, double> VecCases[] = {
        {{}, 0},
        {{{1, 1}}, 0},
        {{{0, 0}, {4, 0}, {0, 3}}, 6},
        {{{10, 0}, {14, 0}, {10, 3}}, 6},
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1},
    };
    for (const auto& [VecCorners, DblArea] : VecCases) {
        EXPECT_NEAR(TPointTools::FindConvexPolygonArea(Pointers(VecCorners)), DblArea, 1e-12);
    }
}

TEST(TPointTools, AHullHasEveryCornerOnceFromTheFirstLowestPoint) {
    const std::pair<std::vector<TPoint>, std::vector<TPlace>> VecCases[] = {
        {{}, {}},
        {{{1, 1}, {1, 1}}, {{1, 1}}},
        {{{1, 0}, {2, 0}, {0, 0}}, {{0, 0}, {2, 0}}},
        {{{-2.2, -2.2 * 3}, {3, 9}, {-1.1, -1.1 * 3}}, {{-2.2, -2.2 * 3}, {3, 9}}},
        {{{0, 2}, {1, 1}, {2, 0}}, {{2, 0}, {0, 2}}},
        {{{1, 1}, {1, 4}, {DblNaN, 0}, {4, 1}, {0, 0}}, {{0, 0}, {4, 1}, {1, 4}}},
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        {{{1, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}}, {{1, 0}, {1, 1}, {0, 1}, {0, 0}}},
        {{{1, 0}, {0, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {1, 2}, {0, 2}, {0, 1}},
         {{1, 0}, {3, 0}, {3, 2}, {0, 2}, {0, 0}}},
    };
    for (const auto& [VecPoints, VecExpected] : VecCases) {
        EXPECT_EQ(TransformList(TPointTools::FindConvexHull(Pointers(VecPoints)), Place),
                  VecExpected);
    }
    const auto VecHull = TPointTools::FindConvexHull(Pointers<TMapPoint>({{1, 2, 3}}));
    EXPECT_EQ(dynamic_cast<const TMapPoint&>(*VecHull.at(0)).MbrDblValue, 3);
}

} // namespace
