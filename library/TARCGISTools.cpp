#include "library/TARCGISTools.h"

#include "files/TARCGISFileTools.h"
#include "files/TVORLANFileTools.h"
#include "model/TMapTools.h"

#include <utility>

TMap* TARCGISTools::Find(const std::string& StgMapName, const char* StgMessage) const {
    const auto PtrEntry = MbrMapMaps.find(StgMapName);
    if (PtrEntry == MbrMapMaps.end()) {
        throw StgMessage;
    }
    return PtrEntry->second.get();
}

void TARCGISTools::RequireFree(const std::string& StgMapName, const char* StgMessage) const {
    if (MapExists(StgMapName)) {
        throw StgMessage;
    }
}

bool TARCGISTools::MapExists(const std::string& StgMapName) const {
    return MbrMapMaps.contains(StgMapName);
}

void TARCGISTools::DeleteMap(const std::string& StgMapName) {
    Find(StgMapName, "Map does not exist in TARCGISTools::DeleteMap");
    MbrMapMaps.erase(StgMapName);
}

void TARCGISTools::RenameMap(const std::string& StgMapName, std::string StgNewName) {
    Find(StgMapName, "Map does not exist in TARCGISTools::RenameMap");
    RequireFree(StgNewName, "Map already exists in TARCGISTools::RenameMap");
    auto Entry = MbrMapMaps.extract(StgMapName);
    Entry.key() = std::move(StgNewName);
    MbrMapMaps.insert(std::move(Entry));
}

void TARCGISTools::LoadARCGISFile(const std::string& StgMapName, const std::string& StgFileName) {
    RequireFree(StgMapName, "Map already exists in TARCGISTools::LoadARCGISFile");
    MbrMapMaps.emplace(StgMapName, TARCGISFileTools::LoadARCGISFile(StgFileName));
}

void TARCGISTools::LoadVORLANFile(const std::string& StgMapName, const std::string& StgFileName) {
    RequireFree(StgMapName, "Map already exists in TARCGISTools::LoadVORLANFile");
    auto PtrMap = TVORLANFileTools::LoadVORLANFile(StgFileName);
    if (PtrMap->MbrLngXDim == 0 || PtrMap->MbrLngYDim == 0) {
        throw "Empty map loaded in TARCGISTools::LoadVORLANFile";
    }
    MbrMapMaps.emplace(StgMapName, std::move(PtrMap));
}

void TARCGISTools::WriteARCGISFile(const std::string& StgMapName,
                                   const std::string& StgFileName) const {
    TARCGISFileTools::WriteARCGISFile(
        Find(StgMapName, "Map does not exist in TARCGISTools::WriteARCGISFile"), StgFileName);
}

std::int32_t TARCGISTools::GetXDimension(const std::string& StgMapName) const {
    return Find(StgMapName, "Map does not exist in TARCGISTools::GetXDimension")->MbrLngXDim;
}

std::int32_t TARCGISTools::GetYDimension(const std::string& StgMapName) const {
    return Find(StgMapName, "Map does not exist in TARCGISTools::GetYDimension")->MbrLngYDim;
}

double TARCGISTools::GetResolution(const std::string& StgMapName) const {
    return Find(StgMapName, "Map does not exist in TARCGISTools::GetResolution")->MbrDblResolution;
}

std::string TARCGISTools::GetMetadata(const std::string& StgMapName) const {
    return Find(StgMapName, "Map does not exist in TARCGISTools::GetMetadata")->MbrStgMetadata;
}

void TARCGISTools::SetMetadata(const std::string& StgMapName, std::string StgMetadata) {
    TMap* PtrMap = Find(
        StgMapName, "Map does not exist in TARCGISTools::SetMetadata in TARCGISTools::SetMetadata");
    PtrMap->MbrStgMetadata = std::move(StgMetadata);
}

double TARCGISTools::GetValue(const std::string& StgMapName, std::int32_t LngX,
                              std::int32_t LngY) const {
    return Find(StgMapName, "Source map does not exist in TARCGISTools::GetValue")
        ->GetPointVal(LngX, LngY);
}

double TARCGISTools::GetValue(const std::string& StgMapName, double DblX, double DblY) const {
    const TPoint Point(DblX, DblY);
    return Find(StgMapName, "Source map does not exist in TARCGISTools::GetValue")
        ->GetPointVal(&Point);
}

void TARCGISTools::Add(const std::string& StgSourceMap1, const std::string& StgSourceMap2,
                       const std::string& StgDestinationMap) {
    const TMap* PtrMap1 = Find(StgSourceMap1, "Source map 1 does not exist in TARCGISTools::Add");
    const TMap* PtrMap2 = Find(StgSourceMap2, "Source map 2 does not exist in TARCGISTools::Add");
    RequireFree(StgDestinationMap, "Destination map already exists in TARCGISTools::Add");
    MbrMapMaps.emplace(StgDestinationMap, TMapTools::Add(PtrMap1, PtrMap2));
}

void TARCGISTools::Subtract(const std::string& StgSourceMap1, const std::string& StgSourceMap2,
                            const std::string& StgDestinationMap) {
    const TMap* PtrMap1 =
        Find(StgSourceMap1, "Source map 1 does not exist in TARCGISTools::Subtract");
    const TMap* PtrMap2 =
        Find(StgSourceMap2, "Source map 2 does not exist in TARCGISTools::Subtract");
    RequireFree(StgDestinationMap,
                "Destination map difference already exists in TARCGISTools::Subtract");
    MbrMapMaps.emplace(StgDestinationMap, TMapTools::Subtract(PtrMap1, PtrMap2));
}

void TARCGISTools::Multiply(const std::string& StgSourceMap1, const std::string& StgSourceMap2,
                            const std::string& StgDestinationMap) {
    const TMap* PtrMap1 =
        Find(StgSourceMap1, "Source map 1 does not exist in TARCGISTools::Multiply");
    const TMap* PtrMap2 =
        Find(StgSourceMap2, "Source map 2 does not exist in TARCGISTools::Multiply");
    RequireFree(StgDestinationMap,
                "Destination map product already exists in TARCGISTools::Multiply");
    MbrMapMaps.emplace(StgDestinationMap, TMapTools::Multiply(PtrMap1, PtrMap2));
}

void TARCGISTools::Divide(const std::string& StgSourceMap1, const std::string& StgSourceMap2,
                          const std::string& StgDestinationMap) {
    const TMap* PtrMap1 =
        Find(StgSourceMap1, "Source map 1 does not exist in TARCGISTools::Divide");
    const TMap* PtrMap2 =
        Find(StgSourceMap2, "Source map 2 does not exist in TARCGISTools::Divide");
    RequireFree(StgDestinationMap,
                "Destination map quotient already exists in TARCGISTools::Divide");
    MbrMapMaps.emplace(StgDestinationMap, TMapTools::Divide(PtrMap1, PtrMap2));
}

void TARCGISTools::Multiply(const std::string& StgSourceMap, const std::string& StgDestinationMap,
                            double DblFactor) {
    const TMap* PtrMap = Find(StgSourceMap, "Source map does not exist in TARCGISTools::Multiply");
    RequireFree(StgDestinationMap, "Destination map already exists in TARCGISTools::Multiply");
    MbrMapMaps.emplace(StgDestinationMap, TMapTools::Multiply(PtrMap, DblFactor));
}

void TARCGISTools::Divide(const std::string& StgSourceMap, const std::string& StgDestinationMap,
                          double DblDivisor) {
    const TMap* PtrMap = Find(StgSourceMap, "Source map does not exist in TARCGISTools::Divide");
    RequireFree(StgDestinationMap, "Destination map already  exists in TARCGISTools::Divide");
    MbrMapMaps.emplace(StgDestinationMap, TMapTools::Divide(PtrMap, DblDivisor));
}

void TARCGISTools::RoundContents(const std::string& StgSourceMap,
                                 const std::string& StgDestinationMap) {
    const TMap* PtrMap =
        Find(StgSourceMap, "Source map does not exist in TARCGISTools::RoundContents");
    RequireFree(StgDestinationMap, "Destination map already exists in TARCGISTools::RoundContents");
    MbrMapMaps.emplace(StgDestinationMap, TMapTools::RoundContents(PtrMap));
}

void TARCGISTools::BilinearInterpolation(const std::string& StgSourceMap,
                                         const std::string& StgDestinationMap,
                                         double DblNewResolution) {
    const TMap* PtrMap =
        Find(StgSourceMap, "Source map does not exist in TARCGISTools:BilinearInterpolation");
    RequireFree(StgDestinationMap,
                "Destination map already exists in TARCGISTools::BilinearInterpolation");
    MbrMapMaps.emplace(StgDestinationMap, TMapTools::BilinearInterpolate(PtrMap, DblNewResolution));
}

void TARCGISTools::Subdivide(const std::string& StgSourceMap, const std::string& StgDestinationMap,
                             int IntParts) {
    const TMap* PtrMap = Find(StgSourceMap, "Source map does not exist in TARCGISTools::Subdivide");
    RequireFree(StgDestinationMap, "Destination map already exists in TARCGISTools::Subdivide");
    MbrMapMaps.emplace(StgDestinationMap, TMapTools::Subdivide(PtrMap, IntParts));
}

void TARCGISTools::Intersection(const std::string& StgSourceMap1, const std::string& StgSourceMap2,
                                const std::string& StgDestinationMap1,
                                const std::string& StgDestinationMap2) {
    const TMap* PtrMap1 =
        Find(StgSourceMap1, "Source map 1 does not exist in TARCGISTools::Intersection");
    const TMap* PtrMap2 =
        Find(StgSourceMap2, "Source map 2 does not exist in TARCGISTools::Intersection");
    RequireFree(StgDestinationMap1,
                "Destination map 1 already exists in TARCGISTools::Intersection");
    RequireFree(StgDestinationMap2,
                "Destination map 2 already exists in TARCGISTools::Intersection");
    if (StgDestinationMap1 == StgDestinationMap2) {
        throw "Destination maps have the same name in TARCGISTools::Intersection";
    }
    // The entries are made apart and then merged, which can't fail halfway.
    decltype(MbrMapMaps) MapPieces;
    TMapTools::Intersection(PtrMap1, PtrMap2, MapPieces[StgDestinationMap1],
                            MapPieces[StgDestinationMap2]);
    MbrMapMaps.merge(MapPieces);
}

void TARCGISTools::Mask(const std::string& StgSourceMap, const std::string& StgMaskMap,
                        const std::string& StgDestinationMap, double DblMaskValue,
                        double DblNewValue) {
    const TMap* PtrMap = Find(StgSourceMap, "Source map does not exist in TARCGISTools::Mask");
    const TMap* PtrMask = Find(StgMaskMap, "Mask map does not exist in TARCGISTools::Mask");
    RequireFree(StgDestinationMap, "Destination map exists in TARCGISTools::Mask");
    MbrMapMaps.emplace(StgDestinationMap,
                       TMapTools::Mask(PtrMap, PtrMask, DblMaskValue, DblNewValue));
}

void TARCGISTools::Extract(const std::string& StgSourceMap, const std::string& StgDestinationMap,
                           double DblNWX, double DblNWY, double DblSEX, double DblSEY) {
    const TMap* PtrMap = Find(StgSourceMap, "Source map does not exist in TARCGISTools::Extract");
    RequireFree(StgDestinationMap, "Destination map exists in TARCGISTools::Extract");
    if (DblNWX > DblSEX) {
        throw "NW-X value must be less than SE-X value";
    }
    if (DblSEY > DblNWY) {
        throw "NW-Y must be greater than SE-Y vale";
    }
    const TPoint NorthWest(DblNWX, DblNWY);
    const TPoint SouthEast(DblSEX, DblSEY);
    MbrMapMaps.emplace(StgDestinationMap, TMapTools::Extract(PtrMap, &NorthWest, &SouthEast));
}
