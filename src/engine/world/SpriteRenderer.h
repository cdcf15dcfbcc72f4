#pragma once

#include "engine/records/Json.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/world/TextureCache.h"
#include "engine/world/Tintable.h"

#include <string>

namespace Engine::World {

class Camera;

/// A picture on a quad in the world, centred on its object and facing its object's -z (towards a camera looking
/// along +z), or always facing the camera when `billboard` is set. Unlit and blended.
class SpriteRenderer : public Component, public Tintable {
public:
    Color Tint() const override { return color; }
    void SetTint(Color tint) override { color = tint; }

    /// Adds the quad to the scene pass of `camera`.
    void Draw(Render::Renderer& renderer, const Camera& camera);

    /// An image asset's key; empty draws `shape` instead.
    std::string image;
    TextureShape shape = TextureShape::Square;
    /// In world units, before the object's scale.
    Vector2 size{1, 1};
    Color color = WHITE;
    bool billboard = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    DESCRIBE(SpriteRenderer, (), (image, shape, size, color, billboard))
};

}  // namespace Engine::World
