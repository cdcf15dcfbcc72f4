#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <memory>

/// How a surface takes light. Materials are shared by handle: a change through one copy shows on every mesh that
/// uses it, and meshes that share one material and one mesh are drawn in one instanced call.
namespace Engine::Render {

struct MaterialProperties {
    /// Straight alpha; multiplies the texture and the vertex colours.
    Color baseColor = WHITE;
    Texture texture;
    /// Unlit surfaces show their colour as it is: sprites in the world, glows.
    bool lit = true;
    /// Transparent surfaces are blended and drawn after the opaque ones, farthest first; they write no depth.
    bool transparent = false;
    /// Share of the base colour that shows whatever the light, so shadowed sides keep their hue.
    float emission = 0.25f;
    /// Brightens edges that turn away from the camera, which rounds chunky shapes off.
    float rim = 0.2f;
    /// Strength of a broad, soft highlight from the light.
    float highlight = 0.35f;
};

class Material {
public:
    Material() = default;
    explicit Material(MaterialProperties properties)
        : properties(std::make_shared<MaterialProperties>(std::move(properties))) {}

    bool Valid() const { return properties != nullptr; }
    const MaterialProperties& Properties() const { return *properties; }
    MaterialProperties& Edit() { return *properties; }
    const void* Id() const { return properties.get(); }
    bool operator==(const Material& other) const { return properties == other.properties; }

private:
    std::shared_ptr<MaterialProperties> properties;
};

}  // namespace Engine::Render
