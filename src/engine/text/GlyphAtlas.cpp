/*
 * Rasterises glyphs on first use and packs them into square pages, two bytes a pixel: fill
 * coverage, then outline coverage. Get rounds the size to a bucket, looks among recent and stored
 * entries, and on a miss renders the glyph, has Place find room and copies it into the last page.
 * PageTexture sends the rows changed since its last call for that page, so it has to be called
 * after the Get calls whose glyphs the texture is to show.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <stdexcept>

namespace Engine::Text {

namespace {

/// Sizes glyphs are rasterised at; text is drawn from the next larger one, so it is never blown up but above the top.
constexpr std::array<float, 11> BUCKETS{16, 20, 24, 32, 40, 48, 64, 80, 96, 128, 160};
/// Blank pixels around each glyph, so filtering never reaches a neighbour.
constexpr int PADDING = 1;

/// A glyph's coverage, placed against the pen: `left` to the right of it, `top` above the baseline.
struct Coverage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;

    // Positions outside the bitmap read as 0, which lets Get run over a box larger than either
    // picture.
    uint8_t At(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : alpha[static_cast<size_t>(y) * width + x];
    }
};

/// Renders `glyph`, stroked outwards by `stroker` when there is one. Takes the glyph over.
Coverage Rasterise(FT_Glyph glyph, FT_Stroker stroker) {
    Coverage coverage;
    // Both FreeType conversions replace the glyph and free the old one on success but leave it
    // alone on failure, so each exit has exactly one glyph to free.
    if (stroker && FT_Glyph_StrokeBorder(&glyph, stroker, false, true) != 0) {
        FT_Done_Glyph(glyph);
        return coverage;
    }
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) {
        FT_Done_Glyph(glyph);
        return coverage;
    }
    auto* rendered = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bitmap = rendered->bitmap;
    coverage.left = rendered->left;
    coverage.top = rendered->top;
    coverage.width = static_cast<int>(bitmap.width);
    coverage.height = static_cast<int>(bitmap.rows);
    coverage.alpha.resize(static_cast<size_t>(coverage.width) * coverage.height);
    for (int y = 0; y < coverage.height; ++y) {
        // Rows in FreeType's bitmap are `pitch` bytes apart, which can be more than the width, so
        // they are copied one at a time into tightly packed rows.
        const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
        std::copy_n(row, coverage.width, coverage.alpha.begin() + static_cast<ptrdiff_t>(y) * coverage.width);
    }
    FT_Done_Glyph(glyph);
    return coverage;
}

}  // namespace

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<uint32_t>{}(key.glyph);
    for (int part : {key.face, key.bucket, key.outline}) {
        hash = hash * 1000003 ^ std::hash<int>{}(part);
    }
    return hash;
}

GlyphAtlas::GlyphAtlas(Font font, int pageSize) : font(std::move(font)), pageSize(pageSize) {
    if (pageSize < 16) {
        throw std::invalid_argument("an atlas page needs at least 16 pixels a side");
    }
}

float GlyphAtlas::Bucket(float size) {
    for (float bucket : BUCKETS) {
        if (bucket >= size) {
            return bucket;
        }
    }
    return BUCKETS.back();
}

const AtlasGlyph& GlyphAtlas::Get(int face, uint32_t glyph, float size, float outline) {
    float bucket = Bucket(size);
    // The outline scales with the glyph and is keyed in quarter pixels: an outline of 2 at size 30
    // is 2.13 in bucket 32, kept as 9, which is 2.25 pixels. Nearly equal outlines thus share an
    // entry.
    float bucketOutline = std::max(outline, 0.0f) * bucket / std::max(size, 1.0f);
    Key key{face, glyph, static_cast<int>(bucket), static_cast<int>(std::lround(bucketOutline * 4))};
    // The map's entries never move, so a pointer to one holds as long as the atlas.
    Recent& seen = recent[KeyHash{}(key) % RECENT];
    // Different keys can hash to the same slot, and the latest one takes it, so the key has to be
    // compared too.
    if (seen.glyph && seen.key == key) {
        return *seen.glyph;
    }
    if (auto found = glyphs.find(key); found != glyphs.end()) {
        seen = {key, &found->second};
        return found->second;
    }
    // The entry is stored before rendering, so a glyph that is blank or fails to load is found
    // next time instead of being tried again.
    AtlasGlyph& entry = glyphs[key];
    seen = {key, &entry};
    entry.bucketSize = bucket;

    FT_Face ftFace = font.Face(face).face;
    FT_Glyph source = nullptr;
    if (FT_Set_Pixel_Sizes(ftFace, 0, static_cast<FT_UInt>(bucket)) != 0 ||
        FT_Load_Glyph(ftFace, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(ftFace->glyph, &source) != 0) {
        return entry;  // nothing to draw
    }
    Coverage outer;
    if (key.outline > 0) {
        // Rasterise consumes its glyph, so the outline is made from a copy and the source is left
        // for the fill.
        FT_Glyph copy = nullptr;
        FT_Stroker stroker = nullptr;
        if (FT_Glyph_Copy(source, &copy) == 0 && FT_Stroker_New(ftFace->glyph->library, &stroker) == 0) {
            // The radius is in 64ths of a pixel: 9 quarters times 16 is 144, or 2.25 pixels.
            FT_Stroker_Set(stroker, static_cast<FT_Fixed>(key.outline * 16), FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            outer = Rasterise(copy, stroker);
        }
        FT_Stroker_Done(stroker);
    }
    Coverage fill = Rasterise(source, nullptr);
    if (fill.width == 0 && outer.width == 0) {
        return entry;
    }
    // An empty picture takes the other's corner; left at 0, 0 it could stretch the box below
    // towards the pen position.
    if (outer.width == 0) {
        outer = {fill.left, fill.top, 0, 0, {}};
    }
    if (fill.width == 0) {
        fill = {outer.left, outer.top, 0, 0, {}};
    }
    int left = std::min(fill.left, outer.left);
    int top = std::max(fill.top, outer.top);
    int right = std::max(fill.left + fill.width, outer.left + outer.width);
    int bottom = std::min(fill.top - fill.height, outer.top - outer.height);
    Vector2Int box{right - left + 2 * PADDING, top - bottom + 2 * PADDING};
    Vector2Int origin = Place(box);

    Page& page = pages.back();
    for (int y = 0; y < box.y; ++y) {
        for (int x = 0; x < box.x; ++x) {
            int glyphX = x - PADDING + left;
            int glyphY = y - PADDING - top;  // rows down from the baseline are positive
            size_t at = (static_cast<size_t>(origin.y + y) * pageSize + origin.x + x) * 2;
            // With top 20 and fill.top 18, y = 3 gives glyphY -18 and so row 0 of the fill; rows
            // above that read as 0.
            page.pixels[at] = fill.At(glyphX - fill.left, glyphY + fill.top);
            page.pixels[at + 1] = outer.At(glyphX - outer.left, glyphY + outer.top);
        }
    }
    page.dirtyTop = std::min(page.dirtyTop, origin.y);
    page.dirtyBottom = std::max(page.dirtyBottom, origin.y + box.y);

    entry.page = PageCount() - 1;
    entry.offset = {static_cast<float>(left - PADDING), static_cast<float>(-top - PADDING)};
    entry.size = Vector2(box);
    entry.uv = {Vector2(origin) / static_cast<float>(pageSize), Vector2(origin + box) / static_cast<float>(pageSize)};
    return entry;
}

Vector2Int GlyphAtlas::Place(Vector2Int size) {
    // One blank pixel between neighbours on top of each glyph's own padding.
    Vector2Int needed = size + Vector2Int{1, 1};
    if (needed.x > pageSize || needed.y > pageSize) {
        throw std::length_error("a glyph is larger than an atlas page");
    }
    if (!pages.empty()) {
        Page& page = pages.back();
        // Glyphs stand left to right on shelves; a full shelf is closed and the next starts under
        // its tallest glyph.
        if (page.cursor + needed.x > pageSize) {
            page.shelfTop += page.shelfHeight;
            page.shelfHeight = 0;
            page.cursor = 0;
        }
        // The open shelf is the lowest one, so it can still grow taller for this glyph. When the
        // page has no room left, a new page is opened and the older one gets no more glyphs.
        if (page.shelfTop + needed.y <= pageSize) {
            Vector2Int origin{page.cursor, page.shelfTop};
            page.cursor += needed.x;
            page.shelfHeight = std::max(page.shelfHeight, needed.y);
            return origin;
        }
    }
    Page& page = pages.emplace_back();
    page.pixels.assign(static_cast<size_t>(pageSize) * pageSize * 2, 0);
    page.dirtyTop = 0;
    page.dirtyBottom = pageSize;
    page.cursor = needed.x;
    page.shelfHeight = needed.y;
    return {0, 0};
}

Render::Texture GlyphAtlas::PageTexture(int index) {
    Page& page = pages.at(index);
    Vector2Int size{pageSize, pageSize};
    if (!page.texture.Valid()) {
        page.texture =
            Render::Texture(size, page.pixels, {.format = Render::TextureFormat::Coverage, .mipmaps = false});
    } else if (page.dirtyBottom > page.dirtyTop) {
        size_t rowBytes = static_cast<size_t>(pageSize) * 2;
        std::span<const uint8_t> rows(page.pixels.data() + page.dirtyTop * rowBytes,
                                      (page.dirtyBottom - page.dirtyTop) * rowBytes);
        page.texture.Update({0, page.dirtyTop}, {pageSize, page.dirtyBottom - page.dirtyTop}, rows);
    }
    // This inverted range means nothing is dirty, and the min and max in Get turn it into exactly
    // the next glyph's rows.
    page.dirtyTop = pageSize;
    page.dirtyBottom = 0;
    return page.texture;
}

}  // namespace Engine::Text
