// The exports, the frame that they run in, and the call status. Every failure in the library
// travels up to this file as an exception, and none gets past it.

#include "brvTools.h"

#include "library/DLLUtils.h"
#include "library/PrepareToThrow.h"
#include "library/TARCGISTools.h"
#include "library/TFloatingPointScope.h"
#include "model/TStringTools.h"

#include <exception>
#include <ios>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace {

TARCGISTools Handler;

bool BlnSuccess = true;
std::string StgErrorMessage;
std::string StgResult;

/// What `brvLastError` hands out: the text of `StgErrorMessage`, or a literal. Copying a literal
/// would take memory, and a failure has to be recorded when there is none.
const char* PtrErrorText = "";

void AssignError(const char* StgLiteral) noexcept {
    PtrErrorText = StgLiteral;
    BlnSuccess = false;
}

void AssignError(std::string StgMessage) noexcept {
    StgErrorMessage = std::move(StgMessage);
    AssignError(StgErrorMessage.c_str());
}

/// Records the exception that is being handled.
void RecordFailure() noexcept {
    const char* const StgOutOfMemory = "Out of memory in brvToolsDLL::Guarded";
    try {
        throw;
    } catch (const char* StgMessage) {
        AssignError(StgMessage);
    } catch (std::string& StgMessage) {
        AssignError(std::move(StgMessage));
    } catch (const std::bad_alloc&) {
        AssignError(StgOutOfMemory);
    } catch (const std::length_error&) { // One block larger than the address space.
        AssignError(StgOutOfMemory);
    } catch (const std::ios::failure&) {
        AssignError("Unable to read file in brvToolsDLL::Guarded");
    } catch (const std::exception& Error) {
        try {
            AssignError(CStrToString(Error.what()));
        } catch (...) {
            AssignError(StgOutOfMemory);
        }
    } catch (...) {
        AssignError("Unknown failure in brvToolsDLL::Guarded");
    }
}

/// The frame of an export: gives the result of the call, or records its failure and gives zero.
template <class TCall>
std::invoke_result_t<TCall> Guarded(TCall Call) noexcept {
    const TFloatingPointScope DefaultMode;
    PrepareToThrow();
    try {
        return Call();
    } catch (...) {
        RecordFailure();
        return std::invoke_result_t<TCall>();
    }
}

/// Makes a number the text result, and passes it on.
template <class TNumber>
TNumber AssignResult(TNumber Number) {
    StgResult = TStringTools::ToString(Number);
    return Number;
}

} // namespace

int32_t brvLastCmdSuccess() {
    return BlnSuccess ? 1 : 0;
}

const char* brvLastError() {
    BlnSuccess = true;
    return PtrErrorText;
}

const char* brvLastResult() {
    return StgResult.c_str();
}

int32_t brvMapExists(const char* StgMapName) {
    PrepareToThrow();
    try {
        return Handler.MapExists(CStrToString(StgMapName)) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

void brvDeleteMap(const char* StgMapName) {
    Guarded([&] { Handler.DeleteMap(CStrToString(StgMapName)); });
}

void brvRenameMap(const char* StgMapName, const char* StgNewName) {
    Guarded([&] { Handler.RenameMap(CStrToString(StgMapName), CStrToString(StgNewName)); });
}

void brvLoadARCGISFile(const char* StgMapName, const char* StgFileName) {
    Guarded([&] { Handler.LoadARCGISFile(CStrToString(StgMapName), CStrToString(StgFileName)); });
}

void brvLoadVORLANFile(const char* StgMapName, const char* StgFileName) {
    Guarded([&] { Handler.LoadVORLANFile(CStrToString(StgMapName), CStrToString(StgFileName)); });
}

void brvWriteARCGISFile(const char* StgMapName, const char* StgFileName) {
    Guarded([&] { Handler.WriteARCGISFile(CStrToString(StgMapName), CStrToString(StgFileName)); });
}

int32_t brvGetXDimension(const char* StgMapName) {
    return Guarded([&] { return AssignResult(Handler.GetXDimension(CStrToString(StgMapName))); });
}

int32_t brvGetYDimension(const char* StgMapName) {
    return Guarded([&] { return AssignResult(Handler.GetYDimension(CStrToString(StgMapName))); });
}

double brvGetResolution(const char* StgMapName) {
    return Guarded([&] { return AssignResult(Handler.GetResolution(CStrToString(StgMapName))); });
}

const char* brvGetMetadata(const char* StgMapName) {
    const char* StgMetadata = Guarded([&] {
        StgResult = Handler.GetMetadata(CStrToString(StgMapName));
        return StgResult.c_str();
    });
    return StgMetadata != nullptr ? StgMetadata : "";
}

void brvSetMetadata(const char* StgMapName, const char* StgMetadata) {
    Guarded([&] { Handler.SetMetadata(CStrToString(StgMapName), CStrToString(StgMetadata)); });
}

double brvGetValueIndices(const char* StgMapName, int32_t LngX, int32_t LngY) {
    return Guarded([&] { return Handler.GetValue(CStrToString(StgMapName), LngX, LngY); });
}

double brvGetValueCoords(const char* StgMapName, double DblX, double DblY) {
    return Guarded([&] { return Handler.GetValue(CStrToString(StgMapName), DblX, DblY); });
}

void brvAdd(const char* StgSourceMap1, const char* StgSourceMap2, const char* StgDestinationMap) {
    Guarded([&] {
        Handler.Add(CStrToString(StgSourceMap1), CStrToString(StgSourceMap2),
                    CStrToString(StgDestinationMap));
    });
}

void brvSubtract(const char* StgSourceMap1, const char* StgSourceMap2,
                 const char* StgDestinationMap) {
    Guarded([&] {
        Handler.Subtract(CStrToString(StgSourceMap1), CStrToString(StgSourceMap2),
                         CStrToString(StgDestinationMap));
    });
}

void brvMultiply(const char* StgSourceMap1, const char* StgSourceMap2,
                 const char* StgDestinationMap) {
    Guarded([&] {
        Handler.Multiply(CStrToString(StgSourceMap1), CStrToString(StgSourceMap2),
                         CStrToString(StgDestinationMap));
    });
}

void brvDivide(const char* StgSourceMap1, const char* StgSourceMap2,
               const char* StgDestinationMap) {
    Guarded([&] {
        Handler.Divide(CStrToString(StgSourceMap1), CStrToString(StgSourceMap2),
                       CStrToString(StgDestinationMap));
    });
}

void brvScalarMultiply(const char* StgSourceMap, const char* StgDestinationMap, double DblFactor) {
    Guarded([&] {
        Handler.Multiply(CStrToString(StgSourceMap), CStrToString(StgDestinationMap), DblFactor);
    });
}

void brvScalarDivide(const char* StgSourceMap, const char* StgDestinationMap, double DblDivisor) {
    Guarded([&] {
        Handler.Divide(CStrToString(StgSourceMap), CStrToString(StgDestinationMap), DblDivisor);
    });
}

void brvRoundContents(const char* StgSourceMap, const char* StgDestinationMap) {
    Guarded([&] {
        Handler.RoundContents(CStrToString(StgSourceMap), CStrToString(StgDestinationMap));
    });
}

void brvBilinearInterpolation(const char* StgSourceMap, const char* StgDestinationMap,
                              double DblNewResolution) {
    Guarded([&] {
        Handler.BilinearInterpolation(CStrToString(StgSourceMap), CStrToString(StgDestinationMap),
                                      DblNewResolution);
    });
}

void brvSubdivide(const char* StgSourceMap, const char* StgDestinationMap, int32_t IntParts) {
    Guarded([&] {
        Handler.Subdivide(CStrToString(StgSourceMap), CStrToString(StgDestinationMap), IntParts);
    });
}

void brvIntersection(const char* StgSourceMap1, const char* StgSourceMap2,
                     const char* StgDestinationMap1, const char* StgDestinationMap2) {
    Guarded([&] {
        Handler.Intersection(CStrToString(StgSourceMap1), CStrToString(StgSourceMap2),
                             CStrToString(StgDestinationMap1), CStrToString(StgDestinationMap2));
    });
}

void brvMask(const char* StgSourceMap, const char* StgMaskMap, const char* StgDestinationMap,
             double DblMaskValue, double DblNewValue) {
    Guarded([&] {
        Handler.Mask(CStrToString(StgSourceMap), CStrToString(StgMaskMap),
                     CStrToString(StgDestinationMap), DblMaskValue, DblNewValue);
    });
}

void brvExtract(const char* StgSourceMap, const char* StgDestinationMap, double DblNWX,
                double DblNWY, double DblSEX, double DblSEY) {
    Guarded([&] {
        Handler.Extract(CStrToString(StgSourceMap), CStrToString(StgDestinationMap), DblNWX, DblNWY,
                        DblSEX, DblSEY);
    });
}
