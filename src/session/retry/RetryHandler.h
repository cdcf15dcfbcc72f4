#pragma once

#include "board/level/LevelNotices.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Notice.h"
#include "framework/popups/IPopUp.h"
#include "session/results/LosePopUp.h"
#include "session/sequences/ActionSequence.h"

#include <memory>
#include <string>

/// The two ways out of a level: retry it (it is cleared and loaded again in the same scene, for a life) or go home.
/// Both pass the end-of-level interstitial first, and may run a popup chain before they act.
namespace Tavimo::Runtime {

/// Retries from a lose popup.
class ConfirmRetry : public UI::IConfirmLose {
public:
    void Confirm() override;

    Engine::Ref<Engine::Object> popUp;
    std::shared_ptr<IActionInvoker> sequence;

    DESCRIBE(ConfirmRetry, (), (popUp, sequence))
};

/// Goes home from a lose popup; a lost level is not kept.
class ConfirmBackToHome : public UI::IConfirmLose {
public:
    void Confirm() override;

    bool isSave = false;
    std::shared_ptr<IActionInvoker> sequence;

    DESCRIBE(ConfirmBackToHome, (), (isSave, sequence))
};

/// A retry: only with a life left (else the lives popup opens), and it counts the abandoned attempt as a loss.
class RetryHandler {
public:
    static void OnRetry(Engine::Object* popUp, std::shared_ptr<IActionInvoker> invoker);
    static void Retry(Engine::Object* popUp, std::shared_ptr<IActionInvoker> invoker);
    /// Hides the popup, then reloads the level behind the curtain without its stored progress.
    static void DoRetry(Engine::Object* popUp);
    /// "Retry_" and the popup's name: the interstitial's placement.
    static std::string Where(const Engine::Object* popUp);
};

/// Retries the level of the popup it sits in, with no chain.
class ButtonRetry : public Engine::Component {
public:
    void OnClick();

private:
    Engine::Ref<Engine::Object> popUp;

    DESCRIBE(ButtonRetry, (), (popUp, OnClick))
};

/// Leaves the level for home. Kept (`isSave`), the level can be resumed for free; otherwise its progress is dropped
/// and the chain, if any, runs first.
class ButtonBackToHome : public Engine::Component {
public:
    static constexpr const char* HOME_SCENE = "Home";

    /// Raised just before the home scene is asked for.
    static inline Engine::Notice<>& OnBackHome = LevelNotices::LeavingForHome;

    static void OnClick(bool save, std::shared_ptr<IActionInvoker> invoker);
    static void DoBackHome();
    static void BackHome();

    void Clicked() { OnClick(isSave, invoker); }

private:
    std::shared_ptr<IActionInvoker> invoker;
    bool isSave = true;

    DESCRIBE(ButtonBackToHome, (), (invoker, isSave, Clicked))
};

/// Registers the confirm records by name.
void RegisterRetry();

}  // namespace Tavimo::Runtime
