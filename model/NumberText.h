#pragma once

// Numbers as text, the way a stream in the default format writes them, but several times as fast
// and whatever locale the host has chosen.

#include <array>
#include <iosfwd>
#include <span>
#include <string>

/// Every power of ten that a double holds exactly.
inline constexpr std::array VecPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

inline constexpr int IntDefaultDigits = 6;
inline constexpr int IntRoundTripDigits = 17;

/// General notation with at most so many significant digits, from 1 to 17.
std::string FormatNumber(double DblValue, int IntDigits = IntDefaultDigits);

/// Whether the stream would write its next double just as `FormatNumber` does.
bool HasDefaultNumberFormat(const std::ostream& Stream);

/// Writes each value in the stream's format with the separator behind it, then ends the line and
/// flushes.
void WriteNumberLine(std::span<const double> VecValues, std::ostream& Stream, char ChrSeparator);
