#include "model/TMapTools.h"

#include "model/TMapTools/Walks.h"

#include <cmath>

std::unique_ptr<TMap> TMapTools::Threshold(const TMap* PtrSource, double DblThreshold) {
    return TransformCells(
        *PtrSource, [=](double DblValue) { return DblValue >= DblThreshold ? DblValue : 0.0; });
}

TMapTools::TNewMaps TMapTools::Threshold(const TMaps& VecMaps, double DblThreshold) {
    return TransformList(VecMaps,
                         [=](const TMap* PtrMap) { return Threshold(PtrMap, DblThreshold); });
}

std::unique_ptr<TMap> TMapTools::ThresholdReplace(const TMap* PtrSource, double DblThreshold,
                                                  double DblReplacement) {
    return TransformCells(*PtrSource, [=](double DblValue) {
        return DblValue >= DblThreshold ? DblReplacement : DblValue;
    });
}

std::unique_ptr<TMap> TMapTools::ReplaceValue(const TMap* PtrSource,
                                              const std::map<double, double>& MapReplacements,
                                              double DblDefault) {
    return TransformCells(*PtrSource, [&](double DblValue) {
        // A NaN is neither below nor above a key, so the search would take it for the first one.
        const auto PtrEntry =
            std::isnan(DblValue) ? MapReplacements.end() : MapReplacements.find(DblValue);
        return PtrEntry == MapReplacements.end() ? DblDefault : PtrEntry->second;
    });
}

std::unique_ptr<TMap> TMapTools::Mask(const TMap* PtrSource, const TMap* PtrMask,
                                      double DblMaskValue, double DblNewValue) {
    RequireSameDimensions(*PtrSource, *PtrMask, "X dimensions do not match in TMapTools::Mask",
                          "Y dimensions do not match in TMapTools::Mask");
    // The result keeps -9999 for no-data, since hosts pass that as the new value to blank cells.
    const double DblNoData = PtrSource->MbrDblNoDataValue;
    return CombineByIndex(*PtrSource, *PtrMask, [=](double DblValue, double DblMask) {
        const double DblKept = DblValue == DblNoData ? TMap::DblDefaultNoData : DblValue;
        return DblMask == DblMaskValue ? DblNewValue : DblKept;
    });
}
