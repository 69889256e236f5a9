#pragma once

#include "model/TAxis.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

/// A rectangular grid of square cells on the ground.
///
/// A cell is addressed by its column `LngX` and its row `LngY`, counted from 0, or by a point
/// inside it. Column 0 is the western one; the rows run either way. Until its axes are set, a map
/// knows no coordinates and can only be addressed by indices. A failure leaves the map as it was.
class TMap {
public:
    static constexpr double DblDefaultNoData = -9999.0;

    /// A map without cells or axes, to be filled with `AddRow`.
    explicit TMap(double DblResolution);

    /// A map full of no-data, without axes.
    TMap(double DblResolution, std::int32_t LngXDim, std::int32_t LngYDim);

    /// A map full of no-data around copies of two centre axes, which must agree in cell size.
    TMap(const TAxis* PtrXAxis, const TAxis* PtrYAxis);

    /// Throws unless a map may have these dimensions: none negative, at most 2,147,483,647 cells,
    /// and at most 1,000,000 rows or columns where there are no cells. Takes doubles so that a
    /// computed dimension can be tested before it is narrowed.
    static void CheckDimensions(double DblXDim, double DblYDim);

    void InitValues(double DblValue);

    /// Appends a row. The first one that has cells sets the width, and pads the empty rows before
    /// it with no-data; from then on a row of any other length is refused.
    void AddRow(std::vector<double> VecRow);

    /// A copy of a row. Throws when the index is outside.
    std::vector<double> GetRow(std::int32_t LngY) const;

    /// A row in place, unchecked: the way in for a loop over many cells.
    std::span<double> Row(std::int32_t LngY) {
        return MbrVecValues[static_cast<std::size_t>(LngY)];
    }
    std::span<const double> Row(std::int32_t LngY) const {
        return MbrVecValues[static_cast<std::size_t>(LngY)];
    }

    /// Stores a value. The cell must exist.
    void SetPoint(std::int32_t LngX, std::int32_t LngY, double DblValue);

    // By indices. Each throws when the column, or else the row, is outside.
    double GetPointVal(std::int32_t LngX, std::int32_t LngY) const;
    /// The centre of a cell.
    std::unique_ptr<TPoint> GetCoordinates(std::int32_t LngX, std::int32_t LngY) const;
    /// The centre of a cell, with its value.
    std::unique_ptr<TMapPoint> GetPoint(std::int32_t LngX, std::int32_t LngY) const;

    // By coordinates. A border between cells belongs to the eastern or northern one, and all four
    // borders of the map are inside it. Each throws for a point outside.
    /// The column ('X') or the row that holds an ordinate.
    std::int32_t GetIndex(double DblOrdinate, char ChrSelector) const;
    void SetPoint(const TPoint* PtrPoint, double DblValue);
    double GetPointVal(const TPoint* PtrPoint) const;
    std::vector<double> GetPointValues(const std::vector<const TPoint*>& VecPoints) const;
    /// The point itself, with the value of its cell.
    std::unique_ptr<TMapPoint> GetPoint(const TPoint* PtrPoint) const;

    /// Where the first X and Y edges meet, and where the last ones do. The names are true of a map
    /// whose Y edges descend.
    TPoint GetNWCorner() const;
    TPoint GetSECorner() const;

    /// Whether the last Y edge lies below the first, which makes row 0 the northern one.
    bool YEdgesDescend() const;

    // Each setter copies the centres or the edges that it is given and derives the other axis of
    // that direction. It throws when the length doesn't suit the dimension, and for no centres.
    void SetXAxis(const TAxis* PtrAxis);
    void SetYAxis(const TAxis* PtrAxis);
    void SetXAxisInterval(const TAxis* PtrAxis);
    void SetYAxisInterval(const TAxis* PtrAxis);

    double MbrDblResolution = 0.0;                 ///< The cell size.
    std::int32_t MbrLngXDim = 0;                   ///< The number of columns.
    std::int32_t MbrLngYDim = 0;                   ///< The number of rows.
    std::vector<std::vector<double>> MbrVecValues; ///< By row, then column; every row is full.
    std::unique_ptr<TAxis> MbrPtrXAxis;            ///< The centres of the columns.
    std::unique_ptr<TAxis> MbrPtrYAxis;            ///< The centres of the rows.
    std::unique_ptr<TAxis> MbrPtrXAxisInterval;    ///< The edges of the columns.
    std::unique_ptr<TAxis> MbrPtrYAxisInterval;    ///< The edges of the rows.
    std::string MbrStgMetadata;
    double MbrDblNoDataValue = DblDefaultNoData; ///< Marks a missing cell, by exact equality.

private:
    void Init(double DblResolution, std::int32_t LngXDim, std::int32_t LngYDim,
              double DblNoDataValue);
    void StoreXAxes(std::unique_ptr<TAxis> PtrCentres, std::unique_ptr<TAxis> PtrEdges);
    void StoreYAxes(std::unique_ptr<TAxis> PtrCentres, std::unique_ptr<TAxis> PtrEdges);
    double ValueAt(const TPoint* PtrPoint, const char* StgXMessage, const char* StgYMessage) const;
};
