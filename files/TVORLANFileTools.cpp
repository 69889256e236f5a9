#include "files/TVORLANFileTools.h"

#include "files/Decimal.h"
#include "files/OpenFile.h"
#include "model/TStringTools.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// Reads a line without its line end, and tells whether it is one before the next marker line.
/// Throws the message when the input ends first.
bool ReadUntilMarker(std::istream& Stream, std::string& StgLine, const char* StgEndMessage) {
    if (!std::getline(Stream, StgLine)) {
        throw StgEndMessage;
    }
    if (StgLine.ends_with('\r')) {
        StgLine.pop_back();
    }
    return !TStringTools::HasSubstring(StgLine, "degN/degE");
}

/// Whether the text ends in a number's e or E, so that a minus sign behind it is the exponent's.
bool AwaitsExponent(std::string_view StgText) {
    if (StgText.size() < 2 || !IsExponentMark(StgText.back())) {
        return false;
    }
    const char ChrBefore = StgText[StgText.size() - 2];
    return IsDigit(ChrBefore) || ChrBefore == '.';
}

/// Splits a line of the table. In its fixed-width columns, a minus sign may use up the blank
/// between two numbers.
void SplitLine(std::string_view StgLine, std::vector<std::string>& VecTokens) {
    std::string StgSpaced;
    std::size_t SizMinus = 0;
    while ((SizMinus = StgLine.find('-')) != std::string_view::npos) {
        StgSpaced += StgLine.substr(0, SizMinus);
        StgSpaced += AwaitsExponent(StgSpaced) ? "-" : " -";
        StgLine.remove_prefix(SizMinus + 1);
    }
    StgSpaced += StgLine;
    TStringTools::Tokenize(StgSpaced, VecTokens, " ");
}

/// The numbers of a line, without its first token and its last `SizTrailing` ones.
std::vector<double> InnerNumbers(const std::vector<std::string>& VecTokens,
                                 std::size_t SizTrailing) {
    std::vector<double> VecNumbers(std::max(VecTokens.size(), SizTrailing + 1) - SizTrailing - 1);
    for (std::size_t SizIndex = 0; SizIndex < VecNumbers.size(); ++SizIndex) {
        VecNumbers[SizIndex] = ParseDecimal(VecTokens[SizIndex + 1]);
    }
    return VecNumbers;
}

void PlaceMap(TMap& Grid, const std::vector<double>& VecX, const std::vector<double>& VecY) {
    TAxis XAxis(Grid.MbrDblResolution);
    for (const double DblX : VecX) {
        XAxis.AddPoint(std::make_unique<TPoint>(DblX, VecY.front()));
    }
    TAxis YAxis(Grid.MbrDblResolution);
    for (const double DblY : VecY) {
        YAxis.AddPoint(std::make_unique<TPoint>(VecX.front(), DblY));
    }
    Grid.SetXAxis(&XAxis);
    Grid.SetYAxis(&YAxis);
}

} // namespace

std::unique_ptr<TMap> TVORLANFileTools::LoadVORLANFile(std::istream& Stream) {
    std::string StgLine;
    std::string StgMetadata = "\n";
    while (ReadUntilMarker(Stream, StgLine,
                           "Column-header line not found in TVORLANFileTools::LoadVORLANFile")) {
        StgMetadata += StgLine.empty() ? "\n\n" : StgLine + '\n';
    }

    std::vector<std::string> VecTokens;
    SplitLine(StgLine, VecTokens);
    const std::vector<double> VecX = InnerNumbers(VecTokens, 2);
    if (VecX.size() < 2) {
        throw "Fewer than two X values found in TVORLANFileTools::LoadVORLANFile";
    }
    auto PtrMap = std::make_unique<TMap>(std::abs(VecX[1] - VecX[0]));
    PtrMap->MbrStgMetadata = std::move(StgMetadata);

    std::vector<double> VecY;
    while (ReadUntilMarker(Stream, StgLine,
                           "Closing marker line not found in TVORLANFileTools::LoadVORLANFile")) {
        SplitLine(StgLine, VecTokens);
        if (VecTokens.empty()) {
            throw "Data line is empty in TVORLANFileTools::LoadVORLANFile";
        }
        std::vector<double> VecRow = InnerNumbers(VecTokens, 1);
        if (!VecY.empty() && std::ssize(VecRow) != PtrMap->MbrLngXDim) {
            throw "Data lines differ in their number of values in TVORLANFileTools::LoadVORLANFile";
        }
        VecY.push_back(ParseDecimal(VecTokens.back()));
        PtrMap->AddRow(std::move(VecRow));
    }
    if (!VecY.empty()) {
        PlaceMap(*PtrMap, VecX, VecY);
    }
    return PtrMap;
}

std::unique_ptr<TMap> TVORLANFileTools::LoadVORLANFile(const std::string& StgFileName) {
    // The reader drops the CR of a line end itself; in text mode Windows would drop a second one.
    std::ifstream File = OpenForReading(StgFileName, std::ios::binary);
    return LoadVORLANFile(File);
}
