#pragma once

// The loops over cells that the map operations share, so that each operation reads as its rule.

#include "model/TMap.h"
#include "model/TransformList.h"

#include <algorithm>

inline void RequireSameDimensions(const TMap& First, const TMap& Second, const char* StgXMessage,
                                  const char* StgYMessage) {
    if (First.MbrLngXDim != Second.MbrLngXDim) {
        throw StgXMessage;
    }
    if (First.MbrLngYDim != Second.MbrLngYDim) {
        throw StgYMessage;
    }
}

/// A map full of -9999 around the centres of another.
inline std::unique_ptr<TMap> MakeOnGrid(const TMap& Grid) {
    return std::make_unique<TMap>(Grid.MbrPtrXAxis.get(), Grid.MbrPtrYAxis.get());
}

/// The column ('X') or the row of a map that lies under each of some centres.
inline std::vector<std::int32_t> FindIndices(const TMap& Grid, const TAxis& Centres,
                                             char ChrSelector) {
    return TransformList(Centres.MbrVecPoints, [&](const std::unique_ptr<TPoint>& PtrCentre) {
        return Grid.GetIndex(PtrCentre->GetOrdinate(ChrSelector), ChrSelector);
    });
}

/// A map on the source's grid that holds `Rule(DblValue)`.
template <class TRule>
std::unique_ptr<TMap> TransformCells(const TMap& Source, TRule Rule) {
    auto PtrResult = MakeOnGrid(Source);
    for (std::int32_t LngY = 0; LngY < Source.MbrLngYDim; ++LngY) {
        std::ranges::transform(Source.Row(LngY), PtrResult->Row(LngY).begin(), Rule);
    }
    return PtrResult;
}

/// Fills a result with `Rule(DblValue, DblOther)`, from the rows of a source of its dimensions and
/// the rows that `OtherRow(LngY)` gives.
template <class TOtherRow, class TRule>
void CombineRows(TMap& Result, const TMap& Source, TOtherRow OtherRow, TRule Rule) {
    for (std::int32_t LngY = 0; LngY < Source.MbrLngYDim; ++LngY) {
        const std::span<const double> VecRow = Source.Row(LngY);
        std::transform(VecRow.begin(), VecRow.end(), OtherRow(LngY).begin(),
                       Result.Row(LngY).begin(), Rule);
    }
}

/// A map on the source's grid that holds `Rule(DblValue, DblOther)` of the cells of equal index.
template <class TRule>
std::unique_ptr<TMap> CombineByIndex(const TMap& Source, const TMap& Other, TRule Rule) {
    auto PtrResult = MakeOnGrid(Source);
    const auto OtherRow = [&](std::int32_t LngY) { return Other.Row(LngY); };
    CombineRows(*PtrResult, Source, OtherRow, Rule);
    return PtrResult;
}

/// A map on the grid of another that holds `Rule(LngX, LngY)`.
template <class TRule>
std::unique_ptr<TMap> GenerateCells(const TMap& Grid, TRule Rule) {
    auto PtrResult = MakeOnGrid(Grid);
    for (std::int32_t LngY = 0; LngY < Grid.MbrLngYDim; ++LngY) {
        for (std::int32_t LngX = 0; double& DblCell : PtrResult->Row(LngY)) {
            DblCell = Rule(LngX++, LngY);
        }
    }
    return PtrResult;
}

/// Calls `Visit(LngX, LngY, DblValue)` along each row in turn.
template <class TVisit>
void VisitByRow(const TMap& Grid, TVisit Visit) {
    for (std::int32_t LngY = 0; LngY < Grid.MbrLngYDim; ++LngY) {
        for (std::int32_t LngX = 0; const double DblValue : Grid.Row(LngY)) {
            Visit(LngX++, LngY, DblValue);
        }
    }
}

/// The same down each column in turn. This goes against the storage, so it is for operations whose
/// result shows the order.
template <class TVisit>
void VisitByColumn(const TMap& Grid, TVisit Visit) {
    for (std::int32_t LngX = 0; LngX < Grid.MbrLngXDim; ++LngX) {
        for (std::int32_t LngY = 0; LngY < Grid.MbrLngYDim; ++LngY) {
            Visit(LngX, LngY, Grid.GetPointVal(LngX, LngY));
        }
    }
}
