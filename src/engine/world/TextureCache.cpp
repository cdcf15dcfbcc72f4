/*
 * Draws small white shapes pixel by pixel on the CPU and keeps them, with image assets loaded by
 * key, as textures in one cache shared through a static. A lookup makes its texture on first use
 * and later hands back the same one. Shape fills its slot from ShapeImage, which asks Coverage for
 * the alpha at each pixel, and Coverage uses StarDistance for the star. Release empties the cache,
 * after which lookups build their textures afresh.
 */
#include "engine/world/TextureCache.h"

#include "engine/assets/Assets.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <array>
#include <cmath>
#include <map>
#include <string>

namespace Engine::World::TextureCache {

namespace {

constexpr int SHAPE_SIZE = 64;
constexpr Vector2Int CONFETTI_SIZE{32, 16};
constexpr int STAR_POINTS = 5;
/// The star's inner corners as a share of its outer ones.
constexpr float STAR_INNER = 0.45f;
/// The width of the soft edge, in pixels.
constexpr float EDGE = 1.5f;

struct Cache {
    // One slot per TextureShape value, indexed by the enum's number, so a new shape needs a bigger
    // array here.
    std::array<Render::Texture, 4> shapes;
    // The transparent comparison lets Image search with a string_view without building a string
    // first.
    std::map<std::string, Render::Texture, std::less<>> images;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

/// Signed distance from a point to the star's outline, negative inside, in the star's own units.
float StarDistance(Vector2 point) {
    // Fold the point into one wedge of the star, then measure to the edge from an outer tip to an inner corner.
    const float wedge = glm::two_pi<float>() / STAR_POINTS;
    float angle = std::atan2(point.x, point.y);
    // The second fmod brings negative angles into range: -80 degrees gives -8, then 64, which the
    // mirror step below turns into 8.
    angle = std::fmod(std::fmod(angle, wedge) + wedge, wedge);
    if (angle > wedge / 2) {
        angle = wedge - angle;
    }
    const float radius = glm::length(point);
    const Vector2 folded{radius * std::sin(angle), radius * std::cos(angle)};
    const Vector2 tip{0, 1};
    const Vector2 inner{STAR_INNER * std::sin(wedge / 2), STAR_INNER * std::cos(wedge / 2)};
    const Vector2 edge = inner - tip;
    const float along = glm::clamp(glm::dot(folded - tip, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
    const float distance = glm::length(folded - (tip + edge * along));
    // The cross product's sign tells the side of the edge: the centre gives about -0.26, so inside
    // is negative.
    const float side = edge.x * (folded.y - tip.y) - edge.y * (folded.x - tip.x);
    return side < 0 ? -distance : distance;
}

float Coverage(TextureShape shape, Vector2 pixel, Vector2 size) {
    const Vector2 half = size * 0.5f;
    // Adding 0.5 measures from the pixel's middle, which keeps the shape symmetric in an
    // even-sized image.
    const Vector2 centred = pixel + 0.5f - half;
    switch (shape) {
    case TextureShape::SoftCircle: {
        const float distance = glm::length(centred) / half.x;
        const float fade = Clamp01(1 - distance);
        return fade * fade * (3 - 2 * fade);
    }
    case TextureShape::Star: {
        // Image rows count downwards, so y is flipped to point a tip at row 0. Dividing by 0.95
        // below shrinks the star to leave room for its soft edge.
        const Vector2 unit{centred.x / half.x, -centred.y / half.y};
        return Clamp01(0.5f - StarDistance(unit / 0.95f) * half.x / EDGE);
    }
    case TextureShape::Confetti: {
        const float corner = size.y * 0.2f;
        // For 32 by 16 the corner radius is 3.2 and the straight edges lie at 15 and 7 from the
        // centre, one pixel inside the image.
        const Vector2 inside = glm::max(glm::abs(centred) - (half - corner - 1.0f), Vector2{0, 0});
        return Clamp01(0.5f - (glm::length(inside) - corner) / EDGE);
    }
    case TextureShape::Square:
        return 1;
    }
    return 0;
}

}  // namespace

Render::Image ShapeImage(TextureShape shape) {
    const Vector2Int size = shape == TextureShape::Confetti ? CONFETTI_SIZE : Vector2Int{SHAPE_SIZE, SHAPE_SIZE};
    Render::Image image(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            image.SetPixel(x, y, WHITE.WithAlpha(Coverage(shape, {x, y}, Vector2(size))));
        }
    }
    return image;
}

const Render::Texture& Shape(TextureShape shape) {
    Render::Texture& texture = TheCache().shapes.at(static_cast<size_t>(shape));
    if (!texture.Valid()) {
        texture = Render::Texture(ShapeImage(shape));
    }
    return texture;
}

const Render::Texture& Image(std::string_view key) {
    auto& images = TheCache().images;
    auto found = images.find(key);
    if (found == images.end()) {
        // The texture is loaded before anything is inserted, so a throw leaves no empty entry. Map
        // entries do not move, so references handed out earlier stay valid until Release.
        found =
            images.emplace(std::string(key), Render::Texture::Load(Assets::Require(key, Assets::Kind::Image))).first;
    }
    return found->second;
}

void Release() {
    // The static itself lives until the program exits, so assigning an empty cache is what
    // destroys the textures earlier, while their context still exists.
    TheCache() = {};
}

}  // namespace Engine::World::TextureCache
