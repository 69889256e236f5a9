#include "model/TVectorTools.h"

#include "model/TransformList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numeric>

namespace {

/// Runs through a series without storing it, since only the rounded sums can tell where it ends.
std::size_t CountSeries(double DblStart, double DblEnd, double DblStep) {
    constexpr std::size_t SizLimit = 2'147'483'647;
    const bool BlnPlainlyTooLong = DblEnd / DblStep - DblStart / DblStep >= SizLimit;
    std::size_t SizCount = 0;
    for (double DblValue = DblStart; DblValue <= DblEnd; ++SizCount) {
        const double DblNext = DblValue + DblStep;
        if (DblNext <= DblValue || (DblNext <= DblEnd && std::isinf(DblEnd))) {
            throw "Series would never end in TVectorTools::VectorSeries";
        }
        if (BlnPlainlyTooLong || SizCount == SizLimit) {
            throw "Series has more than 2147483647 elements in TVectorTools::VectorSeries";
        }
        DblValue = DblNext;
    }
    return SizCount;
}

} // namespace

double TVectorTools::SumVector(const std::vector<double>& VecValues) {
    return std::accumulate(VecValues.begin(), VecValues.end(), 0.0);
}

double TVectorTools::VectorMean(const std::vector<double>& VecValues) {
    return SumVector(VecValues) / static_cast<double>(VecValues.size());
}

double TVectorTools::VectorWeightedMean(const std::vector<double>& VecValues,
                                        const std::vector<double>& VecWeights) {
    if (VecValues.size() != VecWeights.size()) {
        throw "Length of value and weight vectors do not match in TVectorTools::WeightedMean";
    }
    return SumVector(VectorProduct(VecValues, VecWeights)) / SumVector(VecWeights);
}

bool TVectorTools::HasValue(const std::vector<double>& VecValues, double DblValue) {
    return std::ranges::find(VecValues, DblValue) != VecValues.end();
}

bool TVectorTools::HasValue(const std::vector<int>& VecInts, int IntValue) {
    return std::ranges::find(VecInts, IntValue) != VecInts.end();
}

std::vector<int> TVectorTools::StringToInt(const std::vector<std::string>& VecStrings) {
    return TransformList(VecStrings,
                         [](const std::string& StgText) { return std::atoi(StgText.c_str()); });
}

std::vector<double> TVectorTools::StringToDouble(const std::vector<std::string>& VecStrings) {
    return TransformList(VecStrings,
                         [](const std::string& StgText) { return std::atof(StgText.c_str()); });
}

std::vector<double> TVectorTools::IntToDouble(const std::vector<int>& VecInts) {
    return {VecInts.begin(), VecInts.end()};
}

std::vector<double> TVectorTools::VectorSeries(double DblStart, double DblEnd, double DblStep) {
    std::vector<double> VecSeries(CountSeries(DblStart, DblEnd, DblStep));
    for (double DblValue = DblStart; double& DblElement : VecSeries) {
        DblElement = DblValue;
        DblValue += DblStep;
    }
    return VecSeries;
}

std::vector<double> TVectorTools::VectorProduct(const std::vector<double>& VecFirst,
                                                const std::vector<double>& VecSecond) {
    if (VecFirst.size() != VecSecond.size()) {
        throw "Length of vectors does not match in TVectorTools::VectorProduct";
    }
    std::vector<double> VecProducts(VecFirst.size());
    std::ranges::transform(VecFirst, VecSecond, VecProducts.begin(), std::multiplies());
    return VecProducts;
}

double TVectorTools::Gradient(const std::vector<double>& VecX, const std::vector<double>& VecY) {
    const double DblSumX = SumVector(VecX);
    const double DblSumY = SumVector(VecY);
    const double DblSumXX = SumVector(VectorProduct(VecX, VecX));
    const double DblSumXY = SumVector(VectorProduct(VecX, VecY));
    const auto DblCount = static_cast<double>(VecY.size());
    return (DblSumXY * DblCount - DblSumX * DblSumY) / (DblCount * DblSumXX - DblSumX * DblSumX);
}
