/*
 * Places copies of controls over their originals on a tutorial overlay, and plays a page of
 * pictures and arrows that pop in one by one. For the overlay, UI elements and world points are
 * first turned into window positions, and `LocalPointOfWindow` then converts those to the dim
 * layer's rect. The camera chosen in `OnCreate` decides how that conversion is done. A point that
 * can't be converted comes back empty, and the copy then keeps its current position. The page
 * shares its recorded scales between `OnCreate`, which must see them first, and the animation
 * started by `OnEnable`.
 */
#include "session/tutorial/TutorialCanvas.h"

#include "board/view/ScreenPoint.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/world/Camera.h"
#include "framework/popups/IPopUp.h"
#include "framework/popups/PopUp.h"

namespace Tavimo::Runtime {

namespace {

// Climbs from one enclosing canvas to the next until it reaches the root, since scale and size are
// read from the root. Gives null when the object is under no canvas.
const Engine::UI::Canvas* RootOf(const Engine::Object& object) {
    const Engine::UI::Canvas* root = object.GetComponentInParent<Engine::UI::Canvas>();
    while (root && !root->IsRoot()) {
        root = root->GetObject().Parent()->GetComponentInParent<Engine::UI::Canvas>();
    }
    return root;
}

}  // namespace

void TutorialCanvas::OnCreate() {
    canvas = GetComponent<Engine::UI::Canvas>();
    // Chosen once here, so a later change of canvas mode is not picked up.
    _camera =
        canvas && canvas->GetMode() != Engine::UI::Canvas::Mode::Overlay ? Engine::World::Camera::Main() : nullptr;
}

Engine::Object& TutorialCanvas::Copy(const Engine::UI::RectTransform& transformTutorial) {
    Engine::Object& copy = Engine::Templates::Clone(transformTutorial.GetObject(), bg ? &bg->GetObject() : nullptr);
    if (auto* copyRect = dynamic_cast<Engine::UI::RectTransform*>(&copy.GetTransform())) {
        // `SetUpRect` leaves the scale alone, so it is carried over here.
        copyRect->SetLocalScale(transformTutorial.LocalScale());
        SetUpRect(transformTutorial, *copyRect);
    }
    return copy;
}

std::optional<Engine::Vector2> TutorialCanvas::LocalPointOfWindow(Engine::Vector2 window) const {
    if (!bg) {
        return std::nullopt;
    }
    const Engine::UI::Canvas* root = RootOf(bg->GetObject());
    if (!root) {
        return std::nullopt;
    }
    const Engine::Vector2Int size = Engine::UI::WindowSize();
    Engine::Vector2 onRoot;
    if (_camera) {
        const auto hit = Engine::UI::WindowToCanvas(*root, window, size, _camera->ViewProjection());
        if (!hit) {
            return std::nullopt;
        }
        onRoot = *hit;
    } else {
        const float scale = root->ScaleFactor(size);
        // Window y runs down from the top and canvas y up from the bottom. At scale 2 on a canvas
        // 960 units high, window point (200, 300) becomes (100, 960 - 150) = (100, 810).
        onRoot = {window.x / scale, root->CanvasSize(size).y - window.y / scale};
    }
    // Goes through world space, so any nesting, offset or scale between the root and the dim layer
    // is accounted for.
    const Engine::Matrix toBg = bg->WorldToLocal() * root->Rect().LocalToWorld();
    const Engine::Vector2 local(toBg * Engine::Vector4(onRoot, 0, 1));
    // Anchored positions are measured from the middle of the parent's rect once the anchors are (0.5, 0.5).
    return local - bg->GetRect().Center();
}

std::optional<Engine::Vector2> TutorialCanvas::LocalPointOf(const Engine::UI::RectTransform& rect) const {
    const Engine::UI::Canvas* root = RootOf(rect.GetObject());
    // This is about the canvas that draws the element, which may use another mode than the
    // overlay: here the element's world position is projected, further down its window point is
    // asked for directly.
    if (root && root->GetMode() != Engine::UI::Canvas::Mode::Overlay) {
        if (const Engine::World::Camera* camera = Engine::World::Camera::Main()) {
            const Engine::Vector3 screen = camera->WorldToScreenPoint(rect.Position());
            return LocalPointOfWindow({screen.x, screen.y});
        }
        return std::nullopt;
    }
    const auto window = ScreenPoint::WindowPoint(rect);
    return window ? LocalPointOfWindow(*window) : std::nullopt;
}

std::optional<Engine::Vector2> TutorialCanvas::LocalPointOfWorld(Engine::Vector3 world) const {
    const Engine::World::Camera* camera = Engine::World::Camera::Main();
    if (!camera) {
        return std::nullopt;
    }
    const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return LocalPointOfWindow({screen.x, screen.y});
}

void TutorialCanvas::SetUpRect(const Engine::UI::RectTransform& rect, Engine::UI::RectTransform& copyRect) const {
    const auto local = LocalPointOf(rect);
    const Engine::Vector2 size = rect.GetRect().Size();
    // With both anchors at one point the size delta is the size itself, so the original's resolved
    // size fits here even if the original stretches with its parent.
    copyRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    copyRect.SetSizeDelta(size);
    // The centre goes over the centre, whatever the original's pivot.
    copyRect.SetPivot({0.5f, 0.5f});
    if (local) {
        copyRect.SetAnchoredPosition(*local);
    }
}

// Unlike `SetUpRect`, leaves the copy's size and pivot as they are.
void TutorialCanvas::SetUpRectNavigatorButton(const Engine::UI::RectTransform& rect,
                                              Engine::UI::RectTransform& copyRect) const {
    copyRect.SetLocalScale(rect.LocalScale());
    const auto local = LocalPointOf(rect);
    copyRect.SetAnchorMax(rect.AnchorMax());
    copyRect.SetAnchorMin(rect.AnchorMin());
    if (local) {
        copyRect.SetAnchoredPosition(*local);
    }
}

void TutorialProgressPopUp::OnCreate() {
    // The event reports clicks from other buttons too, so the sender is compared with `back`.
    Engine::UI::Button::Clicked.Subscribe(*this, [this](Engine::UI::Button& clicked) {
        if (back && &clicked == back.Get()) {
            OnClickClose();
        }
    });
    scaleValues.clear();
    for (const auto& part : transforms) {
        // A missing part still gets an entry, which keeps the indices in step with `transforms`.
        // Only x is recorded, so parts return to a uniform scale. This must precede `Hide`, which
        // shrinks them to `startScale`.
        scaleValues.push_back(part ? part->LocalScale().x : 1);
    }
}

void TutorialProgressPopUp::OnEnable() {
    Hide();
    StartRoutine(IEDoAnim());
}

void TutorialProgressPopUp::OnDisable() {
    // The pop-in tweens all have this transform as their target, so one call finishes them,
    // whichever part they scale.
    Engine::Tweens::Complete(GetTransform());
}

void TutorialProgressPopUp::Hide() {
    if (back) {
        back->SetEnabled(false);
    }
    for (const auto& part : transforms) {
        if (part) {
            part->GetObject().SetActive(false);
            part->SetLocalScale(Engine::Vector3(startScale));
        }
    }
}

Engine::Routine TutorialProgressPopUp::IEDoAnim() {
    co_await Engine::Seconds(START_WAIT_SECONDS);
    for (size_t i = 0; i < transforms.size(); ++i) {
        // Pictures sit at even indices and arrows at odd ones, so the order of `transforms`
        // matters.
        const bool arrow = i % 2 == 1;
        const float duration = arrow ? arrowDuration : imageDuration;
        if (Engine::Transform* part = transforms[i].Get()) {
            part->GetObject().SetActive(true);
            const float scale = i < scaleValues.size() ? scaleValues[i] : 1;
            Engine::Tweens::Scale(*part, Engine::Vector3(scale), duration)
                .SetEase(Engine::Ease::OutBack)
                .SetTarget(GetTransform());
        }
        // The next part starts before the current one has finished. With the default durations,
        // picture, arrow, picture start at 0.3, 0.4625 and 0.5625 s, and the button is enabled at
        // 0.725 s. A missing part still takes up its time.
        co_await Engine::Seconds(duration * (arrow ? 0.5f : 0.65f));
    }
    if (back) {
        back->SetEnabled(true);
    }
}

void TutorialProgressPopUp::OnClickClose() {
    Brackwell::Runtime::PopUp::Hide(GetObject());
}

}  // namespace Tavimo::Runtime
