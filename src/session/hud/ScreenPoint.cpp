/*
 * Turns the centre of a UI rectangle into a window point, and that into a world point at a fixed
 * depth from a camera. The window step needs a root canvas in overlay mode; without one the world
 * step falls back to the camera's own position.
 */
#include "session/hud/ScreenPoint.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/world/Camera.h"

namespace Tavimo::Runtime::ScreenPoint {

std::optional<Engine::Vector2> WindowPoint(const Engine::UI::RectTransform& rect) {
    const Engine::UI::Canvas* root = rect.GetObject().GetComponentInParent<Engine::UI::Canvas>();
    while (root && !root->IsRoot()) {
        // Starts at the parent, so the climb moves on from the nested canvas just tested.
        root = root->GetObject().Parent()->GetComponentInParent<Engine::UI::Canvas>();
    }
    if (!root || root->GetMode() != Engine::UI::Canvas::Mode::Overlay) {
        return std::nullopt;
    }
    const Engine::Vector2Int size = Engine::UI::WindowSize();
    const float scale = root->ScaleFactor(size);
    const Engine::Matrix toRoot = root->Rect().WorldToLocal() * rect.LocalToWorld();
    const Engine::Vector2 center = Engine::Vector2(toRoot * Engine::Vector4(rect.GetRect().Center(), 0, 1));
    // Flips y and scales canvas units: at scale 2 in a canvas 800 high, centre (100, 700) becomes
    // (200, 200).
    return Engine::Vector2(center.x * scale, (root->CanvasSize(size).y - center.y) * scale);
}

Engine::Vector3 WorldPoint(const Engine::UI::RectTransform& rect, const Engine::World::Camera& camera) {
    const auto window = WindowPoint(rect);
    if (!window) {
        return camera.GetTransform().Position();
    }
    return camera.ScreenToWorldPoint({window->x, window->y, UI_DEPTH});
}

}  // namespace Tavimo::Runtime::ScreenPoint
