#pragma once

// Small maps and axes for the tests, and a way to check a failure by its text.

#include "model/TAxisTools.h"
#include "model/TMapTools.h"

#include <gtest/gtest.h>

#include <limits>

using TValues = std::vector<double>;
using TRows = std::vector<TValues>;

inline constexpr double DblNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double DblInfinity = std::numeric_limits<double>::infinity();

/// Where a map's first edges lie, and what else there is to say about it.
struct TLayout {
    double X = 0.0;
    double Y = 0.0;
    double Size = 1.0;
    double NoData = -9999.0;
    bool Ascending = false;
};

inline std::unique_ptr<TMap> MakeMap(const TRows& VecRows, const TLayout& Layout = {}) {
    auto PtrMap = std::make_unique<TMap>(Layout.Size);
    PtrMap->MbrDblNoDataValue = Layout.NoData;
    for (const TValues& VecRow : VecRows) {
        PtrMap->AddRow(VecRow);
    }
    const auto MakeEdges = [&](char ChrSelector, double DblStep, std::int32_t LngCells) {
        return TAxisTools::MakeAxis(Layout.Size, {Layout.X, Layout.Y}, ChrSelector, DblStep,
                                    LngCells + 1);
    };
    PtrMap->SetXAxisInterval(MakeEdges('X', Layout.Size, PtrMap->MbrLngXDim).get());
    PtrMap->SetYAxisInterval(
        MakeEdges('Y', Layout.Ascending ? Layout.Size : -Layout.Size, PtrMap->MbrLngYDim).get());
    return PtrMap;
}

/// An axis whose points have these ordinates, and 7 for the other one.
inline std::unique_ptr<TAxis> MakeAxis(char ChrSelector, const TValues& VecOrdinates,
                                       double DblResolution = 1.0) {
    auto PtrAxis = std::make_unique<TAxis>(DblResolution);
    for (const double DblOrdinate : VecOrdinates) {
        PtrAxis->AddPoint(ChrSelector == 'X' ? std::make_unique<TPoint>(DblOrdinate, 7)
                                             : std::make_unique<TPoint>(7, DblOrdinate));
    }
    return PtrAxis;
}

inline TValues Ordinates(const std::unique_ptr<TAxis>& PtrAxis, char ChrSelector) {
    TValues VecOrdinates;
    for (const auto& PtrPoint : PtrAxis->MbrVecPoints) {
        VecOrdinates.push_back(PtrPoint->GetOrdinate(ChrSelector));
    }
    return VecOrdinates;
}

inline TValues XEdges(const std::unique_ptr<TMap>& PtrMap) {
    return Ordinates(PtrMap->MbrPtrXAxisInterval, 'X');
}

inline TValues YEdges(const std::unique_ptr<TMap>& PtrMap) {
    return Ordinates(PtrMap->MbrPtrYAxisInterval, 'Y');
}

inline TValues Fields(const TMapPoint& Point) {
    return {Point.MbrDblX, Point.MbrDblY, Point.MbrDblValue};
}

/// The message that a call throws.
template <class TCall>
std::string FailureOf(TCall Call) {
    try {
        Call();
    } catch (const char* StgMessage) {
        return StgMessage;
    } catch (const std::string& StgMessage) {
        return StgMessage;
    }
    return "no failure";
}

#define EXPECT_FAILS(Statement, StgMessage) EXPECT_EQ(FailureOf([&] { Statement; }), StgMessage)
