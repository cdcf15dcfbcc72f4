#pragma once

#include <iterator>
#include <utility>

namespace Engine {

/// Sorts a short range in place, equal elements keeping their order, without the buffer that `std::stable_sort`
/// allocates: for the few cameras and canvases that are sorted every frame.
template <class Iterator, class Less>
void StableSortShort(Iterator first, Iterator last, Less less) {
    for (Iterator at = first; at != last; ++at) {
        for (Iterator back = at; back != first && less(*back, *std::prev(back)); --back) {
            std::iter_swap(back, std::prev(back));
        }
    }
}

}  // namespace Engine
