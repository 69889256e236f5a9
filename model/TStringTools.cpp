#include "model/TStringTools.h"

#include "model/NumberText.h"

#include <algorithm>
#include <array>

bool TStringTools::StgToBool(std::string_view StgText) {
    if (StgText != "1" && StgText != "0") {
        throw "Invalid boolean string in TStringTools::HasSubstring";
    }
    return StgText == "1";
}

bool TStringTools::HasSubstring(std::string_view StgText, std::string_view StgSubstring) {
    return StgText.find(StgSubstring) != std::string_view::npos;
}

void TStringTools::ToUpper(std::string& StgText) {
    for (char& ChrByte : StgText) {
        if (ChrByte >= 'a' && ChrByte <= 'z') {
            ChrByte = static_cast<char>(ChrByte - 'a' + 'A');
        }
    }
}

void TStringTools::Trim(std::string& StgText) {
    StgText.erase(0, StgText.find_first_not_of(' '));
    if (!StgText.empty()) {
        StgText.erase(StgText.find_last_not_of(' ') + 1);
    }
}

std::string TStringTools::FindAndReplace(std::string_view StgText, std::string_view StgFind,
                                         std::string_view StgReplace) {
    std::string StgResult;
    while (!StgFind.empty()) {
        const std::size_t SizFound = StgText.find(StgFind);
        if (SizFound == std::string_view::npos) {
            break;
        }
        StgResult.append(StgText.substr(0, SizFound)).append(StgReplace);
        StgText.remove_prefix(SizFound + StgFind.size());
    }
    StgResult.append(StgText);
    return StgResult;
}

void TStringTools::Tokenize(const std::string& StgText, std::vector<std::string>& VecTokens,
                            const std::string& StgDelimiters) {
    std::array<bool, 256> VecIsDelimiter{};
    for (const char ChrDelimiter : StgDelimiters) {
        VecIsDelimiter[static_cast<unsigned char>(ChrDelimiter)] = true;
    }
    const auto IsDelimiter = [&](unsigned char ChrByte) { return VecIsDelimiter[ChrByte]; };

    VecTokens.clear();
    auto PtrStart = std::ranges::find_if_not(StgText, IsDelimiter);
    while (PtrStart != StgText.end()) {
        const auto PtrEnd = std::find_if(PtrStart, StgText.end(), IsDelimiter);
        VecTokens.emplace_back(PtrStart, PtrEnd);
        PtrStart = std::find_if_not(PtrEnd, StgText.end(), IsDelimiter);
    }
}

std::string TStringTools::ToString(long LngValue) {
    return std::to_string(LngValue);
}

std::string TStringTools::ToString(int IntValue) {
    return std::to_string(IntValue);
}

std::string TStringTools::ToString(double DblValue) {
    return FormatNumber(DblValue);
}
