#include "model/TMapTools.h"

#include "model/TMapTools/Walks.h"

#include <cmath>
#include <utility>

namespace {

/// A test of whether a value may become a key: it isn't excluded, and it isn't NaN, which has no
/// place in an order. The exclusions are sorted once, so that a long list of them costs little.
auto KeyTest(std::vector<double> VecExcluded) {
    std::erase_if(VecExcluded, [](double DblValue) { return std::isnan(DblValue); });
    std::ranges::sort(VecExcluded);
    return [VecSorted = std::move(VecExcluded)](double DblValue) {
        return !std::isnan(DblValue) && !std::ranges::binary_search(VecSorted, DblValue);
    };
}

} // namespace

std::map<double, std::int32_t> TMapTools::CountValues(const TMap* PtrMap) {
    std::map<double, std::int32_t> MapCounts;
    VisitByColumn(*PtrMap, [&](std::int32_t /*LngX*/, std::int32_t /*LngY*/, double DblValue) {
        if (!std::isnan(DblValue)) {
            ++MapCounts[DblValue];
        }
    });
    return MapCounts;
}

std::int32_t TMapTools::CountValues(const TMap* PtrMap, double DblValue) {
    std::int32_t LngCount = 0;
    for (const std::vector<double>& VecRow : PtrMap->MbrVecValues) {
        LngCount += static_cast<std::int32_t>(std::ranges::count(VecRow, DblValue));
    }
    return LngCount;
}

TMapTools::TFirstCells TMapTools::GetFirstValues(const TMap* PtrMap,
                                                 const std::vector<double>& VecExcluded) {
    const auto IsKey = KeyTest(VecExcluded);
    TFirstCells MapCells;
    double DblPrevious = PtrMap->MbrDblNoDataValue;
    VisitByColumn(*PtrMap, [&](std::int32_t LngX, std::int32_t LngY, double DblValue) {
        if (DblValue != DblPrevious && IsKey(DblValue) && !MapCells.contains(DblValue)) {
            MapCells.emplace(DblValue, PtrMap->GetPoint(LngX, LngY));
        }
        DblPrevious = DblValue;
    });
    return MapCells;
}

std::vector<TMapTools::TFirstCells>
TMapTools::GetFirstValues(const TMaps& VecMaps, const std::vector<double>& VecExcluded) {
    return TransformList(VecMaps,
                         [&](const TMap* PtrMap) { return GetFirstValues(PtrMap, VecExcluded); });
}

std::map<double, double> TMapTools::FetchMapValues(const TMap* PtrMap,
                                                   const TKeyedPoints& MapPoints) {
    std::map<double, double> MapValues;
    for (const auto& [DblKey, PtrPoint] : MapPoints) {
        MapValues.emplace_hint(MapValues.end(), DblKey, PtrMap->GetPointVal(PtrPoint));
    }
    return MapValues;
}

std::vector<std::map<double, double>>
TMapTools::FetchMapValues(const TMaps& VecMaps, const std::vector<TKeyedPoints>& VecPointMaps) {
    if (VecPointMaps.size() < VecMaps.size()) {
        throw "Fewer tables of points than maps in TMapTools::FetchMapValues";
    }
    std::vector<std::map<double, double>> VecResults(VecMaps.size());
    for (std::size_t SizIndex = 0; SizIndex < VecMaps.size(); ++SizIndex) {
        VecResults[SizIndex] = FetchMapValues(VecMaps[SizIndex], VecPointMaps[SizIndex]);
    }
    return VecResults;
}

std::map<double, std::vector<double>>
TMapTools::GetValuesOverlay(const TMap* PtrMap, const TMap* PtrZones,
                            const std::vector<double>& VecExcluded) {
    RequireSameDimensions(*PtrMap, *PtrZones, "Map X-dimensions do not match",
                          "Map Y-Dimensions do not match");
    const auto IsKey = KeyTest(VecExcluded);
    std::map<double, std::vector<double>> MapZones;
    VisitByColumn(*PtrZones, [&](std::int32_t LngX, std::int32_t LngY, double DblZone) {
        if (IsKey(DblZone)) {
            MapZones[DblZone].push_back(PtrMap->GetPointVal(LngX, LngY));
        }
    });
    return MapZones;
}
