#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Object.h"

#include <optional>

namespace Engine::UI {

class Canvas;
class Graphic;
class RectTransform;

/// A finger or the mouse, as the app reports it: positions in window pixels from the top left.
struct PointerEvent {
    enum class Type { Down, Move, Up, Scroll, Cancel };

    Type type = Type::Down;
    int id = 0;
    Vector2 position{0, 0};
    /// Wheel steps, positive up and right.
    Vector2 scroll{0, 0};
};

/// What handlers learn about a pointer.
struct PointerData {
    int id = 0;
    Vector2 position{0, 0};
    Vector2 pressPosition{0, 0};
    /// Since the last event, in window pixels.
    Vector2 delta{0, 0};
    Vector2 scroll{0, 0};
    bool dragging = false;
    /// The root canvas the press landed on.
    Ref<Canvas> canvas;

    /// Where the pointer is in `rect`'s space, through the canvas it pressed on; nothing when it has none or the
    /// pointer misses a world canvas's plane.
    std::optional<Vector2> LocalPosition(const RectTransform& rect) const { return LocalPoint(rect, position); }
    /// The same for any window point, such as the press position.
    std::optional<Vector2> LocalPoint(const RectTransform& rect, Vector2 windowPoint) const;
};

// Handlers: a component that implements one takes that event for its object and every descendant that does not.
class IPointerDown {
public:
    virtual ~IPointerDown() = default;
    virtual void OnPointerDown(const PointerData& pointer) = 0;
};
class IPointerUp {
public:
    virtual ~IPointerUp() = default;
    virtual void OnPointerUp(const PointerData& pointer) = 0;
};
class IPointerClick {
public:
    virtual ~IPointerClick() = default;
    virtual void OnPointerClick(const PointerData& pointer) = 0;
};
class IPointerEnter {
public:
    virtual ~IPointerEnter() = default;
    virtual void OnPointerEnter(const PointerData& pointer) = 0;
};
class IPointerExit {
public:
    virtual ~IPointerExit() = default;
    virtual void OnPointerExit(const PointerData& pointer) = 0;
};
class IBeginDrag {
public:
    virtual ~IBeginDrag() = default;
    virtual void OnBeginDrag(const PointerData& pointer) = 0;
};
class IDrag {
public:
    virtual ~IDrag() = default;
    virtual void OnDrag(const PointerData& pointer) = 0;
};
class IEndDrag {
public:
    virtual ~IEndDrag() = default;
    virtual void OnEndDrag(const PointerData& pointer) = 0;
};
class IScroll {
public:
    virtual ~IScroll() = default;
    virtual void OnScroll(const PointerData& pointer) = 0;
};

/// Turns pointer events into hits and hands them to handlers. There is one for the run.
///
/// A hit is the topmost graphic with `raycastTarget` under the pointer: canvases from the highest sorting order down,
/// within one the last drawn first, and only inside every mask above it. A group that does not block lets hits pass
/// through; a non-interactable one stops them, but hands nothing out. Each event goes to the nearest object, from
/// the hit up, with an enabled handler of its kind. The press's handlers keep the pointer until it is released: a
/// move past `DRAG_THRESHOLD` pixels starts a drag (to the nearest drag handler) and cancels the click, and a click
/// needs the release over the same click handler as the press.
class EventSystem {
public:
    static constexpr float DRAG_THRESHOLD = 12;

    struct Hit {
        Graphic* graphic = nullptr;
        Canvas* root = nullptr;
        Vector2 canvasPoint{0, 0};
        bool interactable = true;
    };

    /// Off, every pointer is released at once without a click, and later input is dropped: popups switch input off
    /// while they come and go.
    static void SetEnabled(bool enabled);
    static bool Enabled();
    /// Lets hits reach world canvases, seen through this camera; overlays stay in front of them.
    static void SetWorldCamera(std::optional<Matrix> viewProjection);

    static void Handle(const PointerEvent& event);
    /// The topmost hit at a window point, input on or off.
    static std::optional<Hit> Raycast(Vector2 windowPoint);
    /// The object a tap there would reach; see `UI::HitTest`.
    static Object* TapTarget(Vector2 windowPoint);
};

}  // namespace Engine::UI
