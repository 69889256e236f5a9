#pragma once

#include "model/TPoint.h"

#include <memory>
#include <vector>

/// Geometry of points in the plane. Every comparison is exact.
class TPointTools {
public:
    // The larger or the smaller X with the larger or the smaller Y. On a tie or a NaN, the first
    // point's ordinate is taken.
    static std::unique_ptr<TPoint> Max(const TPoint* PtrPoint1, const TPoint* PtrPoint2);
    static std::unique_ptr<TPoint> Min(const TPoint* PtrPoint1, const TPoint* PtrPoint2);

    /// The mean of the points; NaN for none.
    static std::unique_ptr<TPoint> FindCentroid(const std::vector<const TPoint*>& VecPoints);

    /// A stand-in for the angle of the direction from the second point to the first, in degrees
    /// counter-clockwise from east. It grows with the true angle, and meets it every 45 degrees.
    static double Theta(const TPoint* PtrPoint1, const TPoint* PtrPoint2);

    /// The area of a triangle, from the lengths of its sides.
    static double Heron(const TPoint* PtrPoint1, const TPoint* PtrPoint2, const TPoint* PtrPoint3);

    /// The area inside corners that are listed in order, with or without the first one repeated.
    static double FindConvexPolygonArea(const std::vector<const TPoint*>& VecPoints);

    /// Clones of the corners of the hull, counter-clockwise from the first of the lowest points,
    /// which is included even where it lies between two corners. Points on one line give its two
    /// ends, the lowest and then westernmost first. Points that aren't finite are passed over.
    /// The result is exact for ordinates that are 0 or between 1e-130 and 1e150 in size.
    static std::vector<std::unique_ptr<TPoint>>
    FindConvexHull(const std::vector<const TPoint*>& VecPoints);
};
