#include "model/TMapTools.h"

#include "model/Checks.h"
#include "model/TMapTools/Walks.h"
#include "model/TVectorTools.h"

namespace {

void RequireAllAlike(const TMapTools::TMaps& VecMaps, const char* StgXMessage,
                     const char* StgYMessage) {
    for (const TMap* PtrMap : VecMaps) {
        RequireSameDimensions(*VecMaps.front(), *PtrMap, StgXMessage, StgYMessage);
    }
}

/// The trend of one cell through the maps of a window, whose numbers are `VecNumbers`.
double FitCell(const TMapTools::TMaps& VecWindow, const std::vector<double>& VecNumbers,
               std::int32_t LngX, std::int32_t LngY) {
    const int IntLast = static_cast<int>(VecWindow.size()) - 1;
    const std::vector<double> VecValues =
        TMapTools::GetValuesVector(VecWindow, LngX, LngY, 0, IntLast);
    if (VecValues.front() == 0.0) {
        return TMap::DblDefaultNoData;
    }
    std::vector<double> VecX;
    std::vector<double> VecY;
    for (std::size_t SizIndex = 0; SizIndex < VecValues.size(); ++SizIndex) {
        double DblValue = VecValues[SizIndex];
        if (DblValue == 0.0 && SizIndex + 1 < VecValues.size()) {
            DblValue = TMapTools::FindNonzeroNeighbourVal(VecWindow[SizIndex], LngX, LngY);
        }
        if (DblValue != VecWindow[SizIndex]->MbrDblNoDataValue) {
            VecX.push_back(VecNumbers[SizIndex]);
            VecY.push_back(DblValue);
        }
    }
    return TVectorTools::Gradient(VecX, VecY);
}

/// What `Operation(VecWindow, IntStart)` makes of each run of so many consecutive maps.
template <class TOperation>
TMapTools::TNewMaps SlideWindow(const TMapTools::TMaps& VecMaps, int IntLength,
                                TOperation Operation) {
    TMapTools::TNewMaps VecResults;
    for (int IntStart = 0; IntStart <= std::ssize(VecMaps) - IntLength; ++IntStart) {
        const auto PtrFirst = VecMaps.begin() + IntStart;
        VecResults.push_back(Operation(TMapTools::TMaps(PtrFirst, PtrFirst + IntLength), IntStart));
    }
    return VecResults;
}

} // namespace

std::unique_ptr<TMap> TMapTools::Sum(const TMaps& VecMaps) {
    if (VecMaps.size() < 2) {
        throw "Must have more than 2 maps to sum in TMapTools::Sum";
    }
    RequireAllAlike(VecMaps, "X-dimension of maps are inconsistent in TMapTools::Sum",
                    "Y-dimension of maps are inconsistent in TMapTools::Sum");
    return GenerateCells(*VecMaps.front(), [&](std::int32_t LngX, std::int32_t LngY) {
        double DblSum = 0.0;
        for (const TMap* PtrMap : VecMaps) {
            const double DblValue = PtrMap->GetPointVal(LngX, LngY);
            if (DblValue == PtrMap->MbrDblNoDataValue) {
                return TMap::DblDefaultNoData;
            }
            DblSum += DblValue;
        }
        return DblSum;
    });
}

std::unique_ptr<TMap> TMapTools::DataCounts(const TMaps& VecMaps) {
    if (VecMaps.empty()) {
        throw "Must have at least 1 map to count in TMapTools::DataCounts";
    }
    RequireAllAlike(VecMaps, "X-dimension of maps are inconsistent in TMapTools::DataCounts",
                    "Y-dimension of maps are inconsistent in TMapTools::DataCounts");
    return GenerateCells(*VecMaps.front(), [&](std::int32_t LngX, std::int32_t LngY) {
        return static_cast<double>(std::ranges::count_if(VecMaps, [=](const TMap* PtrMap) {
            return PtrMap->GetPointVal(LngX, LngY) != PtrMap->MbrDblNoDataValue;
        }));
    });
}

std::unique_ptr<TMap> TMapTools::Average(const TMaps& VecMaps) {
    const auto PtrSum = Sum(VecMaps);
    return Divide(PtrSum.get(), DataCounts(VecMaps).get());
}

TMapTools::TNewMaps TMapTools::MovingAverage(const TMaps& VecMaps, int IntWindow) {
    return SlideWindow(VecMaps, std::max(IntWindow, 0),
                       [](const TMaps& VecWindow, int /*IntStart*/) { return Average(VecWindow); });
}

std::vector<double> TMapTools::GetValuesVector(const TMaps& VecMaps, std::int32_t LngX,
                                               std::int32_t LngY, int IntStart, int IntEnd) {
    RequireIndex(IntStart, std::ssize(VecMaps),
                 "Start map number is out of range in TMapTools::GetValuesVector");
    RequireIndex(IntEnd, std::ssize(VecMaps),
                 "End map number is out of range in TMapTools::GetValuesVector");
    if (IntStart >= IntEnd) {
        throw "Stat map number must be less than end map number";
    }
    std::vector<double> VecValues(static_cast<std::size_t>(IntEnd - IntStart) + 1);
    std::transform(VecMaps.begin() + IntStart, VecMaps.begin() + IntEnd + 1, VecValues.begin(),
                   [=](const TMap* PtrMap) { return PtrMap->GetPointVal(LngX, LngY); });
    return VecValues;
}

double TMapTools::FindNonzeroNeighbourVal(const TMap* PtrMap, std::int32_t LngX,
                                          std::int32_t LngY) {
    RequireIndex(LngX, PtrMap->MbrLngXDim,
                 "X-ordinate is out of range in TMapTools::FindNonzeroNeighbourVal");
    RequireIndex(LngY, PtrMap->MbrLngYDim,
                 "Y-ordinate is out of range in TMapTools::FindNonzeroNeighbourVal");
    std::int32_t LngNorth = LngY;
    std::int32_t LngSouth = LngY;
    std::int32_t LngWest = LngX;
    std::int32_t LngEast = LngX;
    BufferIndices(PtrMap, 1, LngNorth, LngSouth, LngWest, LngEast);
    for (std::int32_t LngColumn = LngEast; LngColumn >= LngWest; --LngColumn) {
        for (std::int32_t LngRow = LngNorth; LngRow <= LngSouth; ++LngRow) {
            if (const double DblValue = PtrMap->GetPointVal(LngColumn, LngRow); DblValue != 0.0) {
                return DblValue;
            }
        }
    }
    return 0.0;
}

TMapTools::TNewMaps TMapTools::ValueGradients(const TMaps& VecMaps, int IntWindow) {
    if (IntWindow < 1) {
        throw "Window size cannot be < 1 in TMapTools::ValueGradients";
    }
    if (std::ssize(VecMaps) < IntWindow) {
        throw "Window size must be < number of maps in TMapTools::ValueGradients";
    }
    const char* const StgMismatch = "Map dimensions do not match in TMapTools::ValueGradients";
    RequireAllAlike(VecMaps, StgMismatch, StgMismatch);
    return SlideWindow(VecMaps, IntWindow + 1, [&](const TMaps& VecWindow, int IntStart) {
        const auto VecNumbers = TVectorTools::VectorSeries(IntStart, IntStart + IntWindow, 1.0);
        return GenerateCells(*VecMaps.front(), [&](std::int32_t LngX, std::int32_t LngY) {
            return FitCell(VecWindow, VecNumbers, LngX, LngY);
        });
    });
}
