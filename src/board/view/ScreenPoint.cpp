/*
 * Takes a UI rect through its root canvas into window pixels, and from there through a camera into
 * the world. WorldPoint builds on WindowPoint and that on WindowRect, so the overlay test sits in
 * one place, and an empty result passes upward until WorldPoint replaces it with the camera's
 * position.
 */
#include "board/view/ScreenPoint.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/world/Camera.h"

#include <algorithm>

namespace Tavimo::Runtime::ScreenPoint {

std::optional<Engine::Rect> WindowRect(const Engine::UI::RectTransform& rect) {
    const Engine::UI::Canvas* root = rect.GetObject().GetComponentInParent<Engine::UI::Canvas>();
    // Climbs past nested canvases, because the mode, scale and size used below are those of the
    // root.
    while (root && !root->IsRoot()) {
        root = root->GetObject().Parent()->GetComponentInParent<Engine::UI::Canvas>();
    }
    if (!root || root->GetMode() != Engine::UI::Canvas::Mode::Overlay) {
        return std::nullopt;
    }
    const Engine::Vector2Int size = Engine::UI::WindowSize();
    const float scale = root->ScaleFactor(size);
    const float height = root->CanvasSize(size).y;
    const Engine::Matrix toRoot = root->Rect().WorldToLocal() * rect.LocalToWorld();
    const Engine::Rect local = rect.GetRect();
    // Mapping can swap the two corners, so min and max put them in order again. With height 1000
    // and scale 2, a rect from y 100 to 300 becomes window y 1400 to 1800.
    const Engine::Vector2 a = Engine::Vector2(toRoot * Engine::Vector4(local.min, 0, 1));
    const Engine::Vector2 b = Engine::Vector2(toRoot * Engine::Vector4(local.max, 0, 1));
    // The canvas counts y up from the bottom, the window down from the top.
    return Engine::Rect{{std::min(a.x, b.x) * scale, (height - std::max(a.y, b.y)) * scale},
                        {std::max(a.x, b.x) * scale, (height - std::min(a.y, b.y)) * scale}};
}

std::optional<Engine::Vector2> WindowPoint(const Engine::UI::RectTransform& rect) {
    const auto window = WindowRect(rect);
    return window ? std::optional(window->Center()) : std::nullopt;
}

Engine::Vector3 WorldPoint(const Engine::UI::RectTransform& rect, const Engine::World::Camera& camera) {
    const auto window = WindowPoint(rect);
    if (!window) {
        return camera.GetTransform().Position();
    }
    return camera.ScreenToWorldPoint({window->x, window->y, UI_DEPTH});
}

}  // namespace Tavimo::Runtime::ScreenPoint
