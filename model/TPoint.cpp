#include "model/TPoint.h"

#include <cmath>

std::unique_ptr<TPoint> TPoint::Clone() const {
    return std::make_unique<TPoint>(*this);
}

double TPoint::Distance(const TPoint* PtrOther) const {
    const double DblDeltaX = MbrDblX - PtrOther->MbrDblX;
    const double DblDeltaY = MbrDblY - PtrOther->MbrDblY;
    return std::sqrt(DblDeltaX * DblDeltaX + DblDeltaY * DblDeltaY);
}

std::unique_ptr<TPoint> TMapPoint::Clone() const {
    return std::make_unique<TMapPoint>(*this);
}
