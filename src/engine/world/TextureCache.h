#pragma once

#include "engine/records/Json.h"
#include "engine/render/Texture.h"

#include <string_view>

namespace Engine::World {

/// Small white pictures made in code, tinted where they are drawn.
enum class TextureShape {
    /// A disc fading out to its rim: sparkles, dust, glows.
    SoftCircle,
    /// A five-pointed star with a soft edge.
    Star,
    /// A rectangle with slightly rounded corners, twice as wide as tall: confetti.
    Confetti,
    /// A plain white square.
    Square,
};
DESCRIBE_ENUM(TextureShape, SoftCircle, Star, Confetti, Square)

/// Textures made once and shared: generated shapes, and image assets by key. Every call needs the context current.
namespace TextureCache {

const Render::Texture& Shape(TextureShape shape);
/// Throws naming the key when there is no such image.
const Render::Texture& Image(std::string_view key);
/// The pixels of a generated shape, on the CPU.
Render::Image ShapeImage(TextureShape shape);
/// Drops every texture; call it before the context that made them goes away.
void Release();

}  // namespace TextureCache

}  // namespace Engine::World
