#pragma once
// A stable sort that allocates nothing for the short lists a frame sorts (cameras, trigger and
// contact events); longer lists go to the standard stable sort, which may take a buffer.
#include <algorithm>
#include <iterator>
#include <utility>

namespace salvo {

template <class It, class Less>
void stableSort(It begin, It end, Less less) {
    constexpr std::ptrdiff_t kInsertionLimit = 64;
    if (end - begin > kInsertionLimit) {
        std::stable_sort(begin, end, less);
        return;
    }
    for (It i = begin; i != end; ++i) {
        auto value = std::move(*i);
        It j = i;
        for (; j != begin && less(value, *std::prev(j)); --j) *j = std::move(*std::prev(j));
        *j = std::move(value);
    }
}

}  // namespace salvo
