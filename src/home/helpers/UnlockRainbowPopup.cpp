#include "home/helpers/UnlockRainbowPopup.h"

#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "rewards/effects/EffectHelper.h"
#include "session/boosters/RainbowBoosterPowerUp.h"

void UnlockRainbowPopup::OnEnable() {
    if (!lockPrefab.empty() && lockTransform) {
        lockObject = &Engine::Templates::Instantiate(lockPrefab, &lockTransform->GetObject());
    }
}

void UnlockRainbowPopup::OnDisable() {
    if (lockObject) {
        Engine::Scene::Destroy(*lockObject);
    }
    lockObject = nullptr;
}

Engine::Sequence UnlockRainbowPopup::Move() {
    Engine::Sequence sequence;
    auto* booster = Engine::Scene::Find<Tavimo::Runtime::RainbowBoosterPowerUp>();
    Engine::Transform* target = booster ? booster->TargetEffectTransform() : nullptr;
    if (!target || !rainbowIcon || iconPrefab.empty()) {
        sequence.Play();
        return sequence;
    }
    // The canvases share one space, so the icon flies between the two rects' centres above the booster's canvas,
    // which stays while this popup closes.
    auto* canvas = target->GetObject().GetComponentInParent<Engine::UI::Canvas>();
    Engine::Object& icon =
        Engine::Templates::Instantiate(iconPrefab, canvas ? &canvas->GetObject() : &target->GetObject());
    icon.GetTransform().SetPosition(Engine::UI::WorldCenter(*rainbowIcon));
    Engine::Ref<Engine::Object> flying(&icon);
    Engine::Ref<Engine::Transform> landing(target);
    Engine::Tween move = Engine::Tweens::Move(icon.GetTransform(), Engine::UI::WorldCenter(*target), moveDuration);
    if (!moveCurve.Empty()) {
        move.SetEase(moveCurve);
    }
    sequence.SetTarget(icon);
    sequence.Append(move);
    sequence.Join(Engine::Tweens::Scale(icon.GetTransform(), ICON_END_SCALE, ICON_SCALE_SECONDS));
    sequence.AppendCallback([flying, landing] {
        if (landing) {
            Tavimo::Runtime::Presenter::RewardEffector::EffectHelper::BlinkImpactEffect(*landing, 1);
        }
        // The flying picture is a plain image with no trail to wait for: once on the button it has arrived.
        if (flying) {
            Engine::Scene::Destroy(*flying);
        }
    });
    sequence.Play();
    return sequence;
}
