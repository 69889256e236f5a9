#pragma once

#include "tests/support/Host.h"

#include <sstream>

// Too long for a string to hold without allocating.
inline const char* const StgNew = "a name of many characters";
inline const char* const StgOther = "another name of many characters";

using TTexts = std::vector<const char*>;

struct TCall {
    const char* StgExport;
    TTexts VecTexts;
    void (*Run)(const TTexts& T);
};

/// One call of each export that can record a failure. Each succeeds after `THost::SetUp` and the
/// calls before it, provided that the two names above are free.
inline const std::vector<TCall> VecEveryCall = {
    {"brvLoadARCGISFile", {StgNew, "a.asc"}, [](auto& T) { brvLoadARCGISFile(T[0], T[1]); }},
    {"brvLoadVORLANFile", {StgNew, "v.txt"}, [](auto& T) { brvLoadVORLANFile(T[0], T[1]); }},
    {"brvWriteARCGISFile",
     {"A", "a file with a long name.asc"},
     [](auto& T) { brvWriteARCGISFile(T[0], T[1]); }},
    {"brvSetMetadata",
     {"A", "metadata of many characters"},
     [](auto& T) { brvSetMetadata(T[0], T[1]); }},
    {"brvGetMetadata", {"A"}, [](auto& T) { brvGetMetadata(T[0]); }},
    {"brvGetXDimension", {"A"}, [](auto& T) { brvGetXDimension(T[0]); }},
    {"brvGetYDimension", {"A"}, [](auto& T) { brvGetYDimension(T[0]); }},
    {"brvGetResolution", {"A"}, [](auto& T) { brvGetResolution(T[0]); }},
    {"brvGetValueIndices", {"A"}, [](auto& T) { brvGetValueIndices(T[0], 0, 0); }},
    {"brvGetValueCoords", {"A"}, [](auto& T) { brvGetValueCoords(T[0], 10, 40); }},
    {"brvAdd", {"A", "V", StgNew}, [](auto& T) { brvAdd(T[0], T[1], T[2]); }},
    {"brvSubtract", {"A", "V", StgNew}, [](auto& T) { brvSubtract(T[0], T[1], T[2]); }},
    {"brvMultiply", {"A", "V", StgNew}, [](auto& T) { brvMultiply(T[0], T[1], T[2]); }},
    {"brvDivide", {"A", "V", StgNew}, [](auto& T) { brvDivide(T[0], T[1], T[2]); }},
    {"brvScalarMultiply", {"A", StgNew}, [](auto& T) { brvScalarMultiply(T[0], T[1], 2); }},
    {"brvScalarDivide", {"A", StgNew}, [](auto& T) { brvScalarDivide(T[0], T[1], 2); }},
    {"brvRoundContents", {"A", StgNew}, [](auto& T) { brvRoundContents(T[0], T[1]); }},
    {"brvBilinearInterpolation",
     {"V", StgNew},
     [](auto& T) { brvBilinearInterpolation(T[0], T[1], 0.5); }},
    {"brvSubdivide", {"A", StgNew}, [](auto& T) { brvSubdivide(T[0], T[1], 2); }},
    {"brvIntersection",
     {"A", "V", StgNew, StgOther},
     [](auto& T) { brvIntersection(T[0], T[1], T[2], T[3]); }},
    {"brvMask", {"A", "V", StgNew}, [](auto& T) { brvMask(T[0], T[1], T[2], 30, 0); }},
    {"brvExtract", {"A", StgNew}, [](auto& T) { brvExtract(T[0], T[1], 10, 41, 11, 40); }},
    {"brvRenameMap", {"V", StgNew}, [](auto& T) { brvRenameMap(T[0], T[1]); }},
    {"brvDeleteMap", {"A"}, [](auto& T) { brvDeleteMap(T[0]); }},
};

/// All that those calls can change in the registry.
inline std::string DescribeRegistry() {
    std::ostringstream Text;
    for (const char* StgMapName : {"A", "V", StgNew, StgOther}) {
        if (brvMapExists(StgMapName) == 1) {
            Text << StgMapName << ": " << testing::PrintToString(Cells(StgMapName))
                 << brvGetMetadata(StgMapName) << '\n';
        }
    }
    return Text.str();
}

inline void FreeTheNewNames() {
    brvDeleteMap(StgNew);
    brvDeleteMap(StgOther);
    brvLastError();
}
