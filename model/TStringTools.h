#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Operations on texts of 8-bit bytes. All are exact, and none depends on a locale.
class TStringTools {
public:
    /// True for "1" and false for "0". Throws for any other text.
    static bool StgToBool(std::string_view StgText);

    static bool HasSubstring(std::string_view StgText, std::string_view StgSubstring);

    /// Raises a to z, and no other byte.
    static void ToUpper(std::string& StgText);

    /// Removes the blanks at both ends, and no other white space.
    static void Trim(std::string& StgText);

    /// Replaces from left to right, never searching what it has inserted. An empty `StgFind`
    /// changes nothing.
    static std::string FindAndReplace(std::string_view StgText, std::string_view StgFind,
                                      std::string_view StgReplace);

    /// Replaces the contents of `VecTokens` with the runs of bytes that are not delimiters.
    static void Tokenize(const std::string& StgText, std::vector<std::string>& VecTokens,
                         const std::string& StgDelimiters);

    // As a stream in its default state writes the number: a double has 6 significant digits.
    static std::string ToString(long LngValue);
    static std::string ToString(int IntValue);
    static std::string ToString(double DblValue);
};
