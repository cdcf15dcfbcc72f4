/*
 * Takes a player out of a level, either into a fresh start of the same level or to the home scene.
 * A retry is refused without a life, then passes the interstitial, logs the loss, raises the retry
 * signal, runs the popup chain if there is one and ends in DoRetry, which reloads behind the
 * curtain. Going home saves or clears the level first and shows the interstitial last. So the
 * chain comes after the ad on a retry, but before it on the way home.
 */
#include "session/retry/RetryHandler.h"

#include "board/level/BoardSignals.h"
#include "board/level/LevelManager.h"
#include "engine/records/Types.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "framework/audio/IVibration.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "net/data/Database.h"
#include "rewards/hearts/HeartDisplay.h"
#include "rewards/hearts/IHeartSystem.h"
#include "session/loading/Loading.h"
#include "session/winlose/WinLoseLogger.h"
#include "shop/ads/AdsManager.h"

namespace Tavimo::Runtime {

namespace {

// With a curtain, the reload comes 0.4 + 0.15 = 0.55 seconds after it has closed; without one,
// only the pause remains.
constexpr float RELOAD_FILL_SECONDS = 0.4f;
constexpr float RELOAD_PAUSE_SECONDS = 0.15f;

}  // namespace

void ConfirmRetry::Confirm() {
    RetryHandler::OnRetry(popUp.Get(), sequence);
}

void ConfirmBackToHome::Confirm() {
    ButtonBackToHome::OnClick(isSave, sequence);
}

std::string RetryHandler::Where(const Engine::Object* popUp) {
    return "Retry_" + (popUp ? popUp->Name() : std::string("none"));
}

void RetryHandler::OnRetry(Engine::Object* popUp, std::shared_ptr<IActionInvoker> invoker) {
    if (!Brackwell::Runtime::Service<HeartSystem::IHeartSystem>::Impl().IsRemainHeart()) {
        HeartSystem::HeartInfoPopup::Open();
        return;
    }
    // The popup may be destroyed while the ad is up, so it is held by a Ref; Retry then gets null
    // and has nothing to hide. The same callback is passed twice, so the retry goes on by
    // whichever of the two the ad call takes.
    Engine::Ref<Engine::Object> target(popUp);
    const auto then = [target, invoker] { Retry(target.Get(), invoker); };
    AdsManager::ShowAdsEndgame(Where(popUp), then, then);
}

void RetryHandler::Retry(Engine::Object* popUp, std::shared_ptr<IActionInvoker> invoker) {
    // Logged and signalled ahead of the chain, so the loss counts even if the chain never calls
    // back.
    WinLoseLogger::Instance().LogLose();
    Engine::Signals::Broadcast(RetrySignal{});
    if (!invoker) {
        DoRetry(popUp);
        return;
    }
    Engine::Ref<Engine::Object> target(popUp);
    Engine::Tweens::Delay(Engine::Time::Delta()).SetUpdate(true).OnComplete([target, invoker] {
        invoker->Invoke([target] { DoRetry(target.Get()); });
    });
}

void RetryHandler::DoRetry(Engine::Object* popUp) {
    Engine::Sequence sequence;
    if (popUp) {
        sequence.Append(Brackwell::Runtime::PopUp::Hide(*popUp));
    }
    Loading* loading = Loading::Instance();
    if (loading) {
        sequence.Append(loading->Close());
        sequence.Append(loading->FakeProgress(1, RELOAD_FILL_SECONDS, Engine::Ease::InQuad));
    }
    sequence.AppendInterval(RELOAD_PAUSE_SECONDS);
    sequence.AppendCallback([] {
        if (LevelManager* manager = LevelManager::Instance()) {
            // Done inside the callback so that the board changes only after the curtain has
            // closed. Clear goes first, to drop the abandoned attempt before the level is loaded
            // again.
            manager->Clear();
            manager->LoadLevel(Database::Level());
        }
    });
    if (loading) {
        sequence.Append(loading->Open());
    }
}

void ButtonRetry::OnClick() {
    if (!Brackwell::Runtime::Service<HeartSystem::IHeartSystem>::Impl().IsRemainHeart()) {
        HeartSystem::HeartInfoPopup::Open();
        return;
    }
    Engine::Ref<Engine::Object> target = popUp;
    const auto then = [target] {
        WinLoseLogger::Instance().LogLose();
        Engine::Signals::Broadcast(RetrySignal{});
        RetryHandler::DoRetry(target.Get());
    };
    AdsManager::ShowAdsEndgame(RetryHandler::Where(popUp.Get()), then, then);
}

void ButtonBackToHome::OnClick(bool save, std::shared_ptr<IActionInvoker> invoker) {
    if (LevelManager* manager = LevelManager::Instance()) {
        if (save) {
            manager->Save();
        } else {
            manager->Clear();
        }
        // The goals are disposed after the save or clear, so Save still runs with them in place.
        if (LevelRequirementManager* goals = manager->GetLevelRequirementManager()) {
            goals->Dispose();
        }
    }
    Brackwell::Runtime::Service<Brackwell::Runtime::IVibration>::Impl().Selection();
    // A saved level goes home at once even when an invoker is set; the chain is only for leaving
    // without a save.
    if (!invoker || save) {
        DoBackHome();
        return;
    }
    invoker->Invoke(DoBackHome);
}

void ButtonBackToHome::DoBackHome() {
    AdsManager::ShowAdsEndgame("Lose_BackHome", BackHome, BackHome);
}

void ButtonBackToHome::BackHome() {
    OnBackHome();
    if (Loading* loading = Loading::Instance()) {
        loading->LoadScene(HOME_SCENE, std::function<void()>{});
    } else {
        Engine::Scene::Load(HOME_SCENE);
    }
}

void RegisterRetry() {
    using Engine::Types;
    Types::Record<ConfirmRetry>("Tavimo.Runtime.ConfirmRetry");
    Types::Record<ConfirmBackToHome>("Tavimo.Runtime.ConfirmBackToHome");
    Types::Component<ButtonRetry>("ButtonRetry");
    Types::Component<ButtonBackToHome>("ButtonBackToHome");
}

}  // namespace Tavimo::Runtime
