#pragma once

// The loops over cells that the map operations share, so that each operation reads as its rule.

#include "model/TMap.h"

/// Calls `Visit(LngX, LngY, DblValue)` down each column in turn. This goes against the storage, so
/// it is for operations whose result shows the order.
template <class TVisit>
void VisitByColumn(const TMap& Grid, TVisit Visit) {
    for (std::int32_t LngX = 0; LngX < Grid.MbrLngXDim; ++LngX) {
        for (std::int32_t LngY = 0; LngY < Grid.MbrLngYDim; ++LngY) {
            Visit(LngX, LngY, Grid.GetPointVal(LngX, LngY));
        }
    }
}
