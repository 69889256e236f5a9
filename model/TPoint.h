#pragma once

#include <memory>

/// A point in map coordinates.
class TPoint {
public:
    TPoint(double DblX, double DblY) : MbrDblX(DblX), MbrDblY(DblY) {}
    TPoint(const TPoint&) = default;
    TPoint& operator=(const TPoint&) = default;
    virtual ~TPoint() = default;

    /// A copy of the same dynamic type.
    virtual std::unique_ptr<TPoint> Clone() const;

    /// The Euclidean distance.
    double Distance(const TPoint* PtrOther) const;

    /// X for the selector 'X', Y for any other. Every `ChrSelector` in the library means this.
    double GetOrdinate(char ChrSelector) const { return ChrSelector == 'X' ? MbrDblX : MbrDblY; }

    double MbrDblX;
    double MbrDblY;
};

/// A point that carries the value of a grid cell.
class TMapPoint : public TPoint {
public:
    TMapPoint(double DblX, double DblY, double DblValue = 0.0)
        : TPoint(DblX, DblY), MbrDblValue(DblValue) {}

    std::unique_ptr<TPoint> Clone() const override;

    double MbrDblValue;
};
