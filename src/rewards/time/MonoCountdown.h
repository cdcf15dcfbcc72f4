#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/signals/Notice.h"
#include "rewards/time/ShowTime.h"
#include "rewards/time/TargetTimes.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine::UI {
class Label;
}

namespace TimeUtility {

/// A timer that calls its listeners when its time runs out.
class ICountdown {
public:
    virtual ~ICountdown() = default;
    /// The callback lasts until `owner` unregisters or is destroyed.
    virtual void RegistryExpireTime(const Engine::Tracked& owner, std::function<void()> callback) = 0;
    virtual void UnRegistryExpireTime(const Engine::Tracked& owner) = 0;
    virtual bool HasLoop() const = 0;
    virtual void SetHasLoop(bool loop) = 0;
};

/// Watches a target-time strategy and counts down to its end, rereading it at a pace set by what is left: not at all
/// while a day or more remains, every `secondsUpdateHM` seconds while hours remain, every second in the last hour.
/// About a second after the time reaches its last second it calls the expiry listeners; a second later, with
/// `HasLoop`, it starts again on the strategy's new end, and else it rests until enabled again or given a strategy.
/// Enabling it restarts the count. Waits are in game time.
class MonoCountdown : public Engine::Component, public ICountdown {
public:
    static constexpr int EXECUTION_ORDER = -100;

    void RegistryExpireTime(const Engine::Tracked& owner, std::function<void()> callback) override;
    void UnRegistryExpireTime(const Engine::Tracked& owner) override;
    bool HasLoop() const override { return hasLoop; }
    void SetHasLoop(bool loop) override { hasLoop = loop; }

    /// Counts on `strategy` at once while active and enabled; otherwise from the next enable.
    virtual void SetupTargetTime(std::shared_ptr<ITargetTimeStrategy> strategy);
    const std::shared_ptr<ITargetTimeStrategy>& TargetTimeStrategy() const { return targetTimeStrategy; }

protected:
    MonoCountdown() = default;

    void OnEnable() override;

    virtual void ShowDaysText(Platform::TimeSpan /*span*/) {}
    virtual void ShowHourMinuteText(Platform::TimeSpan /*span*/) {}
    virtual void ShowMinuteSecondText(Platform::TimeSpan /*span*/) {}
    /// Whether the hours loop ends when the component is disabled; a text display keeps its label fresh regardless.
    virtual bool HourLoopWatchesEnabled() const { return true; }

    std::shared_ptr<ITargetTimeStrategy> targetTimeStrategy = std::make_shared<EndWeekTargetTime>();
    float secondsUpdateHM = 10;

private:
    void Restart();
    Engine::Routine Count();

    bool hasLoop = true;
    Engine::Notice<> onExpireTime;

    DESCRIBE(MonoCountdown, (), (hasLoop, targetTimeStrategy, secondsUpdateHM))
};

/// A countdown without text, for callers that only want its expiry.
class RemainTimeCountdown : public MonoCountdown {
    DESCRIBE(RemainTimeCountdown, (MonoCountdown), ())
};

/// A countdown that writes what is left into the label on its own object: "2D", "05H:03M", "04M:09S" (never below
/// zero), each at its own font size.
class RemainTimeDisplay : public MonoCountdown {
protected:
    void OnCreate() override;
    void ShowDaysText(Platform::TimeSpan span) override;
    void ShowHourMinuteText(Platform::TimeSpan span) override;
    void ShowMinuteSecondText(Platform::TimeSpan span) override;
    bool HourLoopWatchesEnabled() const override { return false; }

    void Show(int size, const std::string& text);

    int DaysSize = 50;
    int HMSize = 30;
    int MSSize = 30;
    Engine::Ref<Engine::UI::Label> timeText;

    DESCRIBE(RemainTimeDisplay, (MonoCountdown), (DaysSize, HMSize, MSSize))
};

/// The same with suffixes of its own, and days with their hours ("2d:05h").
class SuffixRemainTimeDisplay : public RemainTimeDisplay {
protected:
    void OnCreate() override;
    void ShowDaysText(Platform::TimeSpan span) override;
    void ShowHourMinuteText(Platform::TimeSpan span) override;
    void ShowMinuteSecondText(Platform::TimeSpan span) override;

private:
    std::string daySuffix;
    std::string hourSuffix;
    std::string minuteSuffix;
    std::string secondSuffix;
    ShowSuffixTime showSuffixTime;

    DESCRIBE(SuffixRemainTimeDisplay, (RemainTimeDisplay), (daySuffix, hourSuffix, minuteSuffix, secondSuffix))
};

}  // namespace TimeUtility
