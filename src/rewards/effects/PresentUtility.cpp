/*
 * Tweens an object's scale in or out and ties its active state, or its return to the pool, to that
 * tween. Showing switches the object on before the tween starts; hiding switches it off or
 * releases it only once the tween completes. The presenter overloads fix the easing.
 */
#include "rewards/effects/PresentUtility.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"
#include "rewards/presenters/IPresenter.h"

namespace Tavimo::Runtime::Presenter {
namespace {

constexpr float SHOW_FROM_SCALE = 0.02f;

}  // namespace

Engine::Tween PresentUtility::Show(Engine::Transform& transform, float duration, float targetScale, Engine::Ease ease) {
    transform.GetObject().SetActive(true);
    // Set at once, so the object is not seen at its old size before the tween takes over.
    transform.SetLocalScale({SHOW_FROM_SCALE, SHOW_FROM_SCALE, SHOW_FROM_SCALE});
    return Engine::Tweens::Scale(transform, targetScale, duration).SetEase(ease);
}

Engine::Tween PresentUtility::Hide(Engine::Transform& transform, float duration, float targetScale, Engine::Ease ease) {
    Engine::Ref<Engine::Transform> target(&transform);
    return Engine::Tweens::Scale(transform, targetScale, duration).SetEase(ease).OnComplete([target] {
        // The object may have been destroyed while it shrank.
        if (target) {
            target->GetObject().SetActive(false);
        }
    });
}

Engine::Tween PresentUtility::Show(IPresenter& presenter, float duration, float targetScale) {
    return Show(presenter.Transform(), duration, targetScale, Engine::Ease::OutBack);
}

Engine::Tween PresentUtility::Hide(IPresenter& presenter, float duration, float targetScale) {
    // Ends with `Release` in place of a plain deactivation, so it does not go through the
    // transform overload.
    return Engine::Tweens::Scale(presenter.Transform(), targetScale, duration)
        .SetEase(Engine::Ease::InBack)
        .OnComplete([&presenter] { presenter.Release(); });
}

}  // namespace Tavimo::Runtime::Presenter
