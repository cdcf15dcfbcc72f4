#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace Engine::Render {

/// Finds room for rectangles on pages of one size, one rectangle at a time as they come, and never moves one it has
/// placed. Each page keeps a skyline (the lowest free row of every column span), and a rectangle goes where its
/// bottom ends highest up, on the first page with room; a new page opens when none has.
///
/// Every rectangle gets `padding` pixels of its own on each side, and its origin and padded extent are multiples of
/// `padding`. An atlas filled with the rectangle's edge pixels there can then be mipmapped down to a texel of
/// `padding` pixels without one neighbour's colour reaching another.
class AtlasPacker {
public:
    struct Slot {
        int page = 0;
        /// The top left of the rectangle itself, inside its padding.
        Vector2Int origin{0, 0};
        /// What the rectangle owns with its padding: the rectangle grown by the padding and rounded up.
        Vector2Int cellOrigin{0, 0};
        Vector2Int cellSize{0, 0};
    };

    /// `pageSize` must be a multiple of `padding`, which must be at least 1.
    AtlasPacker(Vector2Int pageSize, int padding);

    /// Where a rectangle of `size` goes, or none when it cannot fit even on an empty page.
    std::optional<Slot> Place(Vector2Int size);
    /// Forgets every page and what is on them.
    void Clear();

    Vector2Int PageSize() const { return pageSize; }
    int Padding() const { return padding; }
    int PageCount() const { return static_cast<int>(pages.size()); }
    /// How many rows from the top of `page` are taken, padding included.
    int UsedHeight(int page) const;

private:
    /// A run of columns whose free space starts at `top`, in units of the padding.
    struct Span {
        int x = 0;
        int width = 0;
        int top = 0;
    };
    using Skyline = std::vector<Span>;

    /// The lowest bottom at which a cell of `cells` fits on `skyline`, and the span it starts at; none if no room.
    std::optional<std::pair<int, size_t>> Fit(const Skyline& skyline, Vector2Int cells) const;
    static void Take(Skyline& skyline, size_t start, Vector2Int cells, int top);

    Vector2Int pageSize;
    int padding;
    /// The page in units of the padding.
    Vector2Int grid;
    std::vector<Skyline> pages;
};

}  // namespace Engine::Render
