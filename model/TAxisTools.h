#pragma once

#include "model/TAxis.h"

/// Builds axes, and turns cell centres into cell edges and back.
class TAxisTools {
public:
    /// An axis that starts at a point and adds the step to the selected ordinate again and again,
    /// so that rounding accumulates along it. Throws for more points than an index can count.
    static std::unique_ptr<TAxis> MakeAxis(double DblResolution, TPoint Start, char ChrSelector,
                                           double DblStep, std::int64_t LngPoints);

    /// The n + 1 edges around n centres, laid out from the first centre and the cell size alone.
    /// Y edges run the way of the centres; X edges, and those around a single centre, ascend.
    /// Throws for an empty axis.
    static std::unique_ptr<TAxis> PointsToIntervals(const TAxis* PtrCentres, char ChrSelector);

    /// The n - 1 midpoints of n edges, whatever the selector. Throws for an empty axis.
    static std::unique_ptr<TAxis> IntervalsToPoints(const TAxis* PtrEdges, char ChrSelector);
};
