#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Engine::UI {
class RectTransform;
}
namespace Engine::World {
class Camera;
}

namespace Tavimo::Runtime::ScreenPoint {

/// How far in front of the camera a world point under a UI element is taken: nearer than the board, so that
/// effects flying there pass over it.
inline constexpr float UI_DEPTH = 2;

/// An overlay UI rect in window pixels (y down, so `min.y` is its top edge); nothing when it is on no overlay canvas.
std::optional<Engine::Rect> WindowRect(const Engine::UI::RectTransform& rect);
/// The centre of that rect.
std::optional<Engine::Vector2> WindowPoint(const Engine::UI::RectTransform& rect);
/// The world point under that centre, `UI_DEPTH` in front of `camera`; the camera's own position when the rect is
/// on no overlay canvas.
Engine::Vector3 WorldPoint(const Engine::UI::RectTransform& rect, const Engine::World::Camera& camera);

}  // namespace Tavimo::Runtime::ScreenPoint
