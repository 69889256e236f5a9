#include "files/TTokenReader.h"

#include "files/Decimal.h"

#include <limits>

namespace {

constexpr int IntEnd = std::char_traits<char>::eof();
constexpr std::size_t SizLongestTag = 32;

} // namespace

/// Moves to the first character of the next token, and fails where there is none.
bool TTokenReader::BeginToken() {
    MbrStgToken.clear();
    if (!MbrStream.good()) {
        MbrStream.setstate(std::ios::failbit);
        return false;
    }
    MbrIntNext = MbrPtrBuffer->sgetc();
    while (IsSpace(MbrIntNext)) {
        MbrIntNext = MbrPtrBuffer->snextc();
    }
    if (MbrIntNext == IntEnd) {
        MbrStream.setstate(std::ios::eofbit | std::ios::failbit);
        return false;
    }
    return true;
}

/// Moves the next character into the token if it is of the kind wanted.
template <class TAccepts>
inline bool TTokenReader::Take(TAccepts Accepts) {
    if (!Accepts(MbrIntNext)) {
        return false;
    }
    MbrStgToken.push_back(static_cast<char>(MbrIntNext));
    MbrIntNext = MbrPtrBuffer->snextc();
    if (MbrIntNext == IntEnd) {
        MbrStream.setstate(std::ios::eofbit);
    }
    return true;
}

/// Tells whether there was a digit to take.
bool TTokenReader::TakeDigits() {
    const bool BlnAny = IsDigit(MbrIntNext);
    while (Take(IsDigit)) {
    }
    return BlnAny;
}

/// The value of the token, all of which must be one number within the bounds.
std::optional<double> TTokenReader::FinishNumber(double DblLowest, double DblHighest) {
    const auto [DblValue, SizLength] = ParseDecimal(MbrStgToken);
    if (SizLength == 0 || SizLength < MbrStgToken.size() || DblValue < DblLowest ||
        DblValue > DblHighest) {
        MbrStream.setstate(std::ios::failbit);
        return std::nullopt;
    }
    return DblValue;
}

std::string TTokenReader::ReadTag() {
    const auto IsInWord = [](int IntNext) { return IntNext != IntEnd && !IsSpace(IntNext); };
    if (BeginToken()) {
        while (MbrStgToken.size() < SizLongestTag && Take(IsInWord)) {
        }
    }
    return MbrStgToken;
}

std::optional<std::int32_t> TTokenReader::ReadInteger() {
    if (!BeginToken()) {
        return std::nullopt;
    }
    Take(IsSign);
    TakeDigits();
    using TLimits = std::numeric_limits<std::int32_t>;
    const std::optional<double> DblValue = FinishNumber(TLimits::lowest(), TLimits::max());
    return DblValue ? std::optional(static_cast<std::int32_t>(*DblValue)) : std::nullopt;
}

std::optional<double> TTokenReader::ReadDouble() {
    if (!BeginToken()) {
        return std::nullopt;
    }
    Take(IsSign);
    const bool BlnWhole = TakeDigits();
    const bool BlnFraction = Take(IsPoint) && TakeDigits();
    if ((BlnWhole || BlnFraction) && Take(IsExponentMark)) {
        Take(IsSign);
        TakeDigits();
    }
    using TLimits = std::numeric_limits<double>;
    return FinishNumber(TLimits::lowest(), TLimits::max());
}
