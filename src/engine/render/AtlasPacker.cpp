/*
 * Packs rectangles in cells of `padding` pixels, converting sizes on the way into Place and
 * positions on the way out. Place asks Fit for the best spot on one page after another, then has
 * Take raise that page's skyline over it. The spans of a skyline run left to right without gaps
 * across the full page width, which Fit and Take rely on.
 */
#include "engine/render/AtlasPacker.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Render {

AtlasPacker::AtlasPacker(Vector2Int pageSize, int padding) : pageSize(pageSize), padding(padding) {
    // `padding < 1` is tested first, so the remainders never divide by zero.
    if (padding < 1 || pageSize.x < padding || pageSize.y < padding || pageSize.x % padding != 0 ||
        pageSize.y % padding != 0) {
        throw std::invalid_argument("an atlas page must be a whole number of paddings on each side");
    }
    grid = pageSize / padding;
}

std::optional<AtlasPacker::Slot> AtlasPacker::Place(Vector2Int size) {
    if (size.x <= 0 || size.y <= 0) {
        throw std::invalid_argument("only a rectangle with an area can be placed");
    }
    // The padding on both sides, rounded up to whole units.
    const Vector2Int cells = (size + 2 * padding + (padding - 1)) / padding;
    // With padding 4, a width of 10 gives (10 + 8 + 3) / 4 = 5 cells, or 20 pixels. What passes
    // this check fits an empty page, so the loop below ends at a new page at the latest.
    if (cells.x > grid.x || cells.y > grid.y) {
        return std::nullopt;
    }
    for (size_t page = 0;; ++page) {
        if (page == pages.size()) {
            pages.push_back({{0, grid.x, 0}});
        }
        Skyline& skyline = pages[page];
        if (const auto fit = Fit(skyline, cells)) {
            const auto [bottom, start] = *fit;
            const Vector2Int cell{skyline[start].x, bottom - cells.y};
            Take(skyline, start, cells, cell.y);
            return Slot{static_cast<int>(page), cell * padding + padding, cell * padding, cells * padding};
        }
    }
}

std::optional<std::pair<int, size_t>> AtlasPacker::Fit(const Skyline& skyline, Vector2Int cells) const {
    std::optional<std::pair<int, size_t>> best;
    // Spans are in ascending x, so the first start that would cross the right edge ends the
    // search.
    for (size_t start = 0; start < skyline.size() && skyline[start].x + cells.x <= grid.x; ++start) {
        // The cell rests on the highest span beneath it.
        int top = 0;
        for (size_t under = start, covered = 0; covered < static_cast<size_t>(cells.x); ++under) {
            top = std::max(top, skyline[under].top);
            covered += static_cast<size_t>(skyline[under].width);
        }
        const int bottom = top + cells.y;
        // Strictly less, so the leftmost of equal fits wins.
        if (bottom <= grid.y && (!best || bottom < best->first)) {
            best = {bottom, start};
        }
    }
    return best;
}

void AtlasPacker::Take(Skyline& skyline, size_t start, Vector2Int cells, int top) {
    const int left = skyline[start].x;
    const int right = left + cells.x;
    // The spans beneath the cell go; one that reaches past it keeps the part beyond.
    auto under = skyline.begin() + static_cast<ptrdiff_t>(start);
    // On an empty page 10 cells wide, a cell 4 wide and 3 high leaves a span of width 4 at top 3
    // and one of width 6 at top 0.
    while (under != skyline.end() && under->x < right) {
        const int end = under->x + under->width;
        if (end > right) {
            under->width = end - right;
            under->x = right;
            break;
        }
        under = skyline.erase(under);
    }
    skyline.insert(skyline.begin() + static_cast<ptrdiff_t>(start), Span{left, cells.x, top + cells.y});
    // Neighbours at the same height become one span, so later fits look at fewer.
    for (size_t index = 1; index < skyline.size();) {
        // The index stays put after a merge, so the widened span is also compared with its next
        // neighbour.
        if (skyline[index - 1].top == skyline[index].top) {
            skyline[index - 1].width += skyline[index].width;
            skyline.erase(skyline.begin() + static_cast<ptrdiff_t>(index));
        } else {
            ++index;
        }
    }
}

void AtlasPacker::Clear() {
    pages.clear();
}

int AtlasPacker::UsedHeight(int page) const {
    // Throws std::out_of_range for a page that is not open; an open one has at least one span, so
    // a highest exists.
    const Skyline& skyline = pages.at(static_cast<size_t>(page));
    const auto highest =
        std::max_element(skyline.begin(), skyline.end(), [](const Span& a, const Span& b) { return a.top < b.top; });
    return highest->top * padding;
}

}  // namespace Engine::Render
