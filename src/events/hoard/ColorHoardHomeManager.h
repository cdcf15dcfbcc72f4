#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "events/hoard/ColorHoardMessages.h"
#include "rewards/gifts/IGift.h"
#include "rewards/time/TargetTimes.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tavimo::Runtime::Event::ColorHoard {

class ColorHoardHomeBar;
class ColorHoardHomeBarPlaceholder;

/// The stages that a progress answer pays, from the last payout up to the current pair.
struct ColorHoardPayout {
    /// The indices of the stages passed since the last payout, in order.
    std::vector<int> clearedStages;
    std::vector<std::shared_ptr<IGift>> rewards;

    /// Null when a stage of the data is not in the ladder. A stage that the last pair already shows complete was
    /// paid with it, and is not paid again.
    static std::optional<ColorHoardPayout> Of(const ColorHoardDataSignal& data);
};

/// The colour hoard on the home screen: asks whether the event runs, gives the progress to the home bar, which
/// plays the climb and then runs the payout; after an event has ended, pays what is left of it at once (from level
/// `LastRewardsLevel`). Below `UnlockLevel` the event stays out of sight: the home screen of a new player is not
/// yet covered by it.
class ColorHoardHomeManager : public Engine::Component {
public:
    static constexpr int LastRewardsLevel = 20;
    static constexpr int UnlockLevel = 40;

    static inline Platform::DateTime EventEndTime;

    void FetchData(std::function<void(const ColorHoardDataSignal&)> onDataReceived);

protected:
    void OnStart() override;

private:
    Engine::Routine Begin();
    void OnEventExist(Platform::DateTime endTime);
    void OnEventNotExist();
    void OnDataReceived(const ColorHoardDataSignal& data);
    void OnLastEventDataReceived(const ColorHoardDataSignal& data);
    void SetBarsActive(bool active);

    Engine::Ref<ColorHoardHomeBar> homeBar;
    Engine::Ref<ColorHoardHomeBarPlaceholder> homeBarPlaceholder;

    DESCRIBE(ColorHoardHomeManager, (), ())
};

/// Claims and shows the payout's rewards; logs each stage cleared.
void PayOut(const ColorHoardPayout& payout, const std::string& title);

class ColorHoardTargetTime : public ::TimeUtility::ITargetTimeStrategy {
public:
    Platform::DateTime EndTime() const override { return ColorHoardHomeManager::EventEndTime; }
    Platform::TimeSpan GetRemainTime(const Platform::DateTime& /*endTime*/) const override {
        return EndTime() - Platform::Clock::UtcNow();
    }

    DESCRIBE(ColorHoardTargetTime, (::TimeUtility::ITargetTimeStrategy), ())
};

}  // namespace Tavimo::Runtime::Event::ColorHoard
