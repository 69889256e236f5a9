#include "model/TMapTools.h"

#include "model/TMapTools/Walks.h"

#include <cmath>
#include <functional>

namespace {

/// A map that holds `Operation(DblValue)`, and is missing where the source is.
template <class TOperation>
std::unique_ptr<TMap> TransformData(const TMap& Source, TOperation Operation) {
    const double DblNoData = Source.MbrDblNoDataValue;
    auto PtrResult = TransformCells(Source, [=](double DblValue) {
        return DblValue == DblNoData ? DblValue : Operation(DblValue);
    });
    PtrResult->MbrDblNoDataValue = DblNoData;
    return PtrResult;
}

/// The rule for two cells: the operation's result, or no-data where either is missing.
template <class TOperation>
auto WhereBothHaveData(const TMap& Grid, const TMap& Other, TOperation Operation) {
    return [DblNoData = Grid.MbrDblNoDataValue, DblOtherNoData = Other.MbrDblNoDataValue,
            Operation](double DblValue, double DblOther) {
        const double DblResult = Operation(DblValue, DblOther);
        return DblValue == DblNoData || DblOther == DblOtherNoData ? DblNoData : DblResult;
    };
}

/// Combines each cell of a grid with the other map's cell under its centre.
template <class TOperation>
std::unique_ptr<TMap> CombineByPlace(const TMap& Grid, const TMap& Other, TOperation Operation) {
    // Not MakeOnGrid: with a NaN cell size, it is the look-up whose failure the host hears of.
    auto PtrResult =
        std::make_unique<TMap>(Grid.MbrDblResolution, Grid.MbrLngXDim, Grid.MbrLngYDim);
    PtrResult->MbrDblNoDataValue = Grid.MbrDblNoDataValue;
    PtrResult->SetXAxis(Grid.MbrPtrXAxis.get());
    PtrResult->SetYAxis(Grid.MbrPtrYAxis.get());
    const std::vector<std::int32_t> VecColumns = FindIndices(Other, *Grid.MbrPtrXAxis, 'X');
    const std::vector<std::int32_t> VecRows = FindIndices(Other, *Grid.MbrPtrYAxis, 'Y');

    // Gathering the other map's cells in a pass of their own lets the arithmetic be vectorised.
    std::vector<double> VecGathered(VecColumns.size());
    const auto GatherRow = [&](std::int32_t LngY) {
        const std::span<const double> VecRow = Other.Row(VecRows[static_cast<std::size_t>(LngY)]);
        std::ranges::transform(VecColumns, VecGathered.begin(), [=](std::int32_t LngX) {
            return VecRow[static_cast<std::size_t>(LngX)];
        });
        return std::span(VecGathered);
    };
    CombineRows(*PtrResult, Grid, GatherRow, WhereBothHaveData(Grid, Other, Operation));
    return PtrResult;
}

template <class TOperation>
std::unique_ptr<TMap> CombineOnFinerGrid(const TMap& First, const TMap& Second,
                                         TOperation Operation) {
    return Second.MbrDblResolution < First.MbrDblResolution
               ? CombineByPlace(Second, First, Operation)
               : CombineByPlace(First, Second, Operation);
}

/// Does without std::floor, which keeps a loop from being vectorised on plain SSE2.
double RoundHalfUp(double DblValue) {
    // From 2^52 on a double has no fraction, so a sum of that size rounds to the nearest integer.
    // Halves go to the even one, and those that went down are put right. Adding 0 turns -0 into 0.
    const double DblShift = std::abs(DblValue) < 0x1p52 ? std::copysign(0x1p52, DblValue) : 0.0;
    const double DblNearest = (DblValue + DblShift) - DblShift;
    return DblNearest + (DblValue - DblNearest == 0.5 ? 1.0 : 0.0);
}

} // namespace

std::unique_ptr<TMap> TMapTools::Add(const TMap* PtrFirst, const TMap* PtrSecond) {
    return CombineOnFinerGrid(*PtrFirst, *PtrSecond, std::plus());
}

std::unique_ptr<TMap> TMapTools::Multiply(const TMap* PtrFirst, const TMap* PtrSecond) {
    return CombineOnFinerGrid(*PtrFirst, *PtrSecond, std::multiplies());
}

std::unique_ptr<TMap> TMapTools::Divide(const TMap* PtrDividend, const TMap* PtrDivisor) {
    if (PtrDividend->MbrDblResolution > PtrDivisor->MbrDblResolution) {
        throw "Divisor must be of equal of coarser resolution than the dividend in TMapTools::Divide";
    }
    return CombineByPlace(*PtrDividend, *PtrDivisor, std::divides());
}

std::unique_ptr<TMap> TMapTools::Subtract(const TMap* PtrFirst, const TMap* PtrSecond) {
    RequireSameDimensions(*PtrFirst, *PtrSecond, "X dimensions do not match in TMapTools::Subtract",
                          "Y dimensions do not match in TMapTools::Subtract");
    auto PtrResult = CombineByIndex(*PtrFirst, *PtrSecond,
                                    WhereBothHaveData(*PtrFirst, *PtrSecond, std::minus()));
    PtrResult->MbrDblNoDataValue = PtrFirst->MbrDblNoDataValue;
    return PtrResult;
}

std::unique_ptr<TMap> TMapTools::Multiply(const TMap* PtrSource, double DblFactor) {
    return TransformData(*PtrSource, [=](double DblValue) { return DblValue * DblFactor; });
}

std::unique_ptr<TMap> TMapTools::Divide(const TMap* PtrSource, double DblDivisor) {
    return TransformData(*PtrSource, [=](double DblValue) { return DblValue / DblDivisor; });
}

std::unique_ptr<TMap> TMapTools::RoundContents(const TMap* PtrSource) {
    return TransformData(*PtrSource, [](double DblValue) { return RoundHalfUp(DblValue); });
}
