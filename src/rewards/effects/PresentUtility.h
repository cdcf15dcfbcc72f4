#pragma once

#include "engine/tweens/Ease.h"
#include "engine/tweens/Tween.h"

class IPresenter;
namespace Engine {
class Transform;
}

namespace Tavimo::Runtime::Presenter {

/// The pop-in and shrink-away of rewards and badges; each tween plays at once.
struct PresentUtility {
    /// Activates the object and scales it from 0.02 to `targetScale`.
    static Engine::Tween Show(Engine::Transform& transform, float duration, float targetScale, Engine::Ease ease);
    /// Scales to `targetScale`, then deactivates the object.
    static Engine::Tween Hide(Engine::Transform& transform, float duration, float targetScale, Engine::Ease ease);
    static Engine::Tween Show(IPresenter& presenter, float duration, float targetScale);
    /// Shrinks the view, then gives it back to its pool.
    static Engine::Tween Hide(IPresenter& presenter, float duration, float targetScale);
};

}  // namespace Tavimo::Runtime::Presenter
