#pragma once

// The numbers of both file formats, read the same way in every locale and on every platform.
//
// A number is a sign, digits with a point among them, and an exponent; all but one digit are
// optional, and words such as "nan" are not numbers. Its value is rounded correctly, to an infinity
// or a zero of its sign where it is beyond the range of a double.

#include <iosfwd>
#include <string_view>

constexpr bool IsDigit(int IntCharacter) {
    return IntCharacter >= '0' && IntCharacter <= '9';
}

constexpr bool IsExponentMark(int IntCharacter) {
    return IntCharacter == 'e' || IntCharacter == 'E';
}

constexpr bool IsSpace(int IntCharacter) {
    return IntCharacter == ' ' || (IntCharacter >= '\t' && IntCharacter <= '\r');
}

struct TDecimal {
    double MbrDblValue;  ///< That of the longest leading part that is a number, or 0.
    bool MbrBlnComplete; ///< Whether all that was taken is a number, as "-" and "1e" are not.
};

/// Takes characters for as long as they can continue a number.
TDecimal ScanDecimal(std::streambuf& Buffer);

/// The same for a number without point or exponent.
TDecimal ScanInteger(std::streambuf& Buffer);

/// The number at the front of a text, after any white space; 0 where there is none.
double ParseDecimal(std::string_view StgText);
