#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "events/tribe/TribeBattleSignals.h"
#include "framework/popups/IPopUp.h"
#include "rewards/time/TargetTimes.h"
#include "session/tutorial/TutorialCanvas.h"

namespace TimeUtility {
class MonoCountdown;
}

namespace Tavimo::Runtime::Event::TribeBattle {

class TribeSelectBoard;
class TribeBattleBoard;

/// The event's end as the tribe service knows it.
class TribeBattleTargetTime : public TimeUtility::ITargetTimeStrategy {
public:
    Platform::DateTime EndTime() const override;
    Platform::TimeSpan GetRemainTime(const Platform::DateTime&) const override { return RemainTime(); }
    Platform::TimeSpan RemainTime() const override { return EndTime() - Platform::Clock::UtcNow(); }

    DESCRIBE(TribeBattleTargetTime, (TimeUtility::ITargetTimeStrategy), ())
};

/// The home screen's entry to the tribe battle: shown only while the event runs, counting down to its end. The
/// first tap opens the intro; once the player has started the event, taps open the lobby.
class TribeHomeButton : public Engine::Component {
public:
    void CheckAvailable(std::function<void()> onAvailable, std::function<void()> onUnavailable);
    bool Available() const { return false; }
    void OnClick();

protected:
    void OnCreate() override;

private:
    Engine::Ref<TimeUtility::MonoCountdown> timer;

    DESCRIBE(TribeHomeButton, (), (timer))
};

/// When its countdown runs out, asks again whether the event runs: it sets the countdown up again, or hides its
/// target (the home button) or closes its popup (the lobby).
class TribeTimerRefresher : public Engine::Component {
protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Refresh();

    Engine::Ref<TimeUtility::MonoCountdown> timer;
    Engine::Ref<Engine::Object> homeButton;
    bool closesPopup = false;

    DESCRIBE(TribeTimerRefresher, (), (timer, homeButton, closesPopup))
};

/// What the event is, shown until the player starts it once.
class TribeIntroPopUp : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UI/Event/TribeBattle/TribeIntroPopUp";

    void StartEvent();

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::Object> startButton;

    DESCRIBE(TribeIntroPopUp, (), (startButton))
};

/// The lobby: loads the event's boards and shows the tribe selection for a player without a tribe, else the
/// rankings with the play button. When the boards cannot come (no answer, or none that names a tribe) it says so
/// after LOADING_SECONDS instead of loading for ever; its close button shows whenever no selection is running.
class TribeBattlePopUp : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UI/Event/TribeBattle/TribeBattlePopUp";
    static constexpr float LOADING_SECONDS = 10;
    static constexpr const char* UNREACHABLE_TEXT = "The tribes cannot be reached now.";

    void OnJoined(const Signals::TribeBattleRankingSignal& data);
    void OnNoTribe(const Signals::TribeBattleRankingSignal& data);

protected:
    void OnEnable() override;

private:
    Engine::Routine GiveUpLoading();
    void ShowMessage(const std::string& text);

    Engine::Ref<TribeSelectBoard> tribeSelectBoard;
    Engine::Ref<TribeBattleBoard> tribeBattleBoard;
    Engine::Ref<TimeUtility::MonoCountdown> timer;
    Engine::Ref<Engine::Object> loadingIcon;
    Engine::Ref<Engine::UI::Label> message;
    Engine::Ref<Engine::Object> closeButton;
    Engine::RoutineHandle loading;

    DESCRIBE(TribeBattlePopUp, (), (tribeSelectBoard, tribeBattleBoard, timer, loadingIcon, message, closeButton))
};

/// How the tribe battle goes, page by page; the lobby's help button opens it by its class name.
class TribeBattleTutorialPopUp : public TutorialProgressPopUp, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UI/Event/TribeBattle/TribeBattleTutorialPopUp";

    DESCRIBE(TribeBattleTutorialPopUp, (TutorialProgressPopUp), ())
};

/// Runs `action` on each tap of the button on `object`, for as long as `owner` lives.
void OnTap(Engine::Component& owner, Engine::Object& object, std::function<void()> action);
void ShowPopUpOf(Brackwell::Runtime::IPopUp* popup);

}  // namespace Tavimo::Runtime::Event::TribeBattle
