#include "library/DLLUtils.h"

#include "model/TStringTools.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace {

template <class TTo, class TFrom, class TConvert = std::identity>
std::unique_ptr<TTo[]> ToArray(const std::vector<TFrom>& VecValues, TConvert Convert = {}) {
    auto PtrValues = std::make_unique<TTo[]>(VecValues.size());
    std::ranges::transform(VecValues, PtrValues.get(), Convert);
    return PtrValues;
}

template <class TTo, class TFrom, class TConvert = std::identity>
std::vector<TTo> ToVector(const TFrom* PtrValues, std::int32_t LngCount, TConvert Convert = {}) {
    std::vector<TTo> VecValues(static_cast<std::size_t>(std::max(LngCount, 0)));
    std::transform(PtrValues, PtrValues + VecValues.size(), VecValues.begin(), Convert);
    return VecValues;
}

template <class TValue, class TConvert>
std::string Join(const std::vector<TValue>& VecValues, TConvert Convert) {
    std::string StgText;
    const char* StgSeparator = "";
    for (const TValue& Value : VecValues) {
        StgText.append(StgSeparator).append(Convert(Value));
        StgSeparator = ",";
    }
    return StgText;
}

constexpr auto NumberToString = [](auto Number) { return TStringTools::ToString(Number); };

} // namespace

std::string CStrToString(const char* StgText) {
    if (StgText == nullptr) {
        throw std::invalid_argument("Text is a null pointer in DLLUtils::CStrToString");
    }
    return StgText;
}

std::unique_ptr<char[]> StringToCStr(const std::string& StgText) {
    auto PtrText = std::make_unique<char[]>(StgText.size() + 1);
    StgText.copy(PtrText.get(), StgText.find('\0'));
    return PtrText;
}

std::unique_ptr<double[]> DblVectorToArray(const std::vector<double>& VecValues) {
    return ToArray<double>(VecValues);
}

std::unique_ptr<std::int32_t[]> LngVectorToArray(const std::vector<std::int32_t>& VecValues) {
    return ToArray<std::int32_t>(VecValues);
}

std::unique_ptr<std::unique_ptr<char[]>[]>
StgVectorToArray(const std::vector<std::string>& VecValues) {
    return ToArray<std::unique_ptr<char[]>>(VecValues, StringToCStr);
}

std::vector<double> DblArrayToVector(const double* PtrValues, std::int32_t LngCount) {
    return ToVector<double>(PtrValues, LngCount);
}

std::vector<std::int32_t> LngArrayToVector(const std::int32_t* PtrValues, std::int32_t LngCount) {
    return ToVector<std::int32_t>(PtrValues, LngCount);
}

std::vector<std::string> StgArrayToVector(const char* const* PtrValues, std::int32_t LngCount) {
    return ToVector<std::string>(PtrValues, LngCount, CStrToString);
}

std::string DblVectorToString(const std::vector<double>& VecValues) {
    return Join(VecValues, NumberToString);
}

std::string LngVectorToString(const std::vector<std::int32_t>& VecValues) {
    return Join(VecValues, NumberToString);
}

std::string StgVectorToString(const std::vector<std::string>& VecValues) {
    return Join(VecValues, std::identity{});
}
