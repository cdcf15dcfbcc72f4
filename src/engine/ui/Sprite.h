#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/render/ImageAtlas.h"
#include "engine/render/Texture.h"
#include "engine/ui/Layout.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {

/// Where a sprite's pixels are on the GPU: the texture and the sprite's rectangle in its texture coordinates.
struct SpriteTexture {
    Render::Texture texture;
    Rect uv{{0, 0}, {1, 1}};
};

/// A picture that images draw: a PNG asset found by key, read once and shared by every image that names it. Its
/// pixels go to the GPU on first draw, so layouts and geometry work without a context; a sprite read from a file
/// then lets go of its own copy, and reads the file again should the textures be released.
///
/// Sprites up to `LARGEST_PACKED` pixels on a side share atlas pages, so that images of different sprites drawn in a
/// row share one draw call; larger ones, such as full-screen backgrounds, keep a texture of their own.
class Sprite {
public:
    /// The sprite for an asset key, read now when it is new. Throws naming the key when there is no such asset.
    static std::shared_ptr<Sprite> Get(std::string_view key);
    /// Reads, side by side on the worker threads, those of `keys` that name image assets and are not read yet, so
    /// that the `Get`s that follow find them ready. Keys that name no image are passed over; an image that cannot be
    /// read is left for its `Get` to report.
    static void Prefetch(const std::vector<std::string>& keys);
    /// As `Prefetch`, but returns at once: the pictures are read on the worker threads and join the cache on a later
    /// frame, where a `Get` that comes first reads its own. Once read, they go to the GPU one a job through
    /// `Warmup`, as do those of `keys` that were read already but not drawn yet.
    static void PrefetchLater(const std::vector<std::string>& keys);
    /// Drops every GPU texture (they come back on the next draw); call it before the context goes.
    static void ReleaseTextures();

    static constexpr int LARGEST_PACKED = 512;

    explicit Sprite(Render::Image image);

    Vector2Int Size() const { return size; }
    /// The nine-slice borders in pixels that the picture's `NAME.slice.json` gives ({"border": {"left": ...}}), or
    /// none.
    const Edges& Borders() const { return borders; }
    /// Needs the context current. The texture and rectangle may change from one draw to the next (the textures are
    /// released and made again), so take them again at each draw.
    SpriteTexture Texture();

private:
    /// A sprite of the picture read from `source`, with the borders of its slice file if it has one.
    static std::shared_ptr<Sprite> Made(std::string_view key, const std::filesystem::path& source, Render::Image image,
                                        std::optional<Render::MipChain> chain = std::nullopt);
    /// Sends the sprite to the GPU on a later frame, as a warm-up job of its own.
    static void UploadLater(const std::shared_ptr<Sprite>& sprite);

    /// Empty while the pixels are only on the GPU, or in `chain`.
    Render::Image image;
    /// A large picture read ahead, ready for its texture; gone once that is made.
    std::optional<Render::MipChain> chain;
    /// The file it was read from, if any.
    std::filesystem::path source;
    Render::Texture texture;
    /// Where it lies in the shared atlas, and which filling of the atlas that was: the atlas is emptied when the
    /// textures are released.
    std::optional<Render::ImageAtlas::Entry> packed;
    uint64_t packedInto = 0;
    Vector2Int size;
    Edges borders;
};

/// A field that names a sprite: templates write the asset key, and a missing asset is an error naming the field.
struct SpriteField {
    std::string key;
    std::shared_ptr<Sprite> sprite;
};

Json::value JsonWrite(const SpriteField& field, Json::Writer& writer);
void JsonRead(const Json::value& json, SpriteField& field, Json::Reader& reader);

}  // namespace Engine::UI
