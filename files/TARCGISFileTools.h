#pragma once

#include "model/TMap.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

/// ESRI ASCII grid files: the tags `ncols`, `nrows`, `xllcorner`, `yllcorner`, `cellsize` and
/// `NODATA_value` (or `nodata_value`) in this order, each with its number, then the cells from the
/// northern row to the southern.
class TARCGISFileTools {
public:
    /// Reads up to the end of the last cell, taking line breaks for blanks. Corners and cell size
    /// are taken on trust; memory is spent only on cells that have been read.
    static std::unique_ptr<TMap> LoadARCGISFile(std::istream& Stream);
    static std::unique_ptr<TMap> LoadARCGISFile(const std::string& StgFileName);

    /// Writes in the stream's number format, the northern row first whichever way the map runs. In
    /// the default format, corners and cell size get the digits that it takes to keep the map
    /// within two millionths of a cell of its place: each may move it by one.
    static void WriteARCGISFile(const TMap* PtrMap, std::ostream& Stream);
    /// Throws when the file could not be written in full; what was written stays.
    static void WriteARCGISFile(const TMap* PtrMap, const std::string& StgFileName);

    // Both work in list order and stop at the first failure.
    static std::vector<std::unique_ptr<TMap>>
    LoadFileList(const std::vector<std::string>& VecFileNames);
    static void WriteFileList(const std::vector<const TMap*>& VecMaps,
                              const std::vector<std::string>& VecFileNames);
};
