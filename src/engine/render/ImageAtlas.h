#pragma once

#include "engine/core/Math.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/Texture.h"

#include <optional>
#include <vector>

namespace Engine::Render {

/// Pictures packed onto a few shared textures, so that draws of different pictures can share one call.
///
/// A page is a texture of the packer's page size from the start, so that adding a picture only writes that picture's
/// cell and its mipmaps, never the rest of the page. Around each picture its edge pixels are repeated to the padding,
/// as a texture of its own would repeat them when sampled past its edge, and mipmaps stop at a texel of the padding's
/// size; so no picture ever shows a neighbour's colour at its edges, whatever size it is drawn at.
class ImageAtlas {
public:
    /// Where a picture lies: its page and its pixels there.
    struct Entry {
        int page = 0;
        Vector2Int origin{0, 0};
        Vector2Int size{0, 0};
    };

    /// `padding` must be a power of two that divides `pageSize`.
    explicit ImageAtlas(Vector2Int pageSize = {1024, 1024}, int padding = 16);

    /// Copies `image` onto a page, or gives none when it does not fit on one. Needs the context current.
    std::optional<Entry> Add(const Image& image);
    /// The page's texture.
    const Texture& Page(int page) const { return pages.at(static_cast<size_t>(page)); }
    int PageCount() const { return static_cast<int>(pages.size()); }
    /// `entry`'s pixels in its page's texture coordinates, top left first.
    Rect Uv(const Entry& entry) const;
    /// Drops every page (do it before the context goes); what was added must be added again.
    void Clear();

private:
    AtlasPacker packer;
    TextureOptions options;
    std::vector<Texture> pages;
};

}  // namespace Engine::Render
