#pragma once

#include "app/Settings.h"
#include "engine/core/Math.h"
#include "platform/Window.h"

namespace Engine::Render {
class Renderer;
}

namespace Tavimo {

/// The one list of every module and feature: their components, messages and record kinds, and their frame systems.
/// `settings` gives the outside services their addresses.
void RegisterEverything(const Settings& settings);

/// Hands an input event (not a window change) to the module that takes it.
void DeliverInput(const Platform::InputEvent& event);

/// Draws the 3D world and the UI over it.
void DrawEverything(Engine::Render::Renderer& renderer, Engine::Vector2Int size);

}  // namespace Tavimo
