#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace Engine::UI {
class Button;
class Canvas;
class RectTransform;
}  // namespace Engine::UI
namespace Engine::World {
class Camera;
}

namespace Tavimo::Runtime {

/// An overlay with a dim layer. A tutorial highlights a control by putting a copy of it on the overlay, exactly over
/// the control, where it shows through the dimming and can be pressed.
class TutorialCanvas : public Engine::Component {
public:
    /// A copy of `transformTutorial` under the dim layer, over the original and shown; its `T`, or null.
    template <class T>
    T* Add(const Engine::UI::RectTransform& transformTutorial) {
        Engine::Object& copy = Copy(transformTutorial);
        copy.SetActive(true);
        return copy.GetComponent<T>();
    }
    /// The same, left as the original's active state is.
    Engine::Object& Add(const Engine::UI::RectTransform& transformTutorial) { return Copy(transformTutorial); }

    /// Puts `copyRect`, on this overlay, over `rect`, wherever that is drawn.
    void SetUpRect(const Engine::UI::RectTransform& rect, Engine::UI::RectTransform& copyRect) const;
    /// The same for a copy of a navigation bar button, which keeps the button's anchors and scale.
    void SetUpRectNavigatorButton(const Engine::UI::RectTransform& rect, Engine::UI::RectTransform& copyRect) const;

    /// Where a world point or a UI element is, as a point of the dim layer's rect.
    std::optional<Engine::Vector2> LocalPointOf(const Engine::UI::RectTransform& rect) const;
    std::optional<Engine::Vector2> LocalPointOfWorld(Engine::Vector3 world) const;

protected:
    void OnCreate() override;

private:
    Engine::Object& Copy(const Engine::UI::RectTransform& transformTutorial);
    std::optional<Engine::Vector2> LocalPointOfWindow(Engine::Vector2 window) const;

    Engine::Ref<Engine::UI::RectTransform> bg;
    Engine::Ref<Engine::UI::Canvas> canvas;
    /// Null while the overlay is drawn over the window, else the main camera.
    Engine::Ref<Engine::World::Camera> _camera;

    DESCRIBE(TutorialCanvas, (), (bg))
};

/// A page of pictures joined by arrows that pop in one after the other each time it opens; its close button works
/// only once the last part is in.
class TutorialProgressPopUp : public Engine::Component {
public:
    static constexpr float START_WAIT_SECONDS = 0.3f;

    virtual void Hide();
    virtual Engine::Routine IEDoAnim();
    virtual void OnClickClose();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Engine::Ref<Engine::Transform>> transforms;
    Engine::Ref<Engine::UI::Button> back;
    float imageDuration = 0.25f;
    float arrowDuration = 0.2f;
    float startScale = 0.2f;
    std::vector<float> scaleValues;

    DESCRIBE(TutorialProgressPopUp, (), (transforms, back, imageDuration, arrowDuration, startScale, OnClickClose))
};

}  // namespace Tavimo::Runtime
