/*
 * Counts the match down and takes care that it ends with one outcome. The local clock only
 * announces the end and asks the server for the result; the outcome is taken through `Settle`,
 * either by the server's time-out signal or by the ending countdown after the opponent has quit.
 * `countdown` holds whichever clock is running, so each start stops the one before. `counting`
 * marks a running match clock, `settled` a match that is decided, and `holdsBlock` an input block
 * still to be given back.
 */
#include "events/tribe/match/TribeBattleTimer.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tweens.h"
#include "events/tribe/ITribeBattleService.h"
#include "events/tribe/match/TribeMatchResultPopUp.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "framework/widgets/InputBlockers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Tavimo::Runtime::Event::TribeBattle {

namespace {

Service::ITribeBattleService& TribeService() {
    return Brackwell::Runtime::Service<Service::ITribeBattleService>::Impl();
}

void SetActive(const Engine::Ref<Engine::Object>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace

// Minutes aren't carried into hours: 125 gives "02:05" and 3600 gives "60:00". The caller passes
// no negative value.
std::string TribeBattleTimer::ParseSeconds(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// Both times are cut to whole seconds first. 91500 ms left of a 90000 ms match gives 90, and a
// negative remainder gives 0.
int TribeBattleTimer::SecondsOf(int64_t remainMs, int64_t matchMs) {
    return static_cast<int>(std::max<int64_t>(0, std::min(matchMs / 1000, remainMs / 1000)));
}

void TribeBattleTimer::StartTimer(float delay) {
    if (counting || settled) {
        return;
    }
    TribeService().GetMatchRemainTime(
        Service::Reply<int64_t, int64_t>(*this, [this, delay](int64_t remainMs, int64_t matchMs) {
            StartTimer(static_cast<float>(SecondsOf(remainMs, matchMs)), delay);
        }));
}

void TribeBattleTimer::StartTimer(float durationInSeconds, float delay) {
    // Checked again here because the match may have been settled while the server's answer was on
    // its way.
    if (settled) {
        return;
    }
    SetActive(timerBar, true);
    SetActive(endingTimerBar, false);
    if (timeUpBar) {
        timeUpBar->GetObject().SetActive(false);
    }
    counting = true;
    matchDuration = durationInSeconds;
    // The old routine must stop first; two of them would both take time off `matchDuration`.
    countdown.Stop();
    countdown = StartRoutine(Countdown(delay));
}

Engine::Routine TribeBattleTimer::Countdown(float delay) {
    // Spreads the start delay over many frames so that the clock doesn't jump. A delay of 3 s
    // takes 0.003 s extra off each of 1000 frames; one under 0.2 s is taken off in a single step.
    int steps = CATCH_UP_FRAMES;
    float step = delay / CATCH_UP_FRAMES;
    if (delay < SHORT_DELAY_SECONDS) {
        steps = 1;
        step = delay;
    }
    const auto show = [this] {
        if (timerText) {
            timerText->SetText(ParseSeconds(static_cast<int>(std::max(0.0f, matchDuration))));
        }
    };
    show();
    co_await Engine::Seconds(delay);
    while (matchDuration >= 0) {
        if (steps > 0) {
            --steps;
            matchDuration -= step;
        }
        // `matchDuration` may already be below zero after the catch-up step, which is why `show`
        // clamps it before formatting.
        show();
        matchDuration -= Engine::Time::Delta();
        co_await Engine::NextFrame();
    }
    RunOut();
}

// Doesn't settle the match: the result is still the server's to give. The three routines start
// together, so they fire 2, 7 and 11 s from now unless `Settle` stops them first.
void TribeBattleTimer::RunOut() {
    counting = false;
    onMatchComplete();
    firstReport = StartRoutine(DelayedReport(FIRST_REPORT_SECONDS));
    secondReport = StartRoutine(DelayedReport(SECOND_REPORT_SECONDS));
    noAnswer = StartRoutine(NoAnswer(SECOND_REPORT_SECONDS + NO_ANSWER_SECONDS));
    DoTimeUp();
}

Engine::Routine TribeBattleTimer::DelayedReport(float seconds) {
    co_await Engine::Seconds(seconds);
    TribeService().CommitClientTimeOut();
}

Engine::Routine TribeBattleTimer::NoAnswer(float seconds) {
    co_await Engine::Seconds(seconds);
    if (settled) {
        co_return;
    }
    // Nothing will answer now: the player is told and may leave; the match pays nothing it cannot show.
    if (timeUpText) {
        // `settled` stays false here, so a time-out signal that arrives late still brings up the
        // result.
        timeUpText->SetText(NO_ANSWER_TEXT);
    }
    SetActive(timeUpHomeButton, true);
    ReleaseBlock();
}

void TribeBattleTimer::DoTimeUp() {
    // The flag is set only when a blocker was really there to take the block, which keeps `Block`
    // and `Unlock` in pairs.
    if (!holdsBlock) {
        if (auto* blocker = UI::BlockUI::Instance()) {
            blocker->Block();
            holdsBlock = true;
        }
    }
    SetActive(timeUpHomeButton, false);
    if (!timeUpBar) {
        return;
    }
    Engine::Transform& banner = *timeUpBar;
    banner.SetLocalScale({1, 0.3f, 1});
    banner.GetObject().SetActive(true);
    Engine::Tweens::Scale(banner, Engine::Vector3{1, 1, 1}, BANNER_SECONDS)
        .SetEase(Engine::Ease::OutQuart)
        .SetLink(*this);
}

// Calls `then` at once when no banner is showing, as when the server's time-out comes before the
// local clock has run out; otherwise after the banner has closed.
void TribeBattleTimer::HideBanner(std::function<void()> then) {
    if (!timeUpBar || !timeUpBar->GetObject().ActiveSelf()) {
        then();
        return;
    }
    Engine::Tweens::Scale(*timeUpBar, Engine::Vector3{1, 0, 1}, BANNER_SECONDS)
        .SetEase(Engine::Ease::OutQuart)
        .SetLink(*this)
        .OnComplete(std::move(then));
}

// May be called twice, first by `NoAnswer` and then by a late result: the cleared flag turns the
// second call into nothing.
void TribeBattleTimer::ReleaseBlock() {
    if (!holdsBlock) {
        return;
    }
    holdsBlock = false;
    if (auto* blocker = UI::BlockUI::Instance()) {
        blocker->Unlock();
    }
}

void TribeBattleTimer::StopReports() {
    firstReport.Stop();
    secondReport.Stop();
    noAnswer.Stop();
}

// Returns true once in the life of this component, as nothing here resets `settled`. Callers show
// a result only on true.
bool TribeBattleTimer::Settle() {
    if (settled) {
        return false;
    }
    settled = true;
    counting = false;
    countdown.Stop();
    StopReports();
    return true;
}

bool TribeBattleTimer::OnSignal(const Signals::TimeOutSignal& signal) {
    if (!Settle()) {
        return true;
    }
    // The signal is captured by value because the banner may take 0.2 s to close, long after this
    // call has returned.
    HideBanner([this, signal] {
        ShowResultPopUp(signal.playerScore, signal.opponentScore);
        ReleaseBlock();
    });
    return true;
}

void TribeBattleTimer::StartEndTimer() {
    if (settled) {
        return;
    }
    SetActive(timerBar, false);
    countdown.Stop();
    // A remaining-time answer that `OnPause` is waiting for finds this false and doesn't bring the
    // match clock back.
    counting = false;
    SetActive(endingTimerBar, true);
    countdown = StartRoutine(EndingCountdown());
}

Engine::Routine TribeBattleTimer::EndingCountdown() {
    // Shortens the match but never lengthens it: 45 s left become 10, while 6 s stay 6.
    matchDuration = std::min(matchDuration, ENDING_SECONDS);
    const auto show = [this] {
        if (endingTimerText) {
            endingTimerText->SetText(fmt::format("Ending in {}...", static_cast<int>(std::max(0.0f, matchDuration))));
        }
    };
    show();
    while (matchDuration >= 0) {
        show();
        matchDuration -= Engine::Time::Delta();
        co_await Engine::NextFrame();
    }
    if (!Settle()) {
        co_return;
    }
    onMatchComplete();
    HideBanner([this] {
        // Fixed scores that put the player ahead, whatever the real ones were.
        ShowResultPopUp(1, 0);
        ReleaseBlock();
    });
}

void TribeBattleTimer::ShowResultPopUp(int playerScore, int opponentScore) {
    auto* popup = Brackwell::Runtime::PopUp::GetDefault<TribeMatchResultPopUp>();
    if (!popup) {
        return;
    }
    popup->Setup(playerScore, opponentScore);
    Brackwell::Runtime::DoShow(*popup);
}

void TribeBattleTimer::OnPause(bool paused) {
    if (paused) {
        countdown.Stop();
        return;
    }
    if (!counting || settled) {
        return;
    }
    TribeService().GetMatchRemainTime(
        Service::Reply<int64_t, int64_t>(*this, [this](int64_t remainMs, int64_t matchMs) {
            // The match may have been settled, or gone into its ending, between the question and
            // this answer. The delay of 0 leaves nothing to catch up.
            if (counting && !settled) {
                StartTimer(static_cast<float>(SecondsOf(remainMs, matchMs)), 0);
            }
        }));
}

}  // namespace Tavimo::Runtime::Event::TribeBattle
