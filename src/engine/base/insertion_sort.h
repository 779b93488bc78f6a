#pragma once

#include <algorithm>
#include <functional>

namespace Engine {

/// A stable sort that, unlike the library's, allocates nothing. For short or nearly ordered lists in every
/// frame.
template <class Range, class Key>
void InsertionSort(Range& range, Key key) {
  for (auto next = range.begin(); next != range.end(); ++next) {
    std::rotate(std::ranges::upper_bound(range.begin(), next, std::invoke(key, *next), {}, key), next,
                next + 1);
  }
}

} // namespace Engine
