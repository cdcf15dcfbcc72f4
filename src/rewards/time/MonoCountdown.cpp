/*
 * Runs a countdown as one coroutine that is started from the top by enabling or by a new strategy.
 * Each pass asks the strategy what is left, picks the day, hour or minute branch, and hands the
 * span to a virtual hook. The display classes turn that span into text and write it to a label,
 * while expiry goes out through onExpireTime.
 */
#include "rewards/time/MonoCountdown.h"

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace TimeUtility {
namespace {

constexpr float TICK_SECONDS = 1;

// An end already past gives a negative span, which is shown as 00M:00S.
Platform::TimeSpan NotBelowZero(Platform::TimeSpan span) {
    return std::max(span, Platform::TimeSpan());
}

}  // namespace

void MonoCountdown::RegistryExpireTime(const Engine::Tracked& owner, std::function<void()> callback) {
    onExpireTime.Subscribe(owner, std::move(callback));
}

void MonoCountdown::UnRegistryExpireTime(const Engine::Tracked& owner) {
    onExpireTime.Unsubscribe(owner);
}

// While inactive only the pointer changes, and OnEnable starts the count later. A null strategy
// shows zero and ends without calling the listeners.
void MonoCountdown::SetupTargetTime(std::shared_ptr<ITargetTimeStrategy> strategy) {
    targetTimeStrategy = std::move(strategy);
    if (ActiveAndEnabled()) {
        Restart();
    }
}

void MonoCountdown::OnEnable() {
    Restart();
}

// The old count is stopped first, so that two do not run side by side and call the listeners
// twice.
void MonoCountdown::Restart() {
    StopRoutines();
    StartRoutine(Count());
}

Engine::Routine MonoCountdown::Count() {
    // Each pass is one counting step; a pass that wants the count to go on sets `again`.
    for (bool again = true; again;) {
        again = false;
        if (!targetTimeStrategy) {
            ShowMinuteSecondText(Platform::TimeSpan());
            co_return;
        }
        const Platform::TimeSpan remain = targetTimeStrategy->RemainTime();
        if (remain.Days() >= 1) {
            ShowDaysText(remain);
            co_return;
        }
        if (remain.Hours() >= 1) {
            // The end is read once and held, so a strategy that moves on to its next end cannot
            // lengthen this loop.
            const Platform::DateTime end = targetTimeStrategy->EndTime();
            while (true) {
                if (HourLoopWatchesEnabled() && !Enabled()) {
                    co_return;
                }
                const Platform::TimeSpan left = targetTimeStrategy->GetRemainTime(end);
                ShowHourMinuteText(left);
                // At 59 minutes 55 seconds Hours() is 0, so the next pass enters the minute loop
                // without a wait.
                if (left.Hours() <= 0) {
                    again = true;
                    break;
                }
                co_await Engine::Seconds(secondsUpdateHM);
            }
            continue;
        }
        while (Enabled()) {
            const Platform::TimeSpan left = targetTimeStrategy->RemainTime();
            ShowMinuteSecondText(left);
            // With 0.8 seconds left, the first wait ends about 0.2 seconds past the end, and the
            // second carries the clock further on before the next pass reads the end again.
            if (left.TotalSeconds() <= 1) {
                co_await Engine::Seconds(TICK_SECONDS);
                onExpireTime();
                co_await Engine::Seconds(TICK_SECONDS);
                if (!hasLoop) {
                    co_return;
                }
                again = true;
                break;
            }
            // The end is reread on each tick, so when the week turns, what is left can jump from
            // seconds to 6 days 23 hours.
            if (left.Days() > 0) {
                again = hasLoop;
                break;
            }
            co_await Engine::Seconds(TICK_SECONDS);
        }
    }
}

void RemainTimeDisplay::OnCreate() {
    timeText = GetObject().GetComponent<Engine::UI::Label>();
}

void RemainTimeDisplay::Show(int size, const std::string& text) {
    if (timeText) {
        timeText->SetFontSize(static_cast<float>(size));
        timeText->SetText(text);
    }
}

void RemainTimeDisplay::ShowDaysText(Platform::TimeSpan span) {
    Show(DaysSize, ShowTime::GetDay(span));
}

void RemainTimeDisplay::ShowHourMinuteText(Platform::TimeSpan span) {
    Show(HMSize, ShowTime::GetHourMinutes(span));
}

void RemainTimeDisplay::ShowMinuteSecondText(Platform::TimeSpan span) {
    Show(MSSize, ShowTime::GetMinutesSeconds(NotBelowZero(span)));
}

// The suffixes are copied in the field order of ShowSuffixTime; later changes to them do not reach
// the text.
void SuffixRemainTimeDisplay::OnCreate() {
    RemainTimeDisplay::OnCreate();
    showSuffixTime = {daySuffix, hourSuffix, minuteSuffix, secondSuffix};
}

void SuffixRemainTimeDisplay::ShowDaysText(Platform::TimeSpan span) {
    Show(DaysSize, showSuffixTime.GetDayHour(span));
}

void SuffixRemainTimeDisplay::ShowHourMinuteText(Platform::TimeSpan span) {
    Show(HMSize, showSuffixTime.GetHourMinutes(span));
}

void SuffixRemainTimeDisplay::ShowMinuteSecondText(Platform::TimeSpan span) {
    Show(MSSize, showSuffixTime.GetMinutesSeconds(NotBelowZero(span)));
}

}  // namespace TimeUtility
