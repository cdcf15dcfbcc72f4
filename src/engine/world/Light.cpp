/*
 * Turns the first registered light into the renderer's lighting, or gives default lighting when
 * none is registered; lights join on enable and leave on disable.
 */
#include "engine/world/Light.h"

#include "engine/scene/Transform.h"
#include "engine/world/Registry.h"

namespace Engine::World {

Render::Lighting Light::Current() {
    const auto& lights = Registry<Light>::All();
    return lights.empty() ? Render::Lighting{} : lights.front()->Lighting();
}

Render::Lighting Light::Lighting() const {
    // Intensity scales this colour alone; its alpha and the ambient, sky and ground colours pass
    // unchanged.
    const Color scaled{color.r * intensity, color.g * intensity, color.b * intensity, color.a};
    return {.direction = GetTransform().Forward(), .color = scaled, .ambient = ambient, .sky = sky, .ground = ground};
}

void Light::OnEnable() {
    Registry<Light>::Add(*this);
}

void Light::OnDisable() {
    Registry<Light>::Remove(*this);
}

}  // namespace Engine::World
