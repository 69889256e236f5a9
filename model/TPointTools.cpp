#include "model/TPointTools.h"

#include "model/TransformList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

using TPoints = std::vector<const TPoint*>;

/// A sum of products without rounding, held as doubles of rising size whose bits don't overlap.
class TExactSum {
public:
    void AddProduct(double DblA, double DblB) {
        for (const double DblHalfOfA : Split(DblA)) {
            for (const double DblHalfOfB : Split(DblB)) {
                Add(DblHalfOfA * DblHalfOfB);
            }
        }
    }

    bool IsPositive() const { return !MbrVecPieces.empty() && MbrVecPieces.back() > 0.0; }

private:
    /// Two halves of at most 26 bits, so that the product of any two is exact.
    static std::array<double, 2> Split(double DblValue) {
        const double DblScaled = DblValue * (0x1p27 + 1.0);
        const double DblHigh = DblScaled - (DblScaled - DblValue);
        return {DblHigh, DblValue - DblHigh};
    }

    /// Carries a value up through the pieces, and leaves in each what that addition rounded away.
    void Add(double DblCarry) {
        for (double& DblPiece : MbrVecPieces) {
            const double DblSum = DblPiece + DblCarry;
            const double DblAdded = DblSum - DblPiece;
            DblPiece = (DblPiece - (DblSum - DblAdded)) + (DblCarry - DblAdded);
            DblCarry = DblSum;
        }
        MbrVecPieces.push_back(DblCarry);
        std::erase(MbrVecPieces, 0.0);
    }

    std::vector<double> MbrVecPieces;
};

/// Whether the way from A through B to C turns left. With any rounding, points on one line would
/// often seem to.
bool TurnsLeft(const TPoint* PtrA, const TPoint* PtrB, const TPoint* PtrC) {
    TExactSum TwiceTheArea;
    for (const auto& [PtrFrom, PtrTo] : {std::pair(PtrA, PtrB), {PtrB, PtrC}, {PtrC, PtrA}}) {
        TwiceTheArea.AddProduct(PtrFrom->MbrDblX, PtrTo->MbrDblY);
        TwiceTheArea.AddProduct(-PtrFrom->MbrDblY, PtrTo->MbrDblX);
    }
    return TwiceTheArea.IsPositive();
}

/// From south to north and then from west to east, keeping the first point given for each place.
void SortDistinct(TPoints& VecPoints) {
    const auto Place = [](const TPoint* PtrPoint) {
        return std::pair(PtrPoint->MbrDblY, PtrPoint->MbrDblX);
    };
    std::ranges::stable_sort(VecPoints, {}, Place);
    const auto SamePlace = [&](const TPoint* PtrA, const TPoint* PtrB) {
        return Place(PtrA) == Place(PtrB);
    };
    VecPoints.erase(std::unique(VecPoints.begin(), VecPoints.end(), SamePlace), VecPoints.end());
}

/// Appends the corners on the right of the line from the first sorted point to the last, beginning
/// with the first and leaving the last to the other side.
void AppendSide(const TPoints& VecSorted, TPoints& VecHull) {
    const std::size_t SizFirst = VecHull.size();
    for (const TPoint* PtrNext : VecSorted) {
        while (VecHull.size() >= SizFirst + 2 &&
               !TurnsLeft(VecHull[VecHull.size() - 2], VecHull.back(), PtrNext)) {
            VecHull.pop_back();
        }
        VecHull.push_back(PtrNext);
    }
    VecHull.pop_back();
}

TPoints FindCorners(TPoints VecPoints) {
    std::erase_if(VecPoints, [](const TPoint* PtrPoint) {
        return !std::isfinite(PtrPoint->MbrDblX) || !std::isfinite(PtrPoint->MbrDblY);
    });
    if (VecPoints.empty()) {
        return {};
    }
    const TPoint* PtrStart = *std::ranges::min_element(VecPoints, {}, &TPoint::MbrDblY);
    SortDistinct(VecPoints);
    if (VecPoints.size() == 1) {
        return VecPoints;
    }

    TPoints VecHull;
    AppendSide(VecPoints, VecHull);
    std::ranges::reverse(VecPoints);
    AppendSide(VecPoints, VecHull);
    if (VecHull.size() > 2) {
        // The start point is on the bottom edge, which runs from corner 0 to corner 1.
        auto PtrFirst = std::ranges::find(VecHull, PtrStart);
        if (PtrFirst == VecHull.end()) {
            PtrFirst = VecHull.insert(VecHull.begin() + 1, PtrStart);
        }
        std::rotate(VecHull.begin(), PtrFirst, VecHull.end());
    }
    return VecHull;
}

} // namespace

std::unique_ptr<TPoint> TPointTools::Max(const TPoint* PtrPoint1, const TPoint* PtrPoint2) {
    return std::make_unique<TPoint>(std::max(PtrPoint1->MbrDblX, PtrPoint2->MbrDblX),
                                    std::max(PtrPoint1->MbrDblY, PtrPoint2->MbrDblY));
}

std::unique_ptr<TPoint> TPointTools::Min(const TPoint* PtrPoint1, const TPoint* PtrPoint2) {
    return std::make_unique<TPoint>(std::min(PtrPoint1->MbrDblX, PtrPoint2->MbrDblX),
                                    std::min(PtrPoint1->MbrDblY, PtrPoint2->MbrDblY));
}

std::unique_ptr<TPoint> TPointTools::FindCentroid(const TPoints& VecPoints) {
    double DblSumX = 0.0;
    double DblSumY = 0.0;
    for (const TPoint* PtrPoint : VecPoints) {
        DblSumX += PtrPoint->MbrDblX;
        DblSumY += PtrPoint->MbrDblY;
    }
    const auto DblCount = static_cast<double>(VecPoints.size());
    return std::make_unique<TPoint>(DblSumX / DblCount, DblSumY / DblCount);
}

double TPointTools::Theta(const TPoint* PtrPoint1, const TPoint* PtrPoint2) {
    const double DblDeltaX = PtrPoint1->MbrDblX - PtrPoint2->MbrDblX;
    const double DblDeltaY = PtrPoint1->MbrDblY - PtrPoint2->MbrDblY;
    const double DblLength = std::abs(DblDeltaX) + std::abs(DblDeltaY);
    double DblQuarters = DblLength == 0.0 ? 0.0 : DblDeltaY / DblLength;
    if (DblDeltaX < 0.0) {
        DblQuarters = 2.0 - DblQuarters;
    } else if (DblDeltaY < 0.0) {
        DblQuarters += 4.0;
    }
    return DblQuarters * 90.0;
}

double TPointTools::Heron(const TPoint* PtrPoint1, const TPoint* PtrPoint2,
                          const TPoint* PtrPoint3) {
    const double DblA = PtrPoint1->Distance(PtrPoint2);
    const double DblB = PtrPoint1->Distance(PtrPoint3);
    const double DblC = PtrPoint2->Distance(PtrPoint3);
    const double DblS = (DblA + DblB + DblC) * 0.5;
    const double DblProduct = DblS * (DblS - DblA) * (DblS - DblB) * (DblS - DblC);
    // Rounding can take it below 0 for three points on a line.
    return DblProduct <= 0.0 ? 0.0 : std::sqrt(DblProduct);
}

double TPointTools::FindConvexPolygonArea(const TPoints& VecPoints) {
    const auto PtrCentroid = FindCentroid(VecPoints);
    double DblArea = 0.0;
    for (std::size_t SizIndex = 1; SizIndex <= VecPoints.size(); ++SizIndex) {
        DblArea += Heron(VecPoints[SizIndex % VecPoints.size()], VecPoints[SizIndex - 1],
                         PtrCentroid.get());
    }
    return DblArea;
}

std::vector<std::unique_ptr<TPoint>> TPointTools::FindConvexHull(const TPoints& VecPoints) {
    return TransformList(FindCorners(VecPoints), &TPoint::Clone);
}
