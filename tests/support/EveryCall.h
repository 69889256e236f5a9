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

#define CALL(Export, Texts, Arguments)                                                             \
    TCall {                                                                                        \
#Export, MakeTexts Texts, [](const TTexts& T) { Export Arguments; }                        \
    }

template <class... TText>
TTexts MakeTexts(TText... Texts) {
    return {Texts...};
}

/// One call of each export that can record a failure. Each succeeds after `THost::SetUp` and the
/// calls before it, provided that the two names above are free.
inline const std::vector<TCall> VecEveryCall = {
    CALL(brvLoadARCGISFile, (StgNew, "a.asc"), (T[0], T[1])),
    CALL(brvLoadVORLANFile, (StgNew, "v.txt"), (T[0], T[1])),
    CALL(brvWriteARCGISFile, ("A", "a file with a long name.asc"), (T[0], T[1])),
    CALL(brvSetMetadata, ("A", "metadata of many characters"), (T[0], T[1])),
    CALL(brvGetMetadata, ("A"), (T[0])),
    CALL(brvGetXDimension, ("A"), (T[0])),
    CALL(brvGetYDimension, ("A"), (T[0])),
    CALL(brvGetResolution, ("A"), (T[0])),
    CALL(brvGetValueIndices, ("A"), (T[0], 0, 0)),
    CALL(brvGetValueCoords, ("A"), (T[0], 10, 40)),
    CALL(brvAdd, ("A", "V", StgNew), (T[0], T[1], T[2])),
    CALL(brvSubtract, ("A", "V", StgNew), (T[0], T[1], T[2])),
    CALL(brvMultiply, ("A", "V", StgNew), (T[0], T[1], T[2])),
    CALL(brvDivide, ("A", "V", StgNew), (T[0], T[1], T[2])),
    CALL(brvScalarMultiply, ("A", StgNew), (T[0], T[1], 2)),
    CALL(brvScalarDivide, ("A", StgNew), (T[0], T[1], 2)),
    CALL(brvRoundContents, ("A", StgNew), (T[0], T[1])),
    CALL(brvBilinearInterpolation, ("V", StgNew), (T[0], T[1], 0.5)),
    CALL(brvSubdivide, ("A", StgNew), (T[0], T[1], 2)),
    CALL(brvIntersection, ("A", "V", StgNew, StgOther), (T[0], T[1], T[2], T[3])),
    CALL(brvMask, ("A", "V", StgNew), (T[0], T[1], T[2], 30, 0)),
    CALL(brvExtract, ("A", StgNew), (T[0], T[1], 10, 41, 11, 40)),
    CALL(brvRenameMap, ("V", StgNew), (T[0], T[1])),
    CALL(brvDeleteMap, ("A"), (T[0])),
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
