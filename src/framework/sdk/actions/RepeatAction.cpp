/*
 * Repeats an action by having it schedule itself anew around each run: `Reschedule` moves
 * `invokableTime` forward, and `CanInvoke` holds the action back until then. `RepeatAction` does
 * this after the wrapped action, `ScheduleAction` before it.
 */
#include "framework/sdk/actions/RepeatAction.h"

#include "framework/sdk/actions/UnitAction.h"
#include "framework/sdk/store/VTime.h"

namespace Veltra::VeltraCore::Scripts::Utils::VActions::Variances::Ends {

using Repositories::VTime::CurrentTimeMillis;

RepeatAction::RepeatAction(std::shared_ptr<Base::IContinuableAction> baseAction, Platform::TimeSpan timeSpan)
    : EndAction(std::move(baseAction)), invokableTime(CurrentTimeMillis()), timeSpan(timeSpan) {}

RepeatAction::RepeatAction(std::function<void()> action, Platform::TimeSpan timeSpan)
    : RepeatAction(std::make_shared<Starts::UnitAction<>>(std::move(action)), timeSpan) {}

bool RepeatAction::CanInvoke() const {
    return CurrentTimeMillis() >= invokableTime.load() && EndAction::CanInvoke();
}

void RepeatAction::Invoke() {
    if (Cancelled()) {
        return;
    }
    EndAction::Invoke();
    Reschedule();
}

void RepeatAction::Cancel() {
    // Raised first, so a run under way that reaches `Reschedule` later finds it and does not
    // schedule again.
    cancel = true;
    VAction::Cancel();
}

void RepeatAction::Reschedule() {
    // Whole milliseconds by integer division: at 5,000 with an interval of 1.5 s the next run is
    // due at 6,500. Set before `Schedule`, or the next look could still see the old time.
    invokableTime = CurrentTimeMillis() + timeSpan.Ticks() / Platform::TimeSpan::TICKS_PER_MILLISECOND;
    if (!Cancelled()) {
        Schedule();
    }
}

void ScheduleAction::Invoke() {
    if (Cancelled()) {
        return;
    }
    Reschedule();
    EndAction::Invoke();
}

}  // namespace Veltra::VeltraCore::Scripts::Utils::VActions::Variances::Ends
