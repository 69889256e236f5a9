#include "model/TAxisTools.h"

#include <utility>

std::unique_ptr<TAxis> TAxisTools::MakeAxis(double DblResolution, TPoint Start, char ChrSelector,
                                            double DblStep, std::int64_t LngPoints) {
    if (!std::in_range<std::int32_t>(LngPoints)) {
        throw "Axis has more than 2147483647 points in TAxisTools::MakeAxis";
    }
    auto PtrAxis = std::make_unique<TAxis>(DblResolution, static_cast<std::int32_t>(LngPoints));
    double& DblOrdinate = ChrSelector == 'X' ? Start.MbrDblX : Start.MbrDblY;
    for (std::unique_ptr<TPoint>& PtrSlot : PtrAxis->MbrVecPoints) {
        PtrSlot = Start.Clone();
        DblOrdinate += DblStep;
    }
    return PtrAxis;
}

std::unique_ptr<TAxis> TAxisTools::PointsToIntervals(const TAxis* PtrCentres, char ChrSelector) {
    const TPoint* PtrFirst = PtrCentres->GetPoint(0);
    const TPoint* PtrLast = PtrCentres->GetPoint(PtrCentres->GetSize() - 1);
    const bool BlnDescends = PtrFirst->MbrDblY > PtrLast->MbrDblY;
    const double DblResolution = PtrCentres->MbrDblResolution;
    const double DblHalf = DblResolution * 0.5;
    const TPoint Start(PtrFirst->MbrDblX - DblHalf,
                       BlnDescends ? PtrFirst->MbrDblY + DblHalf : PtrFirst->MbrDblY - DblHalf);
    const double DblStep = BlnDescends && ChrSelector == 'Y' ? -DblResolution : DblResolution;
    return MakeAxis(DblResolution, Start, ChrSelector, DblStep,
                    std::int64_t{PtrCentres->GetSize()} + 1);
}

std::unique_ptr<TAxis> TAxisTools::IntervalsToPoints(const TAxis* PtrEdges, char /*ChrSelector*/) {
    const auto Midway = [](double DblFrom, double DblTo) {
        return DblFrom + (DblTo - DblFrom) * 0.5;
    };
    const TPoint* PtrFrom = PtrEdges->GetPoint(0);
    auto PtrCentres = std::make_unique<TAxis>(PtrEdges->MbrDblResolution, PtrEdges->GetSize() - 1);
    for (std::int32_t LngIndex = 0; LngIndex < PtrCentres->GetSize(); ++LngIndex) {
        const TPoint* PtrTo = PtrEdges->GetPoint(LngIndex + 1);
        PtrCentres->SetPoint(LngIndex,
                             std::make_unique<TPoint>(Midway(PtrFrom->MbrDblX, PtrTo->MbrDblX),
                                                      Midway(PtrFrom->MbrDblY, PtrTo->MbrDblY)));
        PtrFrom = PtrTo;
    }
    return PtrCentres;
}
