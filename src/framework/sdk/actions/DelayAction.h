/*
 * Puts a time gate in front of a wrapped action: the constructor stamps the creation time, and
 * `CanInvoke` compares it with the clock before it asks the chain. The untyped specialisation
 * holds the gate, and the typed template builds on it through `TypedChainAction`. A plain function
 * is first wrapped in a `UnitAction`, so both kinds of constructor end in the same path.
 */
#pragma once

#include "framework/sdk/actions/UnitAction.h"
#include "framework/sdk/actions/VAction.h"
#include "framework/sdk/store/VTime.h"
#include "platform/Time.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Veltra::VeltraCore::Scripts::Utils::VActions::Variances::Chains {

/// Holds the action it wraps back until a time after its own construction (not after scheduling): an action built
/// long before it is scheduled may run at the first look.
template <class T = void>
class DelayAction;

template <>
class DelayAction<void> : public Base::ChainAction {
public:
    DelayAction(std::shared_ptr<Base::IContinuableAction> baseAction, Platform::TimeSpan delayTime)
        : ChainAction(std::move(baseAction)),
          createTime(Repositories::VTime::CurrentTimeMillis()),
          delayTime(delayTime) {}
    DelayAction(std::function<void()> action, Platform::TimeSpan delayTime)
        : DelayAction(std::make_shared<Starts::UnitAction<>>(std::move(action)), delayTime) {}

    bool CanInvoke() const override {
        // Built at 10,000 ms with a delay of 2.5 s, the action is due at 12,500: a look at 12,499
        // is refused, one at 12,500 goes on to the chain's own check. The sum is a double, so a
        // fraction of a millisecond in the delay still counts.
        const double due = static_cast<double>(createTime) + delayTime.TotalMilliseconds();
        return due <= static_cast<double>(Repositories::VTime::CurrentTimeMillis()) && ChainAction::CanInvoke();
    }

private:
    int64_t createTime;
    Platform::TimeSpan delayTime;
};

template <class T>
class DelayAction : public Base::TypedChainAction<DelayAction<void>, T> {
public:
    template <Base::ContinuableOf<T> Action>
    DelayAction(std::shared_ptr<Action> baseAction, Platform::TimeSpan delayTime)
        : Base::TypedChainAction<DelayAction<void>, T>(std::move(baseAction), delayTime) {}
    DelayAction(std::function<T()> action, Platform::TimeSpan delayTime)
        : DelayAction(std::make_shared<Starts::UnitAction<T>>(std::move(action)), delayTime) {}
};

}  // namespace Veltra::VeltraCore::Scripts::Utils::VActions::Variances::Chains
