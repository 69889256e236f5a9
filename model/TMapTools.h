#pragma once

#include "model/TMap.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <vector>

/// Every algorithm on maps. The definitions are in the folder of this name, one topic to a file.
///
/// Maps that are passed in must have their axes. A new map has no metadata, and its edges are
/// derived from its centres, so it can't be made on a grid without cells; `Subdivide` alone builds
/// edges. A cell is missing when it equals its own map's no-data value. Comparisons are exact.
class TMapTools {
public:
    using TMaps = std::vector<const TMap*>;
    using TNewMaps = std::vector<std::unique_ptr<TMap>>;
    using TFirstCells = std::map<double, std::unique_ptr<TMapPoint>>;
    using TKeyedPoints = std::map<double, const TMapPoint*>;

    // ---- Arithmetic. The result has the grid and the no-data value of one operand, and is missing
    // wherever an operand is. A zero divisor gives an infinity or NaN.

    /// On the grid of the finer map, or of the first one where neither is. The other map is read at
    /// the centre of each cell; throws when it doesn't cover them all.
    static std::unique_ptr<TMap> Add(const TMap* PtrFirst, const TMap* PtrSecond);
    static std::unique_ptr<TMap> Multiply(const TMap* PtrFirst, const TMap* PtrSecond);

    /// The same on the dividend's grid. Throws when the divisor is finer.
    static std::unique_ptr<TMap> Divide(const TMap* PtrDividend, const TMap* PtrDivisor);

    /// On the first map's grid. Pairs the cells by index, wherever they lie, and throws when the
    /// dimensions differ.
    static std::unique_ptr<TMap> Subtract(const TMap* PtrFirst, const TMap* PtrSecond);

    static std::unique_ptr<TMap> Multiply(const TMap* PtrSource, double DblFactor);
    static std::unique_ptr<TMap> Divide(const TMap* PtrSource, double DblDivisor);

    /// To the nearest integer, halves upward: 2.5 gives 3 and -2.5 gives -2. Never gives -0.
    static std::unique_ptr<TMap> RoundContents(const TMap* PtrSource);

    // ---- Resampling

    /// The value at (X, Y), where Qij is the one at (Xi, Yj). Extrapolates outside the corners.
    static double BilinearInterpolate(double DblQ11, double DblQ21, double DblQ12, double DblQ22,
                                      double DblX, double DblX1, double DblX2, double DblY,
                                      double DblY1, double DblY2);

    /// The same, stored in the target. X1 and Y1 come from Q11, X2 from Q21 and Y2 from Q12.
    static void BilinearInterpolate(const TMapPoint* PtrQ11, const TMapPoint* PtrQ21,
                                    const TMapPoint* PtrQ12, const TMapPoint* PtrQ22,
                                    TMapPoint* PtrTarget);

    /// The grid of `Downscale`, with the source's no-data value, filled from samples that lie a new
    /// cell apart and at least a source cell inside its border. The cells that no sample reaches
    /// are missing, and so is a sample that gives weight to a missing cell. Throws for a grid that
    /// is wide enough for a row of samples but too short for it.
    static std::unique_ptr<TMap> BilinearInterpolate(const TMap* PtrSource,
                                                     double DblNewResolution);

    /// A map full of -9999 with as many cells of the new size as fit into the source, from its NW
    /// corner on. Throws when the size is not above 0, or none or too many fit.
    static std::unique_ptr<TMap> Downscale(const TMap* PtrSource, double DblNewResolution);

    /// Splits each cell into `IntParts` by `IntParts` cells of its value, and keeps the no-data
    /// value. Throws for fewer than 1 part or too many cells.
    static std::unique_ptr<TMap> Subdivide(const TMap* PtrSource, int IntParts);

    // ---- Sub-grids. A block of cells includes its four edges, and its north row is the one with
    // the smaller index whichever way the map runs.

    /// The block from the cell of one point to that of another, with the source's no-data value.
    /// Throws when a point is outside.
    static std::unique_ptr<TMap> Extract(const TMap* PtrSource, const TPoint* PtrFirst,
                                         const TPoint* PtrSecond);

    /// Cuts both maps to the ground that they share, passing over cells that reach into it by less
    /// than half the finer cell. Throws when it is less than one such cell across, and sets both
    /// pieces or neither.
    static void Intersection(const TMap* PtrFirst, const TMap* PtrSecond,
                             std::unique_ptr<TMap>& PtrFirstPiece,
                             std::unique_ptr<TMap>& PtrSecondPiece);

    /// Stores each cell of a map in the destination's cell under its centre; the last one stored
    /// stays, and a missing cell stays missing. Throws, before it writes, when the map reaches
    /// beyond the destination.
    static void Insert(TMap* PtrDestination, const TMap* PtrInsert);

    /// Throws, before it writes, when the edges are crossed or outside.
    static void FillBlock(TMap* PtrMap, double DblValue, std::int32_t LngNorth,
                          std::int32_t LngSouth, std::int32_t LngWest, std::int32_t LngEast);

    /// The smallest block around all cells of a value; four zeros when there is none.
    static void FindPatchExtent(const TMap* PtrMap, double DblValue, std::int32_t& LngNorth,
                                std::int32_t& LngSouth, std::int32_t& LngWest,
                                std::int32_t& LngEast);

    /// Widens a block by so many cells on each side, as far as the map goes.
    static void BufferIndices(const TMap* PtrMap, std::int32_t LngBuffer, std::int32_t& LngNorth,
                              std::int32_t& LngSouth, std::int32_t& LngWest, std::int32_t& LngEast);

    // ---- Transforms. The result is on the source's grid and has the no-data value -9999. The
    // tests treat a missing cell like any other.

    /// Keeps the values from the threshold up, and makes the others 0.
    static std::unique_ptr<TMap> Threshold(const TMap* PtrSource, double DblThreshold);
    static TNewMaps Threshold(const TMaps& VecMaps, double DblThreshold);

    /// Replaces the values from the threshold up, and keeps the others.
    static std::unique_ptr<TMap> ThresholdReplace(const TMap* PtrSource, double DblThreshold,
                                                  double DblReplacement);

    /// Looks each value up in a table. One that isn't there, as NaN never is, takes the default.
    static std::unique_ptr<TMap> ReplaceValue(const TMap* PtrSource,
                                              const std::map<double, double>& MapReplacements,
                                              double DblDefault);

    /// The new value where the mask holds the mask value, and elsewhere the source's, a missing
    /// cell staying missing. Pairs the cells by index, and throws when the dimensions differ.
    static std::unique_ptr<TMap> Mask(const TMap* PtrSource, const TMap* PtrMask,
                                      double DblMaskValue, double DblNewValue);

    // ---- Statistics over lists of maps. They pair cells by index and throw when the dimensions
    // differ. A result is on the first map's grid and has the no-data value -9999.

    // Missing wherever one of the maps is. Both throw for fewer than two maps.
    static std::unique_ptr<TMap> Sum(const TMaps& VecMaps);
    static std::unique_ptr<TMap> Average(const TMaps& VecMaps);

    /// How many of the maps have data in each cell. Throws for no maps.
    static std::unique_ptr<TMap> DataCounts(const TMaps& VecMaps);

    /// The `Average` of each run of `IntWindow` consecutive maps.
    static TNewMaps MovingAverage(const TMaps& VecMaps, int IntWindow);

    /// For each run of `IntWindow` + 1 consecutive maps, the least-squares slope of each cell
    /// against the map's number, leaving missing values out. A zero in the run's first map makes
    /// the cell missing, one in its last map counts, and one between gives way to a nonzero
    /// neighbour. Throws for a window below 1 or above the number of maps.
    static TNewMaps ValueGradients(const TMaps& VecMaps, int IntWindow);

    /// One cell of the maps from start to end, both included. Throws unless the start is below the
    /// end, and both maps and the cell exist.
    static std::vector<double> GetValuesVector(const TMaps& VecMaps, std::int32_t LngX,
                                               std::int32_t LngY, int IntStart, int IntEnd);

    /// Among a cell and the eight around it, the first value other than 0 in the last column that
    /// has one; else 0. Throws when the cell is outside.
    static double FindNonzeroNeighbourVal(const TMap* PtrMap, std::int32_t LngX, std::int32_t LngY);

    // ---- Inventories. They scan down each column in turn, and take the no-data value for a value
    // like any other. 0 and -0 are one key, and NaN is never a key.

    /// The number of cells of each value, or of one value.
    static std::map<double, std::int32_t> CountValues(const TMap* PtrMap);
    static std::int32_t CountValues(const TMap* PtrMap, double DblValue);

    /// The centre of the first cell of each value that isn't excluded. Missing cells at the very
    /// start of the scan are passed over.
    static TFirstCells GetFirstValues(const TMap* PtrMap, const std::vector<double>& VecExcluded);
    static std::vector<TFirstCells> GetFirstValues(const TMaps& VecMaps,
                                                   const std::vector<double>& VecExcluded);

    /// The map's value at each point, under the point's key. Throws for a point outside.
    static std::map<double, double> FetchMapValues(const TMap* PtrMap,
                                                   const TKeyedPoints& MapPoints);
    /// The same for each map and the table at its position. Throws when there are too few tables.
    static std::vector<std::map<double, double>>
    FetchMapValues(const TMaps& VecMaps, const std::vector<TKeyedPoints>& VecPointMaps);

    /// The map's values in each zone that isn't excluded. Pairs the cells by index, and throws when
    /// the dimensions differ.
    static std::map<double, std::vector<double>>
    GetValuesOverlay(const TMap* PtrMap, const TMap* PtrZones,
                     const std::vector<double>& VecExcluded);

    // ---- Writers. Both use the stream's own number format, flush each line and leave the state of
    // the stream to the caller.

    /// One line for each row, in storage order, with the separator behind every value.
    static void WriteFlatFile(const TMap* PtrMap, std::ostream& Stream, char ChrSeparator);

    /// One line "x,y,value" for the centre of each cell, down each column in turn.
    static void WriteCSVFile(const TMap* PtrMap, std::ostream& Stream);
};
