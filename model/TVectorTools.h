#pragma once

#include <string>
#include <vector>

/// Statistics on vectors. Sums run from the first element to the last, comparisons are exact, and
/// a division by zero gives an infinity or NaN.
class TVectorTools {
public:
    static double SumVector(const std::vector<double>& VecValues);
    static double VectorMean(const std::vector<double>& VecValues);

    /// The weighted sum over the sum of the weights. Throws when the lengths differ.
    static double VectorWeightedMean(const std::vector<double>& VecValues,
                                     const std::vector<double>& VecWeights);

    static bool HasValue(const std::vector<double>& VecValues, double DblValue);
    static bool HasValue(const std::vector<int>& VecInts, int IntValue);

    // By the C library's atoi and atof: the number at the front of each text, or 0.
    static std::vector<int> StringToInt(const std::vector<std::string>& VecStrings);
    static std::vector<double> StringToDouble(const std::vector<std::string>& VecStrings);

    static std::vector<double> IntToDouble(const std::vector<int>& VecInts);

    /// From the start on by repeated addition, as long as the values don't exceed the end. Throws,
    /// before it allocates, when that would never stop or give more than 2,147,483,647 values.
    static std::vector<double> VectorSeries(double DblStart, double DblEnd, double DblStep);

    /// Element by element. Throws when the lengths differ.
    static std::vector<double> VectorProduct(const std::vector<double>& VecFirst,
                                             const std::vector<double>& VecSecond);

    /// The least-squares slope of Y against X. Throws when the lengths differ.
    static double Gradient(const std::vector<double>& VecX, const std::vector<double>& VecY);
};
