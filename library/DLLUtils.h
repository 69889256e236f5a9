#pragma once

// Conversions between a host's texts and arrays and the library's strings and vectors.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// Throws `std::invalid_argument` for a null pointer.
std::string CStrToString(const char* StgText);

/// A text that ends at the string's first NUL, in an array as long as the string plus one.
std::unique_ptr<char[]> StringToCStr(const std::string& StgText);

std::unique_ptr<double[]> DblVectorToArray(const std::vector<double>& VecValues);
std::unique_ptr<std::int32_t[]> LngVectorToArray(const std::vector<std::int32_t>& VecValues);
std::unique_ptr<std::unique_ptr<char[]>[]>
StgVectorToArray(const std::vector<std::string>& VecValues);

// The first elements of an array; none for a count of 0 or less.
std::vector<double> DblArrayToVector(const double* PtrValues, std::int32_t LngCount);
std::vector<std::int32_t> LngArrayToVector(const std::int32_t* PtrValues, std::int32_t LngCount);
std::vector<std::string> StgArrayToVector(const char* const* PtrValues, std::int32_t LngCount);

// The elements with a comma between them. Nothing is quoted, and a double has 6 digits.
std::string DblVectorToString(const std::vector<double>& VecValues);
std::string LngVectorToString(const std::vector<std::int32_t>& VecValues);
std::string StgVectorToString(const std::vector<std::string>& VecValues);
