#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "framework/popups/IPopUp.h"
#include "providers/advertising/IAdsSdk.h"

#include <functional>

namespace Tavimo::Runtime {

/// The full-screen ad of the desktop ads stand-in. It says plainly that it is a test ad; after a short countdown
/// its finish button runs it to its end (a rewarded video earns its reward), and its close button, there from the
/// start, walks away early. It covers the banner, as a phone's full-screen ad does.
class TestAdPopUp : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "Assets/Tavimo/Prefabs/Ads/TestAdPopUp.prefab";
    static constexpr float REWARDED_SECONDS = 5;
    static constexpr float INTERSTITIAL_SECONDS = 3;
    /// Above the banner strip and every popup.
    static constexpr int SORTING_ORDER = 1010;

    using Outcome = Providers::DesktopAdsSdk::Outcome;

    /// Makes the desktop ads stand-in show its full-screen ads in this popup.
    static void Install();

    /// Shows the ad; `done` comes once, when it is finished or closed. A new ad closes the one on screen.
    void Present(Providers::IAdsSdk::Kind kind, std::function<void(Outcome)> done);
    void Finish();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Deliver(Outcome::Closed); }

private:
    void StartCountDown();
    Engine::Routine CountDown(float seconds);
    void Deliver(Outcome outcome);

    Engine::Ref<Engine::UI::Label> kindText;
    Engine::Ref<Engine::UI::Label> countdownText;
    Engine::Ref<Engine::Object> finishButton;
    Engine::Ref<Engine::UI::Label> finishText;
    Providers::IAdsSdk::Kind kind = Providers::IAdsSdk::Kind::Interstitial;
    std::function<void(Outcome)> done;
    bool finished = false;

    DESCRIBE(TestAdPopUp, (Engine::Component), (kindText, countdownText, finishButton, finishText, Finish))
};

}  // namespace Tavimo::Runtime
