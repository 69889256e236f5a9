// Loads its input as a grid of either format and runs the exports on the map. Both readers ignore
// what follows the grid, so the calls and their numbers are taken from the end of the same bytes.

#include "brvTools.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <sys/mman.h>

namespace {

void Check(bool BlnHolds, const char* StgClaim) {
    if (!BlnHolds) {
        std::fprintf(stderr, "Not so: %s\n", StgClaim);
        std::abort();
    }
}

/// Takes the status of the last call.
bool Succeeded() {
    if (brvLastCmdSuccess() == 1) {
        return true;
    }
    const std::string StgMessage = brvLastError();
    Check(!StgMessage.empty() && StgMessage.find("brvToolsDLL") == std::string::npos,
          "a failure has a message of its own, and isn't for lack of memory");
    return false;
}

/// A file that lives in memory.
const char* ScratchFile() {
    static const std::string StgName = "/proc/self/fd/" + std::to_string(memfd_create("grid", 0));
    return StgName.c_str();
}

/// Whether a map of these dimensions is allowed, but too large to make thousands of times. Calls
/// beyond the library's limits still run: they must be refused.
bool IsLargeButLegal(double DblColumns, double DblRows) {
    const double DblLonger = std::max(DblColumns, DblRows);
    const double DblCells = DblColumns * DblRows;
    const bool BlnLegal = DblCells == 0 ? DblLonger <= 1e6 : DblCells <= INT32_MAX;
    return BlnLegal && (DblLonger > 500 || DblCells > 5000);
}

/// A header needs no cells behind it to make a long map that has none.
bool ClaimsLargeEmptyMap(const std::string& StgFile) {
    std::string StgTag;
    int IntColumns = 0;
    int IntRows = 0;
    std::istringstream(StgFile) >> StgTag >> IntColumns >> StgTag >> IntRows;
    return (IntColumns == 0 || IntRows == 0) && IsLargeButLegal(IntColumns, IntRows);
}

double TakeNumber(FuzzedDataProvider& Input) {
    using TLimits = std::numeric_limits<double>;
    switch (Input.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return Input.PickValueInArray({0.0, -0.0, -9999.0, TLimits::quiet_NaN(),
                                       TLimits::infinity(), -TLimits::infinity(), TLimits::max(),
                                       TLimits::lowest(), TLimits::denorm_min()});
    case 1:
        return std::bit_cast<double>(Input.ConsumeIntegral<std::uint64_t>());
    case 2:
        return Input.ConsumeIntegral<std::int8_t>() / 10.0;
    default:
        return brvGetResolution("map") * Input.ConsumeIntegral<std::int8_t>() / 8;
    }
}

std::int32_t TakeInteger(FuzzedDataProvider& Input) {
    return Input.ConsumeBool() ? Input.ConsumeIntegral<std::int32_t>()
                               : Input.ConsumeIntegralInRange(-1, 6);
}

/// Makes "new", and perhaps "piece", from "map" and "older". False when the call is passed over.
bool MakeNewMap(FuzzedDataProvider& Input) {
    const double DblColumns = brvGetXDimension("map");
    const double DblRows = brvGetYDimension("map");
    const char* StgFirst = Input.PickValueInArray({"map", "older"});
    const char* StgSecond = Input.PickValueInArray({"map", "older"});
    const double DblA = TakeNumber(Input);
    const double DblB = TakeNumber(Input);
    switch (Input.ConsumeIntegralInRange(0, 7)) {
    case 0:
        Input.PickValueInArray({brvAdd, brvSubtract, brvMultiply, brvDivide})(StgFirst, StgSecond,
                                                                              "new");
        return true;
    case 1:
        Input.PickValueInArray({brvScalarMultiply, brvScalarDivide})("map", "new", DblA);
        return true;
    case 2:
        brvRoundContents("map", "new");
        return true;
    case 3:
        brvIntersection(StgFirst, StgSecond, "new", "piece");
        return true;
    case 4:
        brvMask(StgFirst, StgSecond, "new", DblA, DblB);
        return true;
    case 5:
        brvExtract("map", "new", DblA, DblB, TakeNumber(Input), TakeNumber(Input));
        return true;
    case 6: {
        const std::int32_t LngParts = TakeInteger(Input);
        if (IsLargeButLegal(DblColumns * LngParts, DblRows * LngParts)) {
            return false;
        }
        brvSubdivide("map", "new", LngParts);
        return true;
    }
    default: {
        const auto Count = [&](double DblCells) {
            return std::trunc(DblCells * brvGetResolution("map") / DblA + 1e-6);
        };
        if (IsLargeButLegal(Count(DblColumns), Count(DblRows))) {
            return false;
        }
        brvBilinearInterpolation("map", "new", DblA);
        return true;
    }
    }
}

void Query(FuzzedDataProvider& Input) {
    const double DblByIndices = brvGetValueIndices("map", TakeInteger(Input), TakeInteger(Input));
    Check(Succeeded() || DblByIndices == 0, "a failed query gives 0");
    const double DblByPlace = brvGetValueCoords("map", TakeNumber(Input), TakeNumber(Input));
    Check(Succeeded() || DblByPlace == 0, "a failed query gives 0");
    brvSetMetadata("map", brvGetMetadata("map"));
    brvWriteARCGISFile("map", ScratchFile());
    Check(Succeeded(), "every map can be written");
}

void Discard(const char* StgMapName) {
    if (brvMapExists(StgMapName) == 1) {
        brvDeleteMap(StgMapName);
    }
}

/// Runs a chain of operations, each on the result of the last one that succeeded.
void Exercise(FuzzedDataProvider& Input) {
    Query(Input);
    for (int IntStep = 0; IntStep < 6; ++IntStep) {
        if (!MakeNewMap(Input)) {
            continue;
        }
        const bool BlnMade = Succeeded();
        Check(brvMapExists("new") == (BlnMade ? 1 : 0), "just the calls that succeed store a map");
        Check(BlnMade || brvMapExists("piece") == 0, "both pieces are stored or neither");
        if (BlnMade) {
            Discard("piece");
            Discard("older");
            brvRenameMap("map", "older");
            brvRenameMap("new", "map");
            Query(Input);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* PtrBytes, std::size_t SizBytes) {
    const std::string StgFile(PtrBytes, PtrBytes + SizBytes);
    if (ClaimsLargeEmptyMap(StgFile)) {
        return 0;
    }
    for (const auto Load : {brvLoadARCGISFile, brvLoadVORLANFile}) {
        std::ofstream(ScratchFile()) << StgFile;
        Load("map", ScratchFile());
        const bool BlnLoaded = Succeeded();
        Check(brvMapExists("map") == (BlnLoaded ? 1 : 0), "just a load that succeeds stores a map");
        if (BlnLoaded) {
            FuzzedDataProvider Input(PtrBytes, SizBytes);
            Exercise(Input);
        }
        Discard("map");
        Discard("older");
    }
    return 0;
}
