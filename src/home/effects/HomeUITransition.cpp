/*
 * Slides the home interface's pieces away and back as one timed sequence per direction. OnStart
 * gathers the scene's hide and show effects into static lists, which lets Hide and Show be called
 * without an instance. Both go through PlayTogether, which asks each piece for its tween and
 * inserts it at that piece's delay.
 */
#include "home/effects/HomeUITransition.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"
#include "framework/widgets/InputBlockers.h"

namespace Tavimo::Runtime::HomeTransitionEffect {

namespace Effects {

Engine::Tween UIEffectMoveBy::DoEffect() {
    if (!transform) {
        // A move without a piece still takes its full duration, so the timing around it stays the
        // same.
        return Engine::Tweens::Delay(duration);
    }
    // Moving down with a length of 250 gives -250, which the relative tween adds to the piece's
    // local y.
    const float by = Sign() * moveLength;
    Engine::Tween move = Axis() == 0 ? Engine::Tweens::LocalMoveX(*transform, by, duration)
                                     : Engine::Tweens::LocalMoveY(*transform, by, duration);
    return move.SetRelative().SetEase(ease);
}

Engine::Tween UIEffectMoveHorizontalTo::DoEffect() {
    if (!transform) {
        return Engine::Tweens::Delay(duration);
    }
    return Engine::Tweens::LocalMoveX(*transform, targetX, duration).SetEase(ease);
}

Engine::Tween UIEffectMoveVerticalTo::DoEffect() {
    if (!transform) {
        return Engine::Tweens::Delay(duration);
    }
    return Engine::Tweens::LocalMoveY(*transform, targetY, duration).SetEase(ease);
}

}  // namespace Effects

namespace {

template <class T>
void Collect(std::vector<Engine::Ref<HomeUIPieceEffect>>& effects) {
    effects.clear();
    for (T* effect : Engine::Scene::FindAll<T>(true)) {
        effects.emplace_back(effect);
    }
}

}  // namespace

void HomeUIPieceEffect::OnCreate() {
    if (IHomeUIEffect* effect = Effect()) {
        effect->SetTransform(&GetTransform());
    }
}

Engine::Tween HomeHideUIEffect::GetEffect() {
    IHomeUIEffect* effect = hideUIEffect.Value();
    // Without a move the piece's active state is left alone, whatever `activeOnHide` says.
    if (!effect) {
        return Engine::Tweens::Delay(0);
    }
    Engine::Ref<Engine::Object> piece(&GetObject());
    const bool stayActive = activeOnHide;
    return effect->DoEffect().OnComplete([piece, stayActive] {
        if (piece) {
            piece->SetActive(stayActive);
        }
    });
}

Engine::Tween HomeShowUIEffect::GetEffect() {
    Engine::Ref<Engine::Object> piece(&GetObject());
    Engine::Sequence show;
    // Activation is a step of the sequence, so a piece with a delay stays as it is until its turn,
    // then becomes active before its move begins. It happens even when no move is set.
    show.AppendCallback([piece] {
        if (piece) {
            piece->SetActive(true);
        }
    });
    if (IHomeUIEffect* effect = showUIEffect.Value()) {
        show.Append(effect->DoEffect());
    }
    return show;
}

void HomeUITransition::OnStart() {
    // At the start, once the screen that holds it and the scene around it are complete.
    targetTransform = &GetTransform();
    Collect<HomeHideUIEffect>(hideEffectsInScene);
    Collect<HomeShowUIEffect>(showEffectsInScene);
}

void HomeUITransition::OnDestroy() {
    // The statics are cleared only by the instance they belong to, so a late destruction can't
    // wipe what a newer transition has gathered.
    if (targetTransform == &GetTransform()) {
        targetTransform = nullptr;
        hideEffectsInScene.clear();
        showEffectsInScene.clear();
    }
}

void HomeUITransition::Hide(std::function<void()> onUIHid) {
    if (auto* blocker = UI::BlockUI::Instance()) {
        blocker->Block();
    }
    // The callback runs before the unlock, so input stays blocked until it returns.
    auto finish = [onUIHid = std::move(onUIHid)] {
        if (onUIHid) {
            onUIHid();
        }
        if (auto* blocker = UI::BlockUI::Instance()) {
            blocker->Unlock();
        }
    };
    // With no transition in the scene the callback and the unlock still happen, at once.
    if (!targetTransform) {
        finish();
        return;
    }
    PlayTogether(hideEffectsInScene).OnComplete(std::move(finish));
}

void HomeUITransition::Show() {
    if (!targetTransform) {
        return;
    }
    PlayTogether(showEffectsInScene);
}

Engine::Sequence HomeUITransition::PlayTogether(const std::vector<Engine::Ref<HomeUIPieceEffect>>& effects) {
    Engine::Tweens::Complete(*targetTransform);
    Engine::Sequence together;
    together.AppendInterval(0);
    for (const auto& effect : effects) {
        if (effect) {
            together.Insert(effect->Delay(), effect->GetEffect());
        }
    }
    // The target is the key by which the next call's Complete finds this sequence.
    together.SetTarget(*targetTransform);
    return together;
}

}  // namespace Tavimo::Runtime::HomeTransitionEffect
