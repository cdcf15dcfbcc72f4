/*
 * Places pictures on shared texture pages and uploads them one cell at a time. Add asks the packer
 * for a slot, opens a page when the slot names a new one, and writes the picture with its repeated
 * rim; the entry it returns is what Uv later turns into texture coordinates.
 */
#include "engine/render/ImageAtlas.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace Engine::Render {
namespace {

/// `image` in the middle of a cell of `cellSize`, at `offset`, with its edge pixels repeated out to the cell's rim.
std::vector<uint8_t> Extruded(const Image& image, Vector2Int cellSize, Vector2Int offset) {
    const Vector2Int size = image.Size();
    std::vector<uint8_t> cell(static_cast<size_t>(cellSize.x) * cellSize.y * 4);
    const std::span<const uint8_t> pixels = image.Bytes();
    for (int y = 0; y < cellSize.y; ++y) {
        // With an offset of 16 and a picture 10 high, row 3 reads source row 0, row 20 reads 4 and
        // row 30 reads 9. The picture must not be empty, or the clamp's bounds would cross.
        const int from = std::clamp(y - offset.y, 0, size.y - 1);
        const uint8_t* source = pixels.data() + static_cast<size_t>(from) * size.x * 4;
        uint8_t* row = cell.data() + static_cast<size_t>(y) * cellSize.x * 4;
        for (int x = 0; x < offset.x; ++x) {
            std::memcpy(row + x * 4, source, 4);
        }
        std::memcpy(row + static_cast<size_t>(offset.x) * 4, source, static_cast<size_t>(size.x) * 4);
        const uint8_t* last = source + static_cast<size_t>(size.x - 1) * 4;
        for (int x = offset.x + size.x; x < cellSize.x; ++x) {
            std::memcpy(row + static_cast<size_t>(x) * 4, last, 4);
        }
    }
    return cell;
}

}  // namespace

// Zero is refused as well, having no bit set. A padding of 16 gives a deepest mipmap of 4, as 2^4
// = 16.
ImageAtlas::ImageAtlas(Vector2Int pageSize, int padding) : packer(pageSize, padding) {
    if (!std::has_single_bit(static_cast<unsigned>(padding))) {
        throw std::invalid_argument("an atlas needs a padding of a power of two");
    }
    // A texel of the deepest mipmap is as wide as the padding.
    options.deepestMipmap = std::countr_zero(static_cast<unsigned>(padding));
}

std::optional<ImageAtlas::Entry> ImageAtlas::Add(const Image& image) {
    if (image.Empty()) {
        return std::nullopt;
    }
    const auto slot = packer.Place(image.Size());
    if (!slot) {
        return std::nullopt;
    }
    // The packer's page numbers double as positions in `pages`, so a new page must be the next in
    // line.
    if (static_cast<size_t>(slot->page) == pages.size()) {
        pages.emplace_back(packer.PageSize(), std::span<const uint8_t>{}, options);
    }
    pages[static_cast<size_t>(slot->page)].Update(slot->cellOrigin, slot->cellSize,
                                                  Extruded(image, slot->cellSize, slot->origin - slot->cellOrigin));
    return Entry{slot->page, slot->origin, image.Size()};
}

// On a 1024 page, 32 pixels from 16 on give 0.015625 to 0.046875. The rim stays outside.
Rect ImageAtlas::Uv(const Entry& entry) const {
    const Vector2 size = Vector2(Page(entry.page).Size());
    return {Vector2(entry.origin) / size, Vector2(entry.origin + entry.size) / size};
}

// Both go together, since Add matches the packer's page numbers to `pages`; older entries are void
// afterwards.
void ImageAtlas::Clear() {
    packer.Clear();
    pages.clear();
}

}  // namespace Engine::Render
