#pragma once

#include "model/TPoint.h"

#include <cstdint>
#include <memory>
#include <vector>

/// One axis of a grid: its cell centres or its cell edges, ascending or descending.
class TAxis {
public:
    /// An axis of empty slots, each of which `SetPoint` must fill before the axis is used.
    explicit TAxis(double DblResolution, std::int32_t LngSize = 0);

    std::int32_t GetSize() const { return static_cast<std::int32_t>(MbrVecPoints.size()); }

    void AddPoint(std::unique_ptr<TPoint> PtrPoint);

    /// The axis's own point. Throws when the index is outside.
    const TPoint* GetPoint(std::int32_t LngIndex) const;

    /// Replaces a point. Throws when the index is outside, and the caller then keeps the new one.
    void SetPoint(std::int32_t LngIndex, std::unique_ptr<TPoint>&& PtrPoint);

    /// The segment that holds the ordinate. An inner point belongs to the segment on its larger
    /// side, and both ends of the axis are inside. Throws when the ordinate is outside or NaN, or
    /// the axis has no segment. Takes constant time on an evenly spaced axis.
    std::int32_t GetIndex(double DblOrdinate, char ChrSelector) const;

    /// Copies of the points from start to end, both included.
    std::unique_ptr<TAxis> GetSegment(std::int32_t LngStart, std::int32_t LngEnd) const;

    /// The same between the indices of two points, which must come in the order of the axis.
    std::unique_ptr<TAxis> GetSegment(const TPoint* PtrFirst, const TPoint* PtrSecond,
                                      char ChrSelector) const;

    std::unique_ptr<TAxis> Clone() const;

    double MbrDblResolution; ///< The cell size of the grid.
    std::vector<std::unique_ptr<TPoint>> MbrVecPoints;

private:
    std::unique_ptr<TAxis> CopyPoints(std::int32_t LngStart, std::int32_t LngCount) const;
};
