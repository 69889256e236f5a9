#include "model/TMapTools.h"

#include "model/Checks.h"
#include "model/TMapTools/Walks.h"
#include "model/TPointTools.h"

#include <limits>
#include <utility>

namespace {

/// The columns ('X') or the rows of two points, the smaller first.
std::pair<std::int32_t, std::int32_t> FindRange(const TMap& Grid, const TPoint& First,
                                                const TPoint& Second, char ChrSelector) {
    return std::minmax({Grid.GetIndex(First.GetOrdinate(ChrSelector), ChrSelector),
                        Grid.GetIndex(Second.GetOrdinate(ChrSelector), ChrSelector)});
}

/// A map's corners of smallest and of largest ordinates, each moved inward by a margin.
std::pair<TPoint, TPoint> FindInnerCorners(const TMap& Grid, double DblMargin) {
    const TPoint First = Grid.GetNWCorner();
    const TPoint Last = Grid.GetSECorner();
    const auto PtrLow = TPointTools::Min(&First, &Last);
    const auto PtrHigh = TPointTools::Max(&First, &Last);
    return {{PtrLow->MbrDblX + DblMargin, PtrLow->MbrDblY + DblMargin},
            {PtrHigh->MbrDblX - DblMargin, PtrHigh->MbrDblY - DblMargin}};
}

void RequireInside(const TMap& Destination, const TMap& Insert) {
    const bool BlnDescends = Destination.YEdgesDescend();
    const auto ComesBefore = [=](const TPoint& Point, const TPoint& Other) {
        return Point.MbrDblX < Other.MbrDblX ||
               (BlnDescends ? Point.MbrDblY > Other.MbrDblY : Point.MbrDblY < Other.MbrDblY);
    };
    TPoint First = Insert.GetNWCorner();
    TPoint Last = Insert.GetSECorner();
    if (Insert.YEdgesDescend() != BlnDescends) {
        std::swap(First.MbrDblY, Last.MbrDblY);
    }
    if (ComesBefore(First, Destination.GetNWCorner())) {
        throw "Insert map's NW corner is outside of the destination map in TMapTools::Insert";
    }
    if (ComesBefore(Destination.GetSECorner(), Last)) {
        throw "Insert map's SE corner is outside of the destination map in TMapTools::Insert";
    }
}

/// Moves two indices apart, but not beyond 0 .. LngCount - 1. A negative buffer moves them
/// together and past each other, as far as an index can go.
void Widen(std::int32_t& LngFirst, std::int32_t& LngLast, std::int64_t LngBuffer,
           std::int32_t LngCount) {
    using TLimits = std::numeric_limits<std::int32_t>;
    LngFirst = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(LngFirst - LngBuffer, 0, TLimits::max()));
    LngLast = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(LngLast + LngBuffer, TLimits::min(), LngCount - 1));
}

} // namespace

std::unique_ptr<TMap> TMapTools::Extract(const TMap* PtrSource, const TPoint* PtrFirst,
                                         const TPoint* PtrSecond) {
    const auto [LngWest, LngEast] = FindRange(*PtrSource, *PtrFirst, *PtrSecond, 'X');
    const auto [LngNorth, LngSouth] = FindRange(*PtrSource, *PtrFirst, *PtrSecond, 'Y');
    const auto PtrXAxis = PtrSource->MbrPtrXAxis->GetSegment(LngWest, LngEast);
    const auto PtrYAxis = PtrSource->MbrPtrYAxis->GetSegment(LngNorth, LngSouth);
    auto PtrResult = std::make_unique<TMap>(PtrXAxis.get(), PtrYAxis.get());
    PtrResult->MbrDblNoDataValue = PtrSource->MbrDblNoDataValue;
    for (std::int32_t LngY = LngNorth; LngY <= LngSouth; ++LngY) {
        std::copy_n(PtrSource->Row(LngY).begin() + LngWest, PtrResult->MbrLngXDim,
                    PtrResult->Row(LngY - LngNorth).begin());
    }
    return PtrResult;
}

void TMapTools::Intersection(const TMap* PtrFirst, const TMap* PtrSecond,
                             std::unique_ptr<TMap>& PtrFirstPiece,
                             std::unique_ptr<TMap>& PtrSecondPiece) {
    // Half a cell leaves out the cells whose centres lie beyond the other map. A hair less keeps
    // rounding from crossing the corners where the maps share just one cell.
    const double DblMargin =
        std::min(PtrFirst->MbrDblResolution, PtrSecond->MbrDblResolution) * 0.4999;
    const auto [FirstLow, FirstHigh] = FindInnerCorners(*PtrFirst, DblMargin);
    const auto [SecondLow, SecondHigh] = FindInnerCorners(*PtrSecond, DblMargin);
    const auto PtrLow = TPointTools::Max(&FirstLow, &SecondLow);
    const auto PtrHigh = TPointTools::Min(&FirstHigh, &SecondHigh);
    if (PtrLow->MbrDblX > PtrHigh->MbrDblX || PtrLow->MbrDblY > PtrHigh->MbrDblY) {
        throw "Maps do not intersect in TMapTools::Intersection";
    }
    auto PtrPiece = Extract(PtrFirst, PtrLow.get(), PtrHigh.get());
    PtrSecondPiece = Extract(PtrSecond, PtrLow.get(), PtrHigh.get());
    PtrFirstPiece = std::move(PtrPiece);
}

void TMapTools::Insert(TMap* PtrDestination, const TMap* PtrInsert) {
    RequireInside(*PtrDestination, *PtrInsert);
    if (PtrInsert->MbrLngXDim == 0 || PtrInsert->MbrLngYDim == 0) {
        return;
    }
    const auto VecColumns = FindIndices(*PtrDestination, *PtrInsert->MbrPtrXAxis, 'X');
    const auto VecRows = FindIndices(*PtrDestination, *PtrInsert->MbrPtrYAxis, 'Y');
    VisitByRow(*PtrInsert, [&](std::int32_t LngX, std::int32_t LngY, double DblValue) {
        const bool BlnMissing = DblValue == PtrInsert->MbrDblNoDataValue;
        PtrDestination->SetPoint(VecColumns[static_cast<std::size_t>(LngX)],
                                 VecRows[static_cast<std::size_t>(LngY)],
                                 BlnMissing ? PtrDestination->MbrDblNoDataValue : DblValue);
    });
}

void TMapTools::FillBlock(TMap* PtrMap, double DblValue, std::int32_t LngNorth,
                          std::int32_t LngSouth, std::int32_t LngWest, std::int32_t LngEast) {
    if (LngSouth < LngNorth) {
        throw "Northern edge must be less than southern edge in TMapTools::FillBlock";
    }
    if (LngEast < LngWest) {
        throw "Western edge must be less than eastern edge in TMapTools::FillBlock";
    }
    const std::int32_t LngRows = PtrMap->MbrLngYDim;
    const std::int32_t LngColumns = PtrMap->MbrLngXDim;
    RequireIndex(LngNorth, LngRows, "Northern ordinate is out of range in TMapTools::FillBlock");
    RequireIndex(LngSouth, LngRows, "Southern ordinate is out of range in TMapTools::FillBlock");
    RequireIndex(LngWest, LngColumns, "Western ordinate is out of range in TMapTools::FillBlock");
    RequireIndex(LngEast, LngColumns, "Eastern ordinate is out of range in TMapTools::FillBlock");
    for (std::int32_t LngY = LngNorth; LngY <= LngSouth; ++LngY) {
        std::fill_n(PtrMap->Row(LngY).begin() + LngWest, LngEast - LngWest + 1, DblValue);
    }
}

void TMapTools::FindPatchExtent(const TMap* PtrMap, double DblValue, std::int32_t& LngNorth,
                                std::int32_t& LngSouth, std::int32_t& LngWest,
                                std::int32_t& LngEast) {
    LngNorth = LngSouth = LngWest = LngEast = 0;
    bool BlnFound = false;
    VisitByRow(*PtrMap, [&](std::int32_t LngX, std::int32_t LngY, double DblCell) {
        if (DblCell != DblValue) {
            return;
        }
        if (!std::exchange(BlnFound, true)) {
            LngNorth = LngY;
            LngWest = LngX;
        }
        LngSouth = LngY;
        LngWest = std::min(LngWest, LngX);
        LngEast = std::max(LngEast, LngX);
    });
}

void TMapTools::BufferIndices(const TMap* PtrMap, std::int32_t LngBuffer, std::int32_t& LngNorth,
                              std::int32_t& LngSouth, std::int32_t& LngWest,
                              std::int32_t& LngEast) {
    Widen(LngWest, LngEast, LngBuffer, PtrMap->MbrLngXDim);
    Widen(LngNorth, LngSouth, LngBuffer, PtrMap->MbrLngYDim);
}
