/*
 * Plays short feedback animations on transforms. The flash is split in two: `BlinkImpactEffect`
 * takes one from the pool, places and sizes it and switches it on, and `BlinkEffect` then animates
 * itself from its enable hook, using the size it was given. The shake and the zoom only build
 * sequences on the caller's transform and hand them back.
 */
#include "rewards/effects/EffectHelper.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"

namespace Tavimo::Runtime::Presenter::RewardEffector {
namespace {

constexpr float BLINK_SECONDS = 1.5f;
constexpr float FLASH_SECONDS = 0.35f;
constexpr float FLASH_FROM_SCALE = 0.5f;
constexpr float FLASH_TO_SCALE = 1.5f;
constexpr float ZOOM_SECONDS = 0.2f;

}  // namespace

void BlinkEffect::OnEnable() {
    Engine::Transform& transform = GetTransform();
    // The scale found here is the flash's nominal size, so it must be set before enabling: given
    // 2, the flash grows from 1 to 3.
    const Engine::Vector3 scale = transform.LocalScale();
    transform.SetLocalScale(scale * FLASH_FROM_SCALE);
    Engine::Tweens::Scale(transform, scale * FLASH_TO_SCALE, FLASH_SECONDS).SetEase(Engine::Ease::OutQuad);
    if (auto* image = GetComponent<Engine::UI::Image>()) {
        Engine::Color color = image->GetColor();
        color.a = 1;
        image->SetColor(color);
        Engine::Tweens::Fade(image->ColorProperty(), 0, FLASH_SECONDS).SetEase(Engine::Ease::InQuad).SetLink(*this);
    }
}

void EffectHelper::BlinkImpactEffect(Engine::Transform& transform, float scale) {
    PoolManagerInGame<BlinkEffect>* pool = PoolManagerInGame<BlinkEffect>::Instance();
    if (!pool) {
        return;
    }
    BlinkEffect* flash = pool->Get(transform.Parent());
    if (!flash) {
        return;
    }
    flash->GetTransform().SetPosition(transform.Position());
    flash->GetTransform().SetLocalScale({scale, scale, scale});
    // Off and on again so that `OnEnable` runs now, with the position and scale just set, even if
    // the flash came out of the pool already active.
    flash->GetObject().SetActive(false);
    flash->GetObject().SetActive(true);
    Engine::Ref<BlinkEffect> kept(flash);
    Engine::Ref<PoolManagerInGame<BlinkEffect>> from(pool);
    // Both handles are checked again when the delay ends, as either object may be gone by then.
    Engine::Tweens::Delay(BLINK_SECONDS).SetUpdate(true).SetLink(*flash).OnComplete([kept, from] {
        if (kept && from) {
            from->Release(*kept);
        }
    });
}

Engine::Sequence EffectHelper::VibrationLockEffect(Engine::Transform& transform, float angle, float duration,
                                                   int loops) {
    transform.SetLocalEulerAngles({0, 0, 0});
    Engine::Sequence shake;
    shake.SetTarget(transform);
    shake.Append(Engine::Tweens::LocalRotate(transform, {0, 0, angle}, duration / 2));
    // Each swing crosses the full arc from one side to the other, hence twice the time of the
    // lead-in. With `duration` 0.1 and 4 loops the shake lasts 0.05 + 0.4 + 0.05 = 0.5 s.
    shake.Append(
        Engine::Tweens::LocalRotate(transform, {0, 0, -angle}, duration).SetLoops(loops, Engine::LoopType::Yoyo));
    shake.Append(Engine::Tweens::LocalRotate(transform, {0, 0, 0}, duration / 2));
    return shake;
}

Engine::Sequence EffectHelper::ZoomInOut(Engine::Transform& transform, float zoomScale) {
    Engine::Sequence zoom;
    zoom.SetTarget(transform);
    zoom.Append(Engine::Tweens::Scale(transform, zoomScale, ZOOM_SECONDS).SetEase(Engine::Ease::OutExpo));
    zoom.Append(Engine::Tweens::Scale(transform, 1, ZOOM_SECONDS).SetEase(Engine::Ease::InExpo));
    return zoom;
}

}  // namespace Tavimo::Runtime::Presenter::RewardEffector
