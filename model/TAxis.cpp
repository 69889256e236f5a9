#include "model/TAxis.h"

#include "model/Checks.h"

#include <algorithm>
#include <cassert>
#include <utility>

TAxis::TAxis(double DblResolution, std::int32_t LngSize) : MbrDblResolution(DblResolution) {
    assert(LngSize >= 0);
    MbrVecPoints.resize(static_cast<std::size_t>(LngSize));
}

void TAxis::AddPoint(std::unique_ptr<TPoint> PtrPoint) {
    MbrVecPoints.push_back(std::move(PtrPoint));
}

const TPoint* TAxis::GetPoint(std::int32_t LngIndex) const {
    RequireIndex(LngIndex, GetSize(), "Index is out of range in TAxis::GetPoint");
    return MbrVecPoints[static_cast<std::size_t>(LngIndex)].get();
}

void TAxis::SetPoint(std::int32_t LngIndex, std::unique_ptr<TPoint>&& PtrPoint) {
    RequireIndex(LngIndex, GetSize(), "Index is out of range in TAxis::SetPoint");
    MbrVecPoints[static_cast<std::size_t>(LngIndex)] = std::move(PtrPoint);
}

std::int32_t TAxis::GetIndex(double DblOrdinate, char ChrSelector) const {
    const char* const StgOutOfRange = "Ordinate is out of range in TAxis::GetIndex";
    const std::int32_t LngSegments = GetSize() - 1;
    if (LngSegments < 1) {
        throw StgOutOfRange;
    }
    const double DblFirst = MbrVecPoints.front()->GetOrdinate(ChrSelector);
    const double DblLast = MbrVecPoints.back()->GetOrdinate(ChrSelector);
    const bool BlnDescends = DblLast < DblFirst;
    const bool BlnInside = BlnDescends ? DblLast <= DblOrdinate && DblOrdinate <= DblFirst
                                       : DblFirst <= DblOrdinate && DblOrdinate <= DblLast;
    if (!BlnInside) {
        throw StgOutOfRange;
    }

    // The index is the number of inner points that one passes on the way to the ordinate.
    const auto IsPassed = [=](const std::unique_ptr<TPoint>& PtrPoint) {
        return (PtrPoint->GetOrdinate(ChrSelector) <= DblOrdinate) != BlnDescends;
    };
    const auto PtrInner = MbrVecPoints.begin() + 1;

    // The guess is not negative, but it is NaN on an axis of zero or infinite length.
    const double DblGuess = (DblOrdinate - DblFirst) / (DblLast - DblFirst) * LngSegments;
    if (DblGuess < LngSegments) {
        const auto LngGuess = static_cast<std::int32_t>(DblGuess);
        if (IsPassed(PtrInner[LngGuess - 1]) && !IsPassed(PtrInner[LngGuess])) {
            return LngGuess;
        }
    }
    return static_cast<std::int32_t>(
        std::partition_point(PtrInner, MbrVecPoints.end() - 1, IsPassed) - PtrInner);
}

std::unique_ptr<TAxis> TAxis::GetSegment(std::int32_t LngStart, std::int32_t LngEnd) const {
    RequireIndex(LngStart, GetSize(), "Start index is out of range in TAxis::GetSegment");
    RequireIndex(LngEnd, GetSize(), "End index is out of range in TAxis::GetSegment");
    if (LngStart > LngEnd) {
        throw "Start index is greater than end index in TAxis::GetSegment";
    }
    return CopyPoints(LngStart, LngEnd - LngStart + 1);
}

std::unique_ptr<TAxis> TAxis::GetSegment(const TPoint* PtrFirst, const TPoint* PtrSecond,
                                         char ChrSelector) const {
    const std::int32_t LngStart = GetIndex(PtrFirst->GetOrdinate(ChrSelector), ChrSelector);
    const std::int32_t LngEnd = GetIndex(PtrSecond->GetOrdinate(ChrSelector), ChrSelector);
    return GetSegment(LngStart, LngEnd);
}

std::unique_ptr<TAxis> TAxis::Clone() const {
    return CopyPoints(0, GetSize());
}

std::unique_ptr<TAxis> TAxis::CopyPoints(std::int32_t LngStart, std::int32_t LngCount) const {
    auto PtrCopy = std::make_unique<TAxis>(MbrDblResolution, LngCount);
    for (std::int32_t LngIndex = 0; LngIndex < LngCount; ++LngIndex) {
        PtrCopy->SetPoint(LngIndex, GetPoint(LngStart + LngIndex)->Clone());
    }
    return PtrCopy;
}
