#pragma once

#include "engine/core/Math.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/Texture.h"

#include <optional>
#include <vector>

namespace Engine::Render {

/// Pictures packed onto a few shared textures, so that draws of different pictures can share one call.
///
/// A page is as wide as the packer's pages and only as tall as what is on it, rounded up to `HEIGHT_STEP` rows: it
/// grows (into a new texture, keeping its pixels) as pictures come. Around each picture its edge pixels are repeated
/// to the padding, as a texture of its own would repeat them when sampled past its edge, and mipmaps stop at a texel
/// of the padding's size; so no picture ever shows a neighbour's colour at its edges, whatever size it is drawn at.
class ImageAtlas {
public:
    static constexpr int HEIGHT_STEP = 256;

    /// Where a picture lies: its page and its pixels there.
    struct Entry {
        int page = 0;
        Vector2Int origin{0, 0};
        Vector2Int size{0, 0};
    };

    /// `pageSize` must be a multiple of `HEIGHT_STEP` and `padding` a power of two that divides it.
    explicit ImageAtlas(Vector2Int pageSize = {1024, 1024}, int padding = 16);

    /// Copies `image` onto a page, or gives none when it does not fit on one. Needs the context current.
    std::optional<Entry> Add(const Image& image);
    /// The page's texture as it is now. It is replaced when the page grows, so take it, and `Uv`, at each draw.
    const Texture& Page(int page) const { return pages.at(static_cast<size_t>(page)); }
    int PageCount() const { return static_cast<int>(pages.size()); }
    /// `entry`'s pixels in its page's texture coordinates as the page is now, top left first.
    Rect Uv(const Entry& entry) const;
    /// Drops every page (do it before the context goes); what was added must be added again.
    void Clear();

private:
    AtlasPacker packer;
    TextureOptions options;
    std::vector<Texture> pages;
};

}  // namespace Engine::Render
