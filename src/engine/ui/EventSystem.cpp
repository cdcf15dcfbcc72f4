/*
 * Turns window pointer events into calls on the components under the pointer. `Handle` raycasts
 * the canvas layers from the top down, then lets `Hover`, `Press`, `Move` and `Release` update the
 * tracking kept for each pointer id and send the callbacks. The handlers for up, click and drag
 * are picked at the press and kept until the release, so they get their calls even when the
 * pointer has moved elsewhere. Callbacks may destroy objects, which is why handlers are held as
 * `Ref` and looked up again at each call.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

#include <glm/gtx/norm.hpp>

#include <map>

namespace Engine::UI {
namespace {

// Compared with a squared length, which saves a square root.
constexpr float DRAG_THRESHOLD_SQUARED = EventSystem::DRAG_THRESHOLD * EventSystem::DRAG_THRESHOLD;

/// One pointer between its press and its release, or hovering.
struct Tracking {
    PointerData data;
    bool pressed = false;
    Ref<Component> up;
    Ref<Component> click;
    Ref<Component> drag;
    Ref<Component> entered;
};

struct State {
    bool enabled = true;
    // While this is unset, world canvases take no hits.
    std::optional<Matrix> worldCamera;
    // Adding to a map leaves references to its other entries valid, so `Handle` can hold one
    // across callbacks.
    std::map<int, Tracking> pointers;
};

State& The() {
    static State state;
    return state;
}

/// The nearest enabled handler of `Interface` at or above `object`.
template <class Interface>
Component* HandlerFor(Object* object) {
    // A disabled handler is passed over and the search goes on upwards. On one object, the first
    // matching component wins.
    for (Object* at = object; at; at = at->Parent()) {
        for (size_t i = 0; i < at->ComponentCount(); ++i) {
            Component& component = at->ComponentAt(i);
            if (!component.Destroyed() && component.ActiveAndEnabled() && dynamic_cast<Interface*>(&component)) {
                return &component;
            }
        }
    }
    return nullptr;
}

/// Calls `method` on the handler, if it is still there and handles `Interface`.
template <class Interface, class Method>
void Send(const Ref<Component>& handler, Method method, const PointerData& data) {
    // A destroyed handler reads as null and gets nothing. Being enabled isn't checked here, so a
    // handler disabled during a press still gets its up.
    if (auto* alive = dynamic_cast<Interface*>(handler.Get())) {
        (alive->*method)(data);
    }
}

std::optional<Vector2> CanvasPoint(const Canvas& root, Vector2 windowPoint) {
    const Vector2Int window = WindowSize();
    if (root.GetMode() == Canvas::Mode::Overlay) {
        const float scale = root.ScaleFactor(window);
        // Window y runs down and canvas y runs up, hence the flip. In a 540 x 960 window with the
        // default reference the scale is 0.5, so (100, 200) becomes (200, 1920 - 400) = (200,
        // 1520).
        return Vector2(windowPoint.x / scale, root.CanvasSize(window).y - windowPoint.y / scale);
    }
    if (!The().worldCamera) {
        return std::nullopt;
    }
    return WindowToCanvas(root, windowPoint, window, *The().worldCamera);
}

/// `point` in `root`'s space, seen from `rect`.
Vector2 ToLocal(const RectTransform& rect, const Canvas& root, Vector2 point) {
    const Matrix toLocal = rect.WorldToLocal() * root.Rect().LocalToWorld();
    return Vector2(toLocal * Vector4(point, 0, 1));
}

bool InsideMasks(const Graphic& graphic, const Canvas& root, Vector2 point) {
    // Starts at the parent, so a mask doesn't clip the graphic on its own object.
    for (Object* at = graphic.GetObject().Parent(); at; at = at->Parent()) {
        const Mask* mask = at->GetComponent<Mask>();
        const auto* rect = at->GetTransform().As<RectTransform>();
        if (mask && mask->Enabled() && rect && !rect->GetRect().Contains(ToLocal(*rect, root, point))) {
            return false;
        }
        // Checked after the mask test, so a mask on the root canvas itself still counts.
        if (at == &root.GetObject()) {
            break;
        }
    }
    return true;
}

Object* HitObject(const std::optional<EventSystem::Hit>& hit) {
    // A graphic in a non-interactable group gives null here, yet it has already ended the raycast,
    // so what lies behind it gets nothing either.
    return hit && hit->interactable ? &hit->graphic->GetObject() : nullptr;
}

void Hover(Tracking& tracking, Object* over) {
    Component* enter = HandlerFor<IPointerEnter>(over);
    // Handlers are compared, not graphics, so moving between two children of one button sends
    // neither exit nor enter.
    if (enter == tracking.entered.Get()) {
        return;
    }
    Send<IPointerExit>(tracking.entered, &IPointerExit::OnPointerExit, tracking.data);
    tracking.entered = enter;
    Send<IPointerEnter>(tracking.entered, &IPointerEnter::OnPointerEnter, tracking.data);
}

/// Ends a press: the up, the end of a drag, and the click when `click` still holds.
void Release(Tracking& tracking, Object* over, bool mayClick) {
    if (!tracking.pressed) {
        return;
    }
    // Cleared before any callback, so that a nested `Release`, as when `OnPointerUp` disables the
    // event system, returns at once.
    tracking.pressed = false;
    Send<IPointerUp>(tracking.up, &IPointerUp::OnPointerUp, tracking.data);
    // The click needs the same handler under the pointer as at the press, though not the same
    // graphic: pressing a button's label and releasing on its icon counts. The up goes first, so a
    // button has dropped its held look before its actions run.
    if (mayClick && !tracking.data.dragging && tracking.click && HandlerFor<IPointerClick>(over) == tracking.click) {
        Send<IPointerClick>(tracking.click, &IPointerClick::OnPointerClick, tracking.data);
    }
    if (tracking.data.dragging) {
        Send<IEndDrag>(tracking.drag, &IEndDrag::OnEndDrag, tracking.data);
    }
    // Reset only after `OnEndDrag`, which still sees `dragging` set in its data.
    tracking.data.dragging = false;
    tracking.up = tracking.click = tracking.drag = nullptr;
}

void Press(Tracking& tracking, Object* over) {
    tracking.pressed = true;
    tracking.data.pressPosition = tracking.data.position;
    tracking.data.dragging = false;
    // The three searches are separate, so a press on a button inside a scrolling list can click
    // the one and drag the other.
    tracking.up = HandlerFor<IPointerUp>(over);
    tracking.click = HandlerFor<IPointerClick>(over);
    tracking.drag = HandlerFor<IDrag>(over);
    // Told of every press, with null when nothing interactable was hit.
    InputField::PressedOn(over);
    Send<IPointerDown>(HandlerFor<IPointerDown>(over), &IPointerDown::OnPointerDown, tracking.data);
}

void Move(Tracking& tracking) {
    if (!tracking.pressed) {
        return;
    }
    if (!tracking.data.dragging &&
        glm::length2(tracking.data.position - tracking.data.pressPosition) > DRAG_THRESHOLD_SQUARED) {
        tracking.data.dragging = true;
        // Passing the threshold gives up the click for good, even if the pointer comes back or
        // nothing handles the drag.
        tracking.click = nullptr;
        Send<IBeginDrag>(tracking.drag, &IBeginDrag::OnBeginDrag, tracking.data);
    }
    // Not an else: the move that begins a drag also sends the first `OnDrag`, so its distance
    // isn't lost.
    if (tracking.data.dragging) {
        Send<IDrag>(tracking.drag, &IDrag::OnDrag, tracking.data);
    }
}

/// The topmost graphic of one layer at a window point.
std::optional<EventSystem::Hit> RaycastLayer(const CanvasLayer& layer, Vector2 windowPoint) {
    const auto point = CanvasPoint(*layer.root, windowPoint);
    if (!point) {
        return std::nullopt;
    }
    // Goes backwards, because graphics drawn later lie on top.
    for (auto graphic = layer.graphics.rbegin(); graphic != layer.graphics.rend(); ++graphic) {
        Graphic& candidate = **graphic;
        if (!candidate.RaycastTarget() || !candidate.ActiveAndEnabled()) {
            continue;
        }
        const CanvasGroup::State group = CanvasGroup::Of(candidate.GetObject());
        // The point is in the root's space, so it is converted to the graphic's own before the
        // shape is tested.
        if (!group.blocksRaycasts || !candidate.Contains(ToLocal(candidate.Rect(), *layer.root, *point)) ||
            !InsideMasks(candidate, *layer.root, *point)) {
            continue;
        }
        return EventSystem::Hit{&candidate, layer.root, *point, group.interactable};
    }
    return std::nullopt;
}

}  // namespace

std::optional<Vector2> PointerData::LocalPoint(const RectTransform& rect, Vector2 windowPoint) const {
    const Canvas* root = canvas.Get();
    if (!root) {
        return std::nullopt;
    }
    const auto point = CanvasPoint(*root, windowPoint);
    return point ? std::optional(ToLocal(rect, *root, *point)) : std::nullopt;
}

void EventSystem::SetEnabled(bool enabled) {
    State& state = The();
    if (state.enabled && !enabled) {
        // Later events will be ignored, so each press is ended now, without a click, and each
        // hovered handler gets its exit. Otherwise a button would stay held.
        for (auto& [id, tracking] : state.pointers) {
            Release(tracking, nullptr, false);
            Hover(tracking, nullptr);
        }
    }
    state.enabled = enabled;
}

bool EventSystem::Enabled() {
    return The().enabled;
}

void EventSystem::SetWorldCamera(std::optional<Matrix> viewProjection) {
    The().worldCamera = viewProjection;
}

std::optional<EventSystem::Hit> EventSystem::Raycast(Vector2 windowPoint) {
    const auto& layers = CanvasLayers();
    // Overlays lie over the 3D scene, so world canvases take hits only after every overlay.
    for (const Canvas::Mode mode : {Canvas::Mode::Overlay, Canvas::Mode::World}) {
        for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
            if ((*layer)->root->GetMode() != mode) {
                continue;
            }
            if (auto hit = RaycastLayer(**layer, windowPoint)) {
                return hit;
            }
        }
    }
    return std::nullopt;
}

Object* EventSystem::TapTarget(Vector2 windowPoint) {
    if (!Enabled()) {
        return nullptr;
    }
    Object* hit = HitObject(Raycast(windowPoint));
    Component* click = HandlerFor<IPointerClick>(hit);
    // Gives the object that would take the click, such as the button around a label, or the hit
    // object itself when nothing there handles clicks.
    return click ? &click->GetObject() : hit;
}

void EventSystem::Handle(const PointerEvent& event) {
    State& state = The();
    if (!state.enabled) {
        return;
    }
    Tracking& tracking = state.pointers[event.id];
    const auto hit = Raycast(event.position);
    Object* over = HitObject(hit);
    tracking.data.id = event.id;
    tracking.data.delta = event.position - tracking.data.position;
    tracking.data.position = event.position;
    tracking.data.scroll = event.scroll;
    // During a press the canvas stays the one pressed on, so `LocalPoint` keeps measuring in the
    // same space when a drag leaves it.
    if (event.type == PointerEvent::Type::Down || !tracking.pressed) {
        tracking.data.canvas = hit ? hit->root : nullptr;
    }
    switch (event.type) {
    case PointerEvent::Type::Down:
        // A new touch may land far from where this id was last seen, and that jump is no movement.
        tracking.data.delta = {0, 0};
        // A second down without an up between them first ends the earlier press, with no click.
        Release(tracking, over, false);
        // Comes before the press, so that a touch, which may arrive with no move first, sends its
        // enter ahead of its down.
        Hover(tracking, over);
        Press(tracking, over);
        break;
    case PointerEvent::Type::Move:
        Hover(tracking, over);
        Move(tracking);
        break;
    case PointerEvent::Type::Up:
        Release(tracking, over, true);
        break;
    case PointerEvent::Type::Scroll:
        Send<IScroll>(HandlerFor<IScroll>(over), &IScroll::OnScroll, tracking.data);
        break;
    case PointerEvent::Type::Cancel:
        Release(tracking, over, false);
        Hover(tracking, nullptr);
        break;
    }
}

}  // namespace Engine::UI
