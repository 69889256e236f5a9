#pragma once

// The numbers of both file formats, read the same way in every locale and on every platform.

#include <cstddef>
#include <string_view>

constexpr bool IsDigit(int IntCharacter) {
    return IntCharacter >= '0' && IntCharacter <= '9';
}

constexpr bool IsSign(int IntCharacter) {
    return IntCharacter == '+' || IntCharacter == '-';
}

constexpr bool IsPoint(int IntCharacter) {
    return IntCharacter == '.';
}

constexpr bool IsExponentMark(int IntCharacter) {
    return IntCharacter == 'e' || IntCharacter == 'E';
}

constexpr bool IsSpace(int IntCharacter) {
    return IntCharacter == ' ' || (IntCharacter >= '\t' && IntCharacter <= '\r');
}

struct TDecimal {
    double MbrDblValue = 0.0;
    std::size_t MbrSizLength = 0; ///< The characters used; none where there is no number.
};

/// The longest number at the front of a text, after any white space: a sign, digits with a point,
/// and an exponent, all but one digit optional. It is rounded correctly, to an infinity or a zero
/// of its sign where it is beyond the range of a double. Words such as "nan" are not numbers.
TDecimal ParseDecimal(std::string_view StgText);
