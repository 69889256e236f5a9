#include "model/TMapTools.h"

#include "model/Checks.h"
#include "model/TAxisTools.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <limits>

namespace {

/// Undoes rounding in a length counted in cells: within a millionth of a whole number, it is that.
double Snap(double DblCells) {
    const double DblWhole = std::round(DblCells);
    return std::abs(DblCells - DblWhole) <= 1e-6 ? DblWhole : DblCells;
}

/// Where an ordinate lies between two corners, in one direction.
struct TWeights {
    TWeights(double DblOrdinate, double DblFirst, double DblSecond)
        : MbrDblSpan(DblSecond - DblFirst), MbrVecCorners{DblSecond - DblOrdinate,
                                                          DblOrdinate - DblFirst} {}

    double MbrDblSpan;
    std::array<double, 2> MbrVecCorners;
};

/// The four corners Q11, Q21, Q12 and Q22 of the bilinear formula, ready for any number of samples
/// between them: the divisions are the slow step, and they don't depend on the sample.
class TPatch {
public:
    /// By default no corner is missing, since nothing equals NaN.
    TPatch(const std::array<double, 4>& VecValues, double DblArea,
           double DblNoData = std::numeric_limits<double>::quiet_NaN())
        : MbrDblNoData(DblNoData) {
        for (std::size_t SizCorner = 0; SizCorner < 4; ++SizCorner) {
            MbrVecQuotients[SizCorner] = VecValues[SizCorner] / DblArea;
            MbrMissing[SizCorner] = VecValues[SizCorner] == DblNoData;
        }
    }

    /// A missing corner makes the sample missing, unless it has no weight.
    double Sample(const TWeights& X, const TWeights& Y) const {
        double DblSum = -0.0; // The zero that changes nothing, not even the sign of another zero.
        for (std::size_t SizCorner = 0; SizCorner < 4; ++SizCorner) {
            const double DblXWeight = X.MbrVecCorners[SizCorner % 2];
            const double DblYWeight = Y.MbrVecCorners[SizCorner / 2];
            if (!MbrMissing[SizCorner]) {
                DblSum += MbrVecQuotients[SizCorner] * DblXWeight * DblYWeight;
            } else if (DblXWeight != 0.0 && DblYWeight != 0.0) {
                return MbrDblNoData;
            }
        }
        return MbrMissing.all() ? MbrDblNoData : DblSum;
    }

private:
    std::array<double, 4> MbrVecQuotients{};
    std::bitset<4> MbrMissing;
    double MbrDblNoData;
};

/// The samples of an interpolation along one direction: one for each of a run of new cells.
///
/// Samples tend to lie right on cell edges, where the rounding of their ordinates would decide
/// which cell they fill. So their number and their cells are counted in whole new cells instead.
struct TLattice {
    char MbrChrSelector;
    double MbrDblStart;
    double MbrDblStep;
    std::int64_t MbrLngCount; ///< There are no samples where this is below 1.
    std::int64_t MbrLngFirstCell;
};

std::int64_t WholeCells(double DblCells) {
    return static_cast<std::int64_t>(std::floor(Snap(DblCells)));
}

/// The columns of samples, from a margin inside the western border to a margin and a cell inside
/// the eastern one.
TLattice LayOutColumns(const TMap& Result, double DblMargin) {
    const double DblStep = Result.MbrDblResolution;
    const double DblCells = DblMargin / DblStep;
    return {'X', Result.GetNWCorner().MbrDblX + DblMargin, DblStep,
            WholeCells(Result.MbrLngXDim - 2.0 * DblCells), WholeCells(DblCells)};
}

/// The rows of samples, which keep a margin from both borders, and a cell more from the first where
/// they descend. The first row is taken whether or not there is room for it.
TLattice LayOutRows(const TMap& Result, double DblMargin) {
    const double DblStep = Result.MbrDblResolution;
    const double DblCells = DblMargin / DblStep;
    const double DblEdge = Result.GetNWCorner().MbrDblY;
    const std::int64_t LngRoom = WholeCells(Result.MbrLngYDim - 2.0 * DblCells);
    if (Result.YEdgesDescend()) {
        // The cell on the larger side of an edge is now the one before it, so the count rounds up.
        return {'Y', DblEdge - DblMargin - DblStep, -DblStep, std::max<std::int64_t>(LngRoom, 1),
                -WholeCells(-DblCells)};
    }
    return {'Y', DblEdge + DblMargin, DblStep, std::max<std::int64_t>(LngRoom + 1, 1),
            WholeCells(DblCells)};
}

/// Throws when an ordinate lies outside either map.
void RequireOnBoth(const TMap& Source, const TMap& Result, double DblOrdinate, char ChrSelector) {
    Result.GetIndex(DblOrdinate, ChrSelector);
    Source.GetIndex(DblOrdinate, ChrSelector);
}

/// The first of the two source columns or rows whose centres lie around an ordinate. Throws when
/// one of them doesn't exist.
std::int32_t FindNeighbours(const TMap& Source, double DblOrdinate, char ChrSelector) {
    std::int32_t LngFirst = Source.GetIndex(DblOrdinate, ChrSelector);
    if (ChrSelector == 'X') {
        LngFirst -= DblOrdinate <= Source.MbrPtrXAxis->GetPoint(LngFirst)->MbrDblX ? 1 : 0;
        RequireIndex(LngFirst, Source.MbrLngXDim,
                     "LngGetX1 is out of range in TMapTools::BilinearInterpolate");
        RequireIndex(LngFirst + 1, Source.MbrLngXDim,
                     "LngGetX2 is out of range in TMapTools::BilinearInterpolate");
    } else {
        const double DblCentre = Source.MbrPtrYAxis->GetPoint(LngFirst)->MbrDblY;
        const bool BlnBeforeCentre =
            Source.YEdgesDescend() ? DblOrdinate > DblCentre : DblOrdinate <= DblCentre;
        LngFirst -= BlnBeforeCentre ? 1 : 0;
        RequireIndex(LngFirst, Source.MbrLngYDim,
                     "LngGetY1 is out of range in TMapTools::BilinearInterpolate");
        RequireIndex(LngFirst + 1, Source.MbrLngYDim,
                     "LngGetY2 is out of range in TMapTools::BilinearInterpolate");
    }
    return LngFirst;
}

/// A column or a row of samples.
struct TSampleLine {
    std::int32_t MbrLngCell;      ///< The one that it fills in the result.
    std::int32_t MbrLngNeighbour; ///< The first of the two that it lies between in the source.
    TWeights MbrWeights;
};

/// Throws at the first line that lies outside either map or lacks a neighbour.
std::vector<TSampleLine> FindLines(const TMap& Source, const TMap& Result,
                                   const TLattice& Lattice) {
    const char ChrSelector = Lattice.MbrChrSelector;
    const TAxis& Centres = ChrSelector == 'X' ? *Source.MbrPtrXAxis : *Source.MbrPtrYAxis;
    const std::int32_t LngCells = ChrSelector == 'X' ? Result.MbrLngXDim : Result.MbrLngYDim;

    std::vector<TSampleLine> VecLines;
    double DblOrdinate = Lattice.MbrDblStart;
    for (std::int64_t LngLine = 0; LngLine < Lattice.MbrLngCount; ++LngLine) {
        RequireOnBoth(Source, Result, DblOrdinate, ChrSelector);
        const std::int32_t LngFirst = FindNeighbours(Source, DblOrdinate, ChrSelector);
        // A line on the northern border has no cell on its larger side, and fills the last one.
        const auto LngCell =
            std::min<std::int64_t>(Lattice.MbrLngFirstCell + LngLine, LngCells - 1);
        VecLines.push_back(
            {static_cast<std::int32_t>(LngCell), LngFirst,
             TWeights(DblOrdinate, Centres.GetPoint(LngFirst)->GetOrdinate(ChrSelector),
                      Centres.GetPoint(LngFirst + 1)->GetOrdinate(ChrSelector))});
        DblOrdinate += Lattice.MbrDblStep;
    }
    return VecLines;
}

void FillRow(const TMap& Source, const TSampleLine& Row, const std::vector<TSampleLine>& VecColumns,
             std::span<double> VecTarget) {
    const std::span<const double> VecFirst = Source.Row(Row.MbrLngNeighbour);
    const std::span<const double> VecSecond = Source.Row(Row.MbrLngNeighbour + 1);
    for (auto PtrColumn = VecColumns.begin(); PtrColumn != VecColumns.end();) {
        const std::int32_t LngX = PtrColumn->MbrLngNeighbour;
        const auto SizX = static_cast<std::size_t>(LngX);
        const TPatch Patch(
            {VecFirst[SizX], VecFirst[SizX + 1], VecSecond[SizX], VecSecond[SizX + 1]},
            PtrColumn->MbrWeights.MbrDblSpan * Row.MbrWeights.MbrDblSpan, Source.MbrDblNoDataValue);
        for (; PtrColumn != VecColumns.end() && PtrColumn->MbrLngNeighbour == LngX; ++PtrColumn) {
            VecTarget[static_cast<std::size_t>(PtrColumn->MbrLngCell)] =
                Patch.Sample(PtrColumn->MbrWeights, Row.MbrWeights);
        }
    }
}

void FillSamples(const TMap& Source, TMap& Result) {
    const TLattice Columns = LayOutColumns(Result, Source.MbrDblResolution);
    const TLattice Rows = LayOutRows(Result, Source.MbrDblResolution);
    if (Columns.MbrLngCount < 1) {
        return;
    }
    // Of several faults, the host hears of the first one down the columns of samples. So the first
    // sample is looked up, and its column checked, before the rows and then the other columns.
    RequireOnBoth(Source, Result, Columns.MbrDblStart, 'X');
    RequireOnBoth(Source, Result, Rows.MbrDblStart, 'Y');
    FindNeighbours(Source, Columns.MbrDblStart, 'X');
    const std::vector<TSampleLine> VecRows = FindLines(Source, Result, Rows);
    const std::vector<TSampleLine> VecColumns = FindLines(Source, Result, Columns);
    for (const TSampleLine& Row : VecRows) {
        FillRow(Source, Row, VecColumns, Result.Row(Row.MbrLngCell));
    }
}

/// A map full of -9999, without axes, of dimensions that may be far too large.
std::unique_ptr<TMap> MakeMap(double DblResolution, double DblColumns, double DblRows) {
    TMap::CheckDimensions(DblColumns, DblRows);
    return std::make_unique<TMap>(DblResolution, static_cast<std::int32_t>(DblColumns),
                                  static_cast<std::int32_t>(DblRows));
}

} // namespace

double TMapTools::BilinearInterpolate(double DblQ11, double DblQ21, double DblQ12, double DblQ22,
                                      double DblX, double DblX1, double DblX2, double DblY,
                                      double DblY1, double DblY2) {
    const TWeights X(DblX, DblX1, DblX2);
    const TWeights Y(DblY, DblY1, DblY2);
    return TPatch({DblQ11, DblQ21, DblQ12, DblQ22}, X.MbrDblSpan * Y.MbrDblSpan).Sample(X, Y);
}

void TMapTools::BilinearInterpolate(const TMapPoint* PtrQ11, const TMapPoint* PtrQ21,
                                    const TMapPoint* PtrQ12, const TMapPoint* PtrQ22,
                                    TMapPoint* PtrTarget) {
    PtrTarget->MbrDblValue =
        BilinearInterpolate(PtrQ11->MbrDblValue, PtrQ21->MbrDblValue, PtrQ12->MbrDblValue,
                            PtrQ22->MbrDblValue, PtrTarget->MbrDblX, PtrQ11->MbrDblX,
                            PtrQ21->MbrDblX, PtrTarget->MbrDblY, PtrQ11->MbrDblY, PtrQ12->MbrDblY);
}

std::unique_ptr<TMap> TMapTools::BilinearInterpolate(const TMap* PtrSource,
                                                     double DblNewResolution) {
    if (DblNewResolution <= 0.0) {
        throw "New resolution cannot be <= 0.0 in TMapTools::BilinearInterpolate";
    }
    auto PtrResult = Downscale(PtrSource, DblNewResolution);
    PtrResult->MbrDblNoDataValue = PtrSource->MbrDblNoDataValue;
    PtrResult->InitValues(PtrSource->MbrDblNoDataValue);
    FillSamples(*PtrSource, *PtrResult);
    return PtrResult;
}

std::unique_ptr<TMap> TMapTools::Downscale(const TMap* PtrSource, double DblNewResolution) {
    const double DblSize = DblNewResolution;
    if (!(DblSize > 0.0)) {
        throw "New resolution is not a number above 0.0 in TMapTools::Downscale";
    }
    const auto CountCells = [&](std::int32_t LngCells) {
        return std::trunc(Snap(LngCells * PtrSource->MbrDblResolution / DblSize));
    };
    auto PtrResult =
        MakeMap(DblSize, CountCells(PtrSource->MbrLngXDim), CountCells(PtrSource->MbrLngYDim));

    const TPoint Corner = PtrSource->GetNWCorner();
    const double DblYStep = PtrSource->GetSECorner().MbrDblY <= Corner.MbrDblY ? -DblSize : DblSize;
    const TPoint FirstColumn(Corner.MbrDblX + DblSize * 0.5, Corner.MbrDblY);
    const TPoint FirstRow(Corner.MbrDblX, Corner.MbrDblY + DblYStep * 0.5);
    PtrResult->SetXAxis(
        TAxisTools::MakeAxis(DblSize, FirstColumn, 'X', DblSize, PtrResult->MbrLngXDim).get());
    PtrResult->SetYAxis(
        TAxisTools::MakeAxis(DblSize, FirstRow, 'Y', DblYStep, PtrResult->MbrLngYDim).get());
    return PtrResult;
}

std::unique_ptr<TMap> TMapTools::Subdivide(const TMap* PtrSource, int IntParts) {
    if (IntParts < 1) {
        throw "Number of parts cannot be < 1 in TMapTools::Subdivide";
    }
    const double DblParts = IntParts;
    const double DblSize = PtrSource->MbrDblResolution / DblParts;
    auto PtrResult =
        MakeMap(DblSize, PtrSource->MbrLngXDim * DblParts, PtrSource->MbrLngYDim * DblParts);
    PtrResult->MbrDblNoDataValue = PtrSource->MbrDblNoDataValue;

    const auto MakeEdges = [&](char ChrSelector, double DblStep, std::int64_t LngCells) {
        return TAxisTools::MakeAxis(DblSize, PtrSource->GetNWCorner(), ChrSelector, DblStep,
                                    LngCells + 1);
    };
    const double DblYStep = PtrSource->YEdgesDescend() ? -DblSize : DblSize;
    PtrResult->SetXAxisInterval(MakeEdges('X', DblSize, PtrResult->MbrLngXDim).get());
    PtrResult->SetYAxisInterval(MakeEdges('Y', DblYStep, PtrResult->MbrLngYDim).get());

    for (std::int32_t LngY = 0; LngY < PtrResult->MbrLngYDim; ++LngY) {
        auto PtrCell = PtrResult->Row(LngY).begin();
        if (LngY % IntParts == 0) {
            for (const double DblValue : PtrSource->Row(LngY / IntParts)) {
                PtrCell = std::fill_n(PtrCell, IntParts, DblValue);
            }
        } else {
            std::ranges::copy(PtrResult->Row(LngY - 1), PtrCell);
        }
    }
    return PtrResult;
}
