#pragma once

#include "framework/sdk/actions/VAction.h"
#include "platform/Time.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace Veltra::VeltraCore::Scripts::Utils::VActions::Variances::Ends {

/// Runs the wrapped action again and again through the scheduler, with a fixed pause between the end of one run and
/// the start of the next; the first run comes at the first look after `Schedule`. After `Cancel` it never runs the
/// action again, even when a worker had already taken it.
class RepeatAction : public Base::EndAction {
public:
    RepeatAction(std::shared_ptr<Base::IContinuableAction> baseAction, Platform::TimeSpan timeSpan);
    RepeatAction(std::function<void()> action, Platform::TimeSpan timeSpan);

    Platform::TimeSpan TimeSpan() const { return timeSpan; }

    bool CanInvoke() const override;
    void Invoke() override;
    void Cancel() override;

protected:
    bool Cancelled() const { return cancel.load(); }
    /// The next run may start one interval from now.
    void Reschedule();

private:
    std::atomic<int64_t> invokableTime;
    std::atomic<bool> cancel = false;
    Platform::TimeSpan timeSpan;
};

/// As `RepeatAction`, but at a fixed rate: the interval counts from the start of a run, so a run that lasts longer
/// than the interval overlaps the next on another worker.
class ScheduleAction : public RepeatAction {
public:
    using RepeatAction::RepeatAction;

    void Invoke() override;
};

}  // namespace Veltra::VeltraCore::Scripts::Utils::VActions::Variances::Ends
