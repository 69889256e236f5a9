#include "model/TMap.h"

#include "model/Checks.h"
#include "model/TAxisTools.h"
#include "model/TransformList.h"

#include <algorithm>
#include <cassert>
#include <utility>

TMap::TMap(double DblResolution) : MbrDblResolution(DblResolution) {}

TMap::TMap(double DblResolution, std::int32_t LngXDim, std::int32_t LngYDim) {
    Init(DblResolution, LngXDim, LngYDim, DblDefaultNoData);
}

TMap::TMap(const TAxis* PtrXAxis, const TAxis* PtrYAxis) {
    if (PtrXAxis->MbrDblResolution != PtrYAxis->MbrDblResolution) {
        throw "Axes resolutions do not match in TMap::TMap";
    }
    Init(PtrXAxis->MbrDblResolution, PtrXAxis->GetSize(), PtrYAxis->GetSize(), DblDefaultNoData);
    SetXAxis(PtrXAxis);
    SetYAxis(PtrYAxis);
}

void TMap::CheckDimensions(double DblXDim, double DblYDim) {
    if (!(DblXDim >= 0.0 && DblYDim >= 0.0)) {
        throw "Map dimension is negative or not a number in TMap::CheckDimensions";
    }
    if (DblXDim * DblYDim > 2'147'483'647.0) {
        throw "Map has more than 2147483647 cells in TMap::CheckDimensions";
    }
    // Rows and axes take memory even where there are no cells.
    if (std::min(DblXDim, DblYDim) == 0.0 && std::max(DblXDim, DblYDim) > 1'000'000.0) {
        throw "Map without cells has more than 1000000 rows or columns in TMap::CheckDimensions";
    }
}

void TMap::Init(double DblResolution, std::int32_t LngXDim, std::int32_t LngYDim,
                double DblNoDataValue) {
    CheckDimensions(LngXDim, LngYDim);
    MbrDblResolution = DblResolution;
    MbrLngXDim = LngXDim;
    MbrLngYDim = LngYDim;
    MbrDblNoDataValue = DblNoDataValue;
    MbrVecValues.resize(static_cast<std::size_t>(LngYDim));
    for (std::vector<double>& VecRow : MbrVecValues) {
        VecRow.assign(static_cast<std::size_t>(LngXDim), DblNoDataValue);
    }
}

void TMap::InitValues(double DblValue) {
    for (std::vector<double>& VecRow : MbrVecValues) {
        std::ranges::fill(VecRow, DblValue);
    }
}

void TMap::AddRow(std::vector<double> VecRow) {
    if (MbrLngXDim != 0 && std::ssize(VecRow) != MbrLngXDim) {
        throw "Length of new row does not match the X dimension of the map in TMap::AddRow";
    }
    CheckDimensions(static_cast<double>(VecRow.size()), MbrLngYDim + 1.0);
    const auto LngLength = static_cast<std::int32_t>(VecRow.size());
    if (LngLength == MbrLngXDim) {
        MbrVecValues.push_back(std::move(VecRow));
    } else {
        std::vector VecRows(MbrVecValues.size(), std::vector(VecRow.size(), MbrDblNoDataValue));
        VecRows.push_back(std::move(VecRow));
        MbrVecValues = std::move(VecRows);
        MbrLngXDim = LngLength;
    }
    ++MbrLngYDim;
}

std::vector<double> TMap::GetRow(std::int32_t LngY) const {
    RequireIndex(LngY, std::ssize(MbrVecValues), "Index is out of bounds in TMap::GetRow");
    return MbrVecValues[static_cast<std::size_t>(LngY)];
}

void TMap::SetPoint(std::int32_t LngX, std::int32_t LngY, double DblValue) {
    assert(LngX >= 0 && LngX < MbrLngXDim && LngY >= 0 && LngY < MbrLngYDim);
    Row(LngY)[static_cast<std::size_t>(LngX)] = DblValue;
}

double TMap::GetPointVal(std::int32_t LngX, std::int32_t LngY) const {
    RequireIndex(LngX, MbrLngXDim, "X-ordinate is out of range in TMap::GetPointVal");
    RequireIndex(LngY, MbrLngYDim, "Y-ordinate is out of range in TMap::GetPointVal");
    return Row(LngY)[static_cast<std::size_t>(LngX)];
}

std::unique_ptr<TPoint> TMap::GetCoordinates(std::int32_t LngX, std::int32_t LngY) const {
    RequireIndex(LngX, MbrPtrXAxis->GetSize(),
                 "LngX is out of range for the X-axis in TMap::GetCoordinates");
    RequireIndex(LngY, MbrPtrYAxis->GetSize(),
                 "LngY is out of range for the Y-axis in TMap::GetCoordinates");
    return std::make_unique<TPoint>(MbrPtrXAxis->GetPoint(LngX)->MbrDblX,
                                    MbrPtrYAxis->GetPoint(LngY)->MbrDblY);
}

std::unique_ptr<TMapPoint> TMap::GetPoint(std::int32_t LngX, std::int32_t LngY) const {
    RequireIndex(LngX, MbrLngXDim, "LngX is out of range in TMap::GetPoint (long,long)");
    RequireIndex(LngY, MbrLngYDim, "LngY is out of range in TMap::GetPoint (long,long)");
    const auto PtrCentre = GetCoordinates(LngX, LngY);
    return std::make_unique<TMapPoint>(PtrCentre->MbrDblX, PtrCentre->MbrDblY,
                                       GetPointVal(LngX, LngY));
}

std::int32_t TMap::GetIndex(double DblOrdinate, char ChrSelector) const {
    const auto& PtrEdges = ChrSelector == 'X' ? MbrPtrXAxisInterval : MbrPtrYAxisInterval;
    return PtrEdges->GetIndex(DblOrdinate, ChrSelector);
}

void TMap::SetPoint(const TPoint* PtrPoint, double DblValue) {
    SetPoint(GetIndex(PtrPoint->MbrDblX, 'X'), GetIndex(PtrPoint->MbrDblY, 'Y'), DblValue);
}

double TMap::ValueAt(const TPoint* PtrPoint, const char* StgXMessage,
                     const char* StgYMessage) const {
    const std::int32_t LngX = GetIndex(PtrPoint->MbrDblX, 'X');
    const std::int32_t LngY = GetIndex(PtrPoint->MbrDblY, 'Y');
    RequireIndex(LngX, MbrLngXDim, StgXMessage);
    RequireIndex(LngY, MbrLngYDim, StgYMessage);
    return Row(LngY)[static_cast<std::size_t>(LngX)];
}

double TMap::GetPointVal(const TPoint* PtrPoint) const {
    return ValueAt(PtrPoint, "LngX is out of range in TMap::GetPointVal",
                   "LngY is out of range in TMap::GetPointVal");
}

std::vector<double> TMap::GetPointValues(const std::vector<const TPoint*>& VecPoints) const {
    return TransformList(VecPoints,
                         [this](const TPoint* PtrPoint) { return GetPointVal(PtrPoint); });
}

std::unique_ptr<TMapPoint> TMap::GetPoint(const TPoint* PtrPoint) const {
    const double DblValue = ValueAt(PtrPoint, "LngX is out of range in TMap::GetPoint (TPoint*)",
                                    "LngY is out of range in TMap::GetPoint (TPoint*)");
    return std::make_unique<TMapPoint>(PtrPoint->MbrDblX, PtrPoint->MbrDblY, DblValue);
}

TPoint TMap::GetNWCorner() const {
    return {MbrPtrXAxisInterval->GetPoint(0)->MbrDblX, MbrPtrYAxisInterval->GetPoint(0)->MbrDblY};
}

TPoint TMap::GetSECorner() const {
    return {MbrPtrXAxisInterval->GetPoint(MbrLngXDim)->MbrDblX,
            MbrPtrYAxisInterval->GetPoint(MbrLngYDim)->MbrDblY};
}

bool TMap::YEdgesDescend() const {
    return GetSECorner().MbrDblY < GetNWCorner().MbrDblY;
}

void TMap::SetXAxis(const TAxis* PtrAxis) {
    if (PtrAxis->GetSize() != MbrLngXDim) {
        throw "Length of new X axis does not match the X dimension of the map";
    }
    StoreXAxes(PtrAxis->Clone(), TAxisTools::PointsToIntervals(PtrAxis, 'X'));
}

void TMap::SetYAxis(const TAxis* PtrAxis) {
    if (PtrAxis->GetSize() != MbrLngYDim) {
        throw "Length of new Y axis does not match the Y dimension of the map";
    }
    StoreYAxes(PtrAxis->Clone(), TAxisTools::PointsToIntervals(PtrAxis, 'Y'));
}

void TMap::SetXAxisInterval(const TAxis* PtrAxis) {
    if (PtrAxis->GetSize() - 1 != MbrLngXDim) {
        throw "Length of new X interval axis does not fit the X dimension of the map";
    }
    StoreXAxes(TAxisTools::IntervalsToPoints(PtrAxis, 'X'), PtrAxis->Clone());
}

void TMap::SetYAxisInterval(const TAxis* PtrAxis) {
    if (PtrAxis->GetSize() - 1 != MbrLngYDim) {
        throw "Length of new Y interval axis does not fit the Y dimension of the map";
    }
    StoreYAxes(TAxisTools::IntervalsToPoints(PtrAxis, 'Y'), PtrAxis->Clone());
}

void TMap::StoreXAxes(std::unique_ptr<TAxis> PtrCentres, std::unique_ptr<TAxis> PtrEdges) {
    MbrPtrXAxis = std::move(PtrCentres);
    MbrPtrXAxisInterval = std::move(PtrEdges);
    assert(MbrPtrXAxis->GetSize() == MbrLngXDim);
    assert(MbrPtrXAxisInterval->GetSize() == MbrLngXDim + 1);
}

void TMap::StoreYAxes(std::unique_ptr<TAxis> PtrCentres, std::unique_ptr<TAxis> PtrEdges) {
    MbrPtrYAxis = std::move(PtrCentres);
    MbrPtrYAxisInterval = std::move(PtrEdges);
    assert(MbrPtrYAxis->GetSize() == MbrLngYDim);
    assert(MbrPtrYAxisInterval->GetSize() == MbrLngYDim + 1);
}
