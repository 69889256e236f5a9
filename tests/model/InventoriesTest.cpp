#include "tests/support/Maps.h"

#include <cmath>

namespace {

TRows Points(const TMapTools::TFirstCells& MapCells) {
    TRows VecPoints;
    for (const auto& [DblValue, PtrPoint] : MapCells) {
        EXPECT_EQ(PtrPoint->MbrDblValue, DblValue);
        VecPoints.push_back(Fields(*PtrPoint));
    }
    return VecPoints;
}

TEST(Inventories, EveryValueButNaNIsCounted) {
    const auto PtrMap = MakeMap({{DblNaN, 0, -9999}, {-0.0, 2, DblNaN}});
    EXPECT_EQ(TMapTools::CountValues(PtrMap.get()),
              (std::map<double, std::int32_t>{{-9999, 1}, {0, 2}, {2, 1}}));
    EXPECT_EQ(TMapTools::CountValues(PtrMap.get(), 0), 2);
    EXPECT_EQ(TMapTools::CountValues(PtrMap.get(), DblNaN), 0);
}

TEST(Inventories, FirstCellsAreFoundDownTheColumnsBehindAnyLeadingGap) {
    const auto PtrMap = MakeMap({{-1, 7}, {7, 3}, {-1, 3}}, {.Y = 3, .NoData = -1});
    EXPECT_EQ(Points(TMapTools::GetFirstValues(PtrMap.get(), {})),
              (TRows{{0.5, 0.5, -1}, {1.5, 1.5, 3}, {0.5, 1.5, 7}}));

    const auto PtrNaN = MakeMap({{-9999, DblNaN, -9999}}, {.Y = 1});
    const auto VecFound = TMapTools::GetFirstValues({PtrMap.get(), PtrNaN.get()}, {7, DblNaN, -1});
    ASSERT_EQ(VecFound.size(), 2U);
    EXPECT_EQ(Points(VecFound[0]), (TRows{{1.5, 1.5, 3}}));
    EXPECT_EQ(Points(VecFound[1]), (TRows{{2.5, 0.5, -9999}}));
    EXPECT_EQ(Points(TMapTools::GetFirstValues(PtrNaN.get(), {})), (TRows{{2.5, 0.5, -9999}}));
}

TEST(Inventories, EachMapIsReadAtThePointsOfItsOwnTable) {
    const auto PtrMap = MakeMap({{10, 20}}, {.Y = 1});
    const TMapPoint West(0.5, 0.5, 99);
    const TMapPoint East(1.5, 0.5, 99);
    const TMapPoint Outside(5, 5);
    const std::vector<TMapTools::TKeyedPoints> VecTables = {
        {{2, &West}, {1, &East}}, {{3, &West}}, {{4, &Outside}}};
    EXPECT_EQ(TMapTools::FetchMapValues(TMapTools::TMaps(2, PtrMap.get()), VecTables),
              (std::vector<std::map<double, double>>{{{1, 20}, {2, 10}}, {{3, 10}}}));
    EXPECT_FAILS(TMapTools::FetchMapValues(TMapTools::TMaps(3, PtrMap.get()), VecTables),
                 "Ordinate is out of range in TAxis::GetIndex");
    EXPECT_FAILS(TMapTools::FetchMapValues(TMapTools::TMaps(4, PtrMap.get()), VecTables),
                 "Fewer tables of points than maps in TMapTools::FetchMapValues");
}

TEST(Inventories, AnOverlayCollectsEachZoneDownTheColumns) {
    const auto PtrMap = MakeMap({{1, 2, 3}, {4, 5, DblNaN}});
    const auto PtrZones = MakeMap({{DblNaN, 5, 6}, {5, 5, -9999}});
    const auto MapZones = TMapTools::GetValuesOverlay(PtrMap.get(), PtrZones.get(), {6});
    ASSERT_EQ(MapZones.size(), 2U);
    EXPECT_EQ(MapZones.at(5), (TValues{4, 2, 5}));
    EXPECT_TRUE(std::isnan(MapZones.at(-9999).at(0)));
    EXPECT_FAILS(TMapTools::GetValuesOverlay(PtrMap.get(), MakeMap({{1}}).get(), {}),
                 "Map X-dimensions do not match");
    EXPECT_FAILS(TMapTools::GetValuesOverlay(PtrMap.get(), MakeMap({{1, 2, 3}}).get(), {}),
                 "Map Y-Dimensions do not match");
}

} // namespace
