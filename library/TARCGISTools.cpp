#include "library/TARCGISTools.h"

#include "files/TARCGISFileTools.h"
#include "files/TVORLANFileTools.h"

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
