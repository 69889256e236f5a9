#pragma once

#include "model/TMap.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

/// The registry: it owns maps under names, and has one operation for each export that works on
/// them. `brvTools.h` says what each does.
///
/// An operation first checks that the names it reads are registered, then that the names it writes
/// are free, each in the order of its parameters. It stores a new map last, so that a failure
/// changes nothing.
class TARCGISTools {
public:
    bool MapExists(const std::string& StgMapName) const;
    void DeleteMap(const std::string& StgMapName);
    void RenameMap(const std::string& StgMapName, std::string StgNewName);

    void LoadARCGISFile(const std::string& StgMapName, const std::string& StgFileName);
    void LoadVORLANFile(const std::string& StgMapName, const std::string& StgFileName);
    void WriteARCGISFile(const std::string& StgMapName, const std::string& StgFileName) const;

    std::int32_t GetXDimension(const std::string& StgMapName) const;
    std::int32_t GetYDimension(const std::string& StgMapName) const;
    double GetResolution(const std::string& StgMapName) const;
    std::string GetMetadata(const std::string& StgMapName) const;
    void SetMetadata(const std::string& StgMapName, std::string StgMetadata);
    double GetValue(const std::string& StgMapName, std::int32_t LngX, std::int32_t LngY) const;
    double GetValue(const std::string& StgMapName, double DblX, double DblY) const;

    void Add(const std::string& StgSourceMap1, const std::string& StgSourceMap2,
             const std::string& StgDestinationMap);
    void Subtract(const std::string& StgSourceMap1, const std::string& StgSourceMap2,
                  const std::string& StgDestinationMap);
    void Multiply(const std::string& StgSourceMap1, const std::string& StgSourceMap2,
                  const std::string& StgDestinationMap);
    void Divide(const std::string& StgSourceMap1, const std::string& StgSourceMap2,
                const std::string& StgDestinationMap);
    void Multiply(const std::string& StgSourceMap, const std::string& StgDestinationMap,
                  double DblFactor);
    void Divide(const std::string& StgSourceMap, const std::string& StgDestinationMap,
                double DblDivisor);
    void RoundContents(const std::string& StgSourceMap, const std::string& StgDestinationMap);

    void BilinearInterpolation(const std::string& StgSourceMap,
                               const std::string& StgDestinationMap, double DblNewResolution);
    void Subdivide(const std::string& StgSourceMap, const std::string& StgDestinationMap,
                   int IntParts);
    void Intersection(const std::string& StgSourceMap1, const std::string& StgSourceMap2,
                      const std::string& StgDestinationMap1, const std::string& StgDestinationMap2);
    void Mask(const std::string& StgSourceMap, const std::string& StgMaskMap,
              const std::string& StgDestinationMap, double DblMaskValue, double DblNewValue);
    void Extract(const std::string& StgSourceMap, const std::string& StgDestinationMap,
                 double DblNWX, double DblNWY, double DblSEX, double DblSEY);

private:
    /// The map of that name. Throws the message when there is none.
    TMap* Find(const std::string& StgMapName, const char* StgMessage) const;

    /// Throws the message when the name is registered.
    void RequireFree(const std::string& StgMapName, const char* StgMessage) const;

    std::map<std::string, std::unique_ptr<TMap>> MbrMapMaps;
};
