#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/signals/Notice.h"
#include "engine/ui/Label.h"
#include "events/tribe/TribeBattleSignals.h"
#include "framework/signals/MonoSubscriber.h"

#include <string>

namespace Tavimo::Runtime::Event::TribeBattle {

/// The match clock on the HUD. It starts from the server's remaining time, stands still through the start delay and
/// makes it up over the next CATCH_UP_FRAMES frames. When it runs out it raises `onMatchComplete`, shows the time-up
/// banner over an input block and reports the end to the server after 2 s and again after 7 s; the server's
/// time-out answer brings the result. An opponent who quits turns it into an ending countdown of at most 10 s, won
/// by the player.
///
/// The first outcome settles the match: a later time-out answer or ending changes nothing and pays nothing again,
/// and a server time-out also stops the local clock. The banner releases only an input block that it took. When no
/// answer has come a few seconds after the last report (the connection is gone), the banner says so, input is free
/// and its button goes home.
class TribeBattleTimer : public MonoSubscriber<Signals::TimeOutSignal> {
public:
    static constexpr float FIRST_REPORT_SECONDS = 2;
    static constexpr float SECOND_REPORT_SECONDS = 7;
    /// After the second report.
    static constexpr float NO_ANSWER_SECONDS = 4;
    static constexpr int CATCH_UP_FRAMES = 1000;
    static constexpr float SHORT_DELAY_SECONDS = 0.2f;
    static constexpr float ENDING_SECONDS = 10;
    static constexpr float BANNER_SECONDS = 0.2f;
    static constexpr const char* NO_ANSWER_TEXT = "Connection lost";

    static inline Engine::Notice<> onMatchComplete;

    /// From the server's remaining time; nothing while the clock runs.
    void StartTimer(float delay);
    void StartTimer(float durationInSeconds, float delay);
    void StartEndTimer();
    void ShowResultPopUp(int playerScore, int opponentScore);
    bool OnSignal(const Signals::TimeOutSignal& signal) override;

    static std::string ParseSeconds(int seconds);
    /// The whole seconds of a remaining-time answer: the smaller of the two.
    static int SecondsOf(int64_t remainMs, int64_t matchMs);

    bool Counting() const { return counting; }
    bool Settled() const { return settled; }
    float MatchDuration() const { return matchDuration; }

protected:
    void OnPause(bool paused) override;

private:
    Engine::Routine Countdown(float delay);
    Engine::Routine EndingCountdown();
    Engine::Routine DelayedReport(float seconds);
    Engine::Routine NoAnswer(float seconds);
    void RunOut();
    void DoTimeUp();
    void HideBanner(std::function<void()> then);
    /// Takes the match's outcome; false when one was taken already.
    bool Settle();
    void ReleaseBlock();
    void StopReports();

    Engine::Ref<Engine::UI::Label> timerText;
    Engine::Ref<Engine::Object> timerBar;
    Engine::Ref<Engine::UI::Label> endingTimerText;
    Engine::Ref<Engine::Object> endingTimerBar;
    Engine::Ref<Engine::Transform> timeUpBar;
    Engine::Ref<Engine::UI::Label> timeUpText;
    Engine::Ref<Engine::Object> timeUpHomeButton;

    float matchDuration = 0;
    bool counting = false;
    bool settled = false;
    bool holdsBlock = false;
    Engine::RoutineHandle countdown;
    Engine::RoutineHandle firstReport;
    Engine::RoutineHandle secondReport;
    Engine::RoutineHandle noAnswer;

    DESCRIBE(TribeBattleTimer, (),
             (timerText, timerBar, endingTimerText, endingTimerBar, timeUpBar, timeUpText, timeUpHomeButton))
};

}  // namespace Tavimo::Runtime::Event::TribeBattle
