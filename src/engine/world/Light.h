#pragma once

#include "engine/records/Json.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace Engine::World {

/// The scene's light: one directional light shining along its object's forward, over ambient and a sky-to-ground
/// tint. The world draw uses the first enabled one, or the renderer's defaults when there is none.
class Light : public Component {
public:
    /// What the world draw lights the scene with now.
    static Render::Lighting Current();

    Render::Lighting Lighting() const;

    Color color = Render::Lighting{}.color;
    float intensity = 1;
    Color ambient = Render::Lighting{}.ambient;
    Color sky = Render::Lighting{}.sky;
    Color ground = Render::Lighting{}.ground;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    DESCRIBE(Light, (), (color, intensity, ambient, sky, ground))
};

}  // namespace Engine::World
