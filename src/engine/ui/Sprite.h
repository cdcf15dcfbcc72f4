#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine::UI {

/// A picture that images draw: a PNG asset found by key, read once and shared by every image that names it. Its
/// pixels go to the GPU on first draw, so layouts and geometry work without a context.
class Sprite {
public:
    /// The sprite for an asset key, read now when it is new. Throws naming the key when there is no such asset.
    static std::shared_ptr<Sprite> Get(std::string_view key);
    /// Drops every GPU texture (they come back on the next draw); call it before the context goes.
    static void ReleaseTextures();

    explicit Sprite(Render::Image image);

    Vector2Int Size() const { return size; }
    /// Needs the context current.
    const Render::Texture& Texture();

private:
    Render::Image image;
    Render::Texture texture;
    Vector2Int size;
};

/// A field that names a sprite: templates write the asset key, and a missing asset is an error naming the field.
struct SpriteField {
    std::string key;
    std::shared_ptr<Sprite> sprite;
};

Json::value JsonWrite(const SpriteField& field, Json::Writer& writer);
void JsonRead(const Json::value& json, SpriteField& field, Json::Reader& reader);

}  // namespace Engine::UI
