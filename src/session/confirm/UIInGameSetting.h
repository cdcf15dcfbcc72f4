#pragma once

#include "board/level/BoardSignals.h"
#include "engine/records/Json.h"
#include "framework/popups/IPopUp.h"
#include "framework/signals/MonoSubscriber.h"
#include "session/sequences/ActionSequence.h"

#include <memory>

namespace Tavimo::Runtime {

/// The in-level settings: restart the level (after the cards of what it costs) or go home with the level kept. It
/// closes itself whenever a retry starts.
class UIInGameSetting : public MonoSubscriber<RetrySignal>, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "Assets/Tavimo/Prefabs/UI/UIInGameSetting.prefab";

    void OnRetry();
    bool OnSignal(const RetrySignal& signal) override;

    /// Opens the popup; the level HUD's settings button calls it.
    static void Open();

private:
    std::shared_ptr<IActionInvoker> invoker;

    DESCRIBE(UIInGameSetting, (), (invoker, OnRetry))
};

/// The level HUD's settings button.
class ButtonInGameSetting : public Engine::Component {
public:
    void OnClick() { UIInGameSetting::Open(); }

    DESCRIBE(ButtonInGameSetting, (), (OnClick))
};

}  // namespace Tavimo::Runtime
