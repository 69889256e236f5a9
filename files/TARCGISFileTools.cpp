#include "files/TARCGISFileTools.h"

#include "files/Decimal.h"
#include "files/Extraction.h"
#include "files/OpenFile.h"
#include "model/NumberText.h"
#include "model/TAxisTools.h"
#include "model/TMapTools.h"
#include "model/TransformList.h"

#include <algorithm>
#include <cmath>
#include <iomanip>

namespace {

struct THeader {
    std::int32_t MbrLngColumns;
    std::int32_t MbrLngRows;
    double MbrDblWest;
    double MbrDblSouth;
    double MbrDblCellSize;
    double MbrDblNoDataValue;
};

THeader ReadHeader(std::istream& Stream) {
    // A value that can't be read fails the next read too, so the next tag's message reports it.
    const auto ReadPair = [&](const char* StgTag, auto ExtractValue, const char* StgMessage) {
        const std::string StgFound = ExtractTag(Stream);
        const auto Value = ExtractValue(Stream);
        if (StgFound != StgTag) {
            throw StgMessage;
        }
        return Value.value_or(0);
    };

    THeader Header{};
    Header.MbrLngColumns =
        ReadPair("ncols", ExtractInteger, "File format error: expected to find ncols tag");
    Header.MbrLngRows =
        ReadPair("nrows", ExtractInteger, "File format error: expectd to find nrows tag");
    Header.MbrDblWest =
        ReadPair("xllcorner", ExtractDouble, "File format error: expected to find xllcorner tag");
    Header.MbrDblSouth =
        ReadPair("yllcorner", ExtractDouble, "File format error: expected to find yllcorner tag");
    Header.MbrDblCellSize =
        ReadPair("cellsize", ExtractDouble, "File format error: expected to find cellsize tag");
    const std::string StgTag = ExtractTag(Stream);
    if (StgTag != "NODATA_value" && StgTag != "nodata_value") {
        throw "File format error: expected to find NODATA_value tag";
    }
    Header.MbrDblNoDataValue = ExtractDouble(Stream).value_or(TMap::DblDefaultNoData);
    return Header;
}

/// Lays the edges out from the south-western corner, so that this corner is exact.
void PlaceMap(TMap& Grid, double DblWest, double DblSouth) {
    const double DblSize = Grid.MbrDblResolution;
    const auto PtrYEdges = TAxisTools::MakeAxis(DblSize, {DblWest, DblSouth}, 'Y', DblSize,
                                                std::int64_t{Grid.MbrLngYDim} + 1);
    std::ranges::reverse(PtrYEdges->MbrVecPoints);
    const auto PtrXEdges = TAxisTools::MakeAxis(DblSize, *PtrYEdges->GetPoint(0), 'X', DblSize,
                                                std::int64_t{Grid.MbrLngXDim} + 1);
    Grid.SetXAxisInterval(PtrXEdges.get());
    Grid.SetYAxisInterval(PtrYEdges.get());
}

/// The shortest text, of 6 digits or more, that moves no edge of the map by more than a millionth
/// of a cell when a reader adds it up `LngUses` times.
std::string FormatPlacement(double DblValue, std::int32_t LngUses, double DblCellSize) {
    for (int IntDigits = IntDefaultDigits; IntDigits < IntRoundTripDigits; ++IntDigits) {
        std::string StgText = FormatNumber(DblValue, IntDigits);
        const double DblError = std::abs(ParseDecimal(StgText) - DblValue);
        if (DblError * LngUses <= std::abs(DblCellSize) / 1e6) {
            return StgText;
        }
    }
    return FormatNumber(DblValue, IntRoundTripDigits);
}

void WriteHeader(const THeader& Header, std::ostream& Stream) {
    const auto WritePlacement = [&](const char* StgTag, int IntWidth, double DblValue,
                                    std::int32_t LngUses) {
        Stream << StgTag;
        if (HasDefaultNumberFormat(Stream)) {
            const std::string StgValue = FormatPlacement(DblValue, LngUses, Header.MbrDblCellSize);
            Stream << std::setw(IntWidth) << StgValue << std::endl;
        } else {
            Stream << std::setw(IntWidth) << DblValue << std::endl;
        }
    };
    Stream << "ncols " << Header.MbrLngColumns << std::endl;
    Stream << "nrows " << Header.MbrLngRows << std::endl;
    WritePlacement("xllcorner ", 8, Header.MbrDblWest, 1);
    WritePlacement("yllcorner ", 8, Header.MbrDblSouth, 1);
    WritePlacement("cellsize ", 0, Header.MbrDblCellSize,
                   std::max(Header.MbrLngColumns, Header.MbrLngRows));
    Stream << "NODATA_value " << Header.MbrDblNoDataValue << std::endl;
}

} // namespace

std::unique_ptr<TMap> TARCGISFileTools::LoadARCGISFile(std::istream& Stream) {
    const THeader Header = ReadHeader(Stream);
    TMap::CheckDimensions(Header.MbrLngColumns, Header.MbrLngRows);

    auto PtrMap = std::make_unique<TMap>(Header.MbrDblCellSize);
    PtrMap->MbrLngXDim = Header.MbrLngColumns; // A map without rows still has its columns.
    PtrMap->MbrDblNoDataValue = Header.MbrDblNoDataValue;

    // Nothing is reserved ahead, since the header may promise far more than the input holds.
    std::vector<double> VecRow;
    while (PtrMap->MbrLngYDim < Header.MbrLngRows) {
        VecRow.clear();
        while (std::ssize(VecRow) < Header.MbrLngColumns) {
            const std::optional<double> DblValue = ExtractDouble(Stream);
            if (!DblValue) {
                throw Stream.eof()
                    ? "Unexpected end of file found in TARCGISFileTools::LoadARCGISFile"
                    : "Value is not a valid number in TARCGISFileTools::LoadARCGISFile";
            }
            VecRow.push_back(*DblValue);
        }
        PtrMap->AddRow(VecRow);
    }
    PlaceMap(*PtrMap, Header.MbrDblWest, Header.MbrDblSouth);
    return PtrMap;
}

std::unique_ptr<TMap> TARCGISFileTools::LoadARCGISFile(const std::string& StgFileName) {
    std::ifstream File = OpenForReading(StgFileName, std::ios::in);
    return LoadARCGISFile(File);
}

void TARCGISFileTools::WriteARCGISFile(const TMap* PtrMap, std::ostream& Stream) {
    // A cell size of 0 or less says nothing about north, so such a map is written as it was read.
    const bool BlnTurnOver = !PtrMap->YEdgesDescend() && PtrMap->MbrDblResolution > 0.0;
    const TPoint First = PtrMap->GetNWCorner();
    const double DblSouth = BlnTurnOver ? First.MbrDblY : PtrMap->GetSECorner().MbrDblY;
    WriteHeader({PtrMap->MbrLngXDim, PtrMap->MbrLngYDim, First.MbrDblX, DblSouth,
                 PtrMap->MbrDblResolution, PtrMap->MbrDblNoDataValue},
                Stream);
    if (BlnTurnOver) {
        for (std::int32_t LngY = PtrMap->MbrLngYDim - 1; LngY >= 0; --LngY) {
            WriteNumberLine(PtrMap->Row(LngY), Stream, ' ');
        }
    } else {
        TMapTools::WriteFlatFile(PtrMap, Stream, ' ');
    }
}

void TARCGISFileTools::WriteARCGISFile(const TMap* PtrMap, const std::string& StgFileName) {
    std::ofstream File = OpenForWriting(StgFileName);
    WriteARCGISFile(PtrMap, File);
    File.close();
    if (File.fail()) {
        throw "Unable to write file " + StgFileName;
    }
}

std::vector<std::unique_ptr<TMap>>
TARCGISFileTools::LoadFileList(const std::vector<std::string>& VecFileNames) {
    return TransformList(
        VecFileNames, [](const std::string& StgFileName) { return LoadARCGISFile(StgFileName); });
}

void TARCGISFileTools::WriteFileList(const std::vector<const TMap*>& VecMaps,
                                     const std::vector<std::string>& VecFileNames) {
    if (VecMaps.size() != VecFileNames.size()) {
        throw "Size of map list and filename list do not match in TARCGISFileTools::WriteFileList";
    }
    for (std::size_t SizIndex = 0; SizIndex < VecMaps.size(); ++SizIndex) {
        WriteARCGISFile(VecMaps[SizIndex], VecFileNames[SizIndex]);
    }
}
