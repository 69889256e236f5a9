#pragma once

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <vector>

/// What `Operation` makes of each element of a list, in order.
template <class TElement, class TOperation>
auto TransformList(const std::vector<TElement>& VecElements, TOperation Operation) {
    std::vector<std::invoke_result_t<TOperation, const TElement&>> VecResults;
    VecResults.reserve(VecElements.size());
    std::ranges::transform(VecElements, std::back_inserter(VecResults), Operation);
    return VecResults;
}
