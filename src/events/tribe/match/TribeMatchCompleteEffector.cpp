/*
 * Links the results of levels and of the match clock to effect chains, and provides the nodes
 * those chains are built from. A won or lost level plays its chain under an input block; the
 * next-level and replay nodes then clear the old level and ask `TribeLevelManager` for another.
 */
#include "events/tribe/match/TribeMatchCompleteEffector.h"

#include "board/view/GameViewManager.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tweens.h"
#include "events/tribe/match/TribeBattleTimer.h"
#include "events/tribe/match/TribeLevelManager.h"
#include "framework/audio/IVibration.h"
#include "framework/services/Service.h"
#include "framework/widgets/InputBlockers.h"
#include "session/effects/EffectNodes.h"
#include "session/loading/Loading.h"
#include "session/winlose/WinLoseManager.h"

#include <functional>

namespace Tavimo::Runtime::Event::TribeBattle {

namespace {

void Block() {
    if (auto* blocker = UI::BlockUI::Instance()) {
        blocker->Block();
    }
}

void Unlock() {
    if (auto* blocker = UI::BlockUI::Instance()) {
        blocker->Unlock();
    }
}

/// The end of a match level: its goals released, then `next` unless the match has ended.
Engine::Tween EndLevelThen(float delay, std::function<bool(TribeLevelManager&)> next) {
    // Everything after the delay is decided inside the callback, so a match that ends during the
    // delay is noticed and no new level loads.
    Engine::Sequence sequence;
    sequence.AppendInterval(delay);
    sequence.AppendCallback([next = std::move(next)] {
        TribeLevelManager* manager = TribeLevelManager::Current();
        if (!manager) {
            return;
        }
        // Comes before the match-end check, so the goals of the last level are released too.
        manager->Clear();
        Brackwell::Runtime::Service<Brackwell::Runtime::IVibration>::Impl().Selection();
        if (manager->IsMatchEnd()) {
            return;
        }
        // `next` returns false only when the match has no levels, and the player is then taken to
        // the home scene.
        if (!next(*manager)) {
            if (auto* curtain = Loading::Instance()) {
                curtain->LoadScene(Loading::HOME_SCENE, std::function<void()>{});
            }
        }
    });
    return sequence;
}

}  // namespace

void TribeMatchCompleteEffector::OnCreate() {
    WinLoseManager::OnWin.Subscribe(*this, [this] { PlayBlocked(winLevelEffectChain.Get()); });
    WinLoseManager::OnLose.Subscribe(*this, [this] { PlayBlocked(loseLevelEffectChain.Get()); });
    // Played without the `playing` guard, so it can start while a win or lose chain is still
    // running.
    TribeBattleTimer::onMatchComplete.Subscribe(*this, [this] {
        if (matchCompleteEffectChain) {
            matchCompleteEffectChain->PlayEffect();
        }
    });
}

void TribeMatchCompleteEffector::PlayBlocked(EffectChain* chain) {
    // The one flag covers both chains: a loss reported during the win chain is dropped as well,
    // and each `Block` is matched by one `Unlock` on completion.
    if (!chain || playing) {
        return;
    }
    playing = true;
    Block();
    chain->PlayEffect().SetLink(*this).OnComplete([this] {
        playing = false;
        Unlock();
    });
}

Engine::Tween TribeNextLevel::GetTween() {
    return EndLevelThen(delay, [](TribeLevelManager& manager) { return manager.LoadNextLevel(); });
}

Engine::Tween TribeReplayLevel::GetTween() {
    return EndLevelThen(delay, [](TribeLevelManager& manager) { return manager.ReloadLevel(); });
}

Engine::Tween TribeCameraResize::GetTween() {
    CameraResize resize;
    resize.useMainCamera = useMainCamera;
    resize.targetCamera = targetCamera;
    // Read when the tween is built and not kept as a field like the other settings, so the node
    // uses the size that holds at that moment.
    resize.to = GameViewManager::defaultOrthoSize;
    resize.duration = duration;
    resize.ease = ease;
    return resize.GetTween();
}

}  // namespace Tavimo::Runtime::Event::TribeBattle
