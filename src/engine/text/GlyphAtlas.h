#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace Engine::Text {

/// Where a glyph lies in the atlas, and how to place it. Measures are pixels at `bucketSize`: scale them by
/// (size / bucketSize) for another size.
struct AtlasGlyph {
    int page = 0;
    /// In texture coordinates, top left first; empty for a glyph with nothing to draw (a space).
    Rect uv;
    /// From the pen on the baseline to the bitmap's top left, y down.
    Vector2 offset;
    Vector2 size;
    float bucketSize = 0;
};

/// Glyphs rasterised once for each size bucket and outline width, packed in shelves on pages of two channels: fill
/// coverage in the first, coverage of the outlined glyph (fill and outline) in the second. A full page is kept as it
/// is and a new one opened, so what was handed out stays valid.
class GlyphAtlas {
public:
    static constexpr int DEFAULT_PAGE_SIZE = 1024;

    explicit GlyphAtlas(Font font, int pageSize = DEFAULT_PAGE_SIZE);

    /// The glyph for drawing at `size` pixels with an outline of `outline` pixels (0 for none), rasterised now if it
    /// is new. The reference holds until the atlas goes.
    const AtlasGlyph& Get(int face, uint32_t glyph, float size, float outline);
    /// The smallest bucket at least as large as `size` (or the largest bucket).
    static float Bucket(float size);

    int PageCount() const { return static_cast<int>(pages.size()); }
    int PageSize() const { return pageSize; }
    /// Two bytes a pixel, rows from the top.
    std::span<const uint8_t> PagePixels(int page) const { return pages.at(page).pixels; }
    /// The page on the GPU, brought up to date with what was rasterised since the last call. Needs the context.
    Render::Texture PageTexture(int page);

private:
    struct Key {
        int face;
        uint32_t glyph;
        int bucket;
        /// Outline width at the bucket's size, in quarter pixels.
        int outline;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Page {
        std::vector<uint8_t> pixels;
        Render::Texture texture;
        int shelfTop = 0;
        int shelfHeight = 0;
        int cursor = 0;
        /// Rows changed since the last upload.
        int dirtyTop = 0;
        int dirtyBottom = 0;
    };

    /// The top left of a free rectangle of `size`, on the last page or a new one.
    Vector2Int Place(Vector2Int size);

    /// A glyph asked for lately, found again without the map: a text laid out anew asks for each of its glyphs.
    struct Recent {
        Key key{-1, 0, 0, 0};
        const AtlasGlyph* glyph = nullptr;
    };
    static constexpr size_t RECENT = 256;

    Font font;
    int pageSize;
    std::vector<Page> pages;
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs;
    std::array<Recent, RECENT> recent{};
};

}  // namespace Engine::Text
