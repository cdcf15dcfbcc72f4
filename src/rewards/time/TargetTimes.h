#pragma once

#include "engine/records/Json.h"
#include "engine/records/Types.h"
#include "platform/Time.h"

/// When something ends and how long is left: the one contract behind every timer the game shows. A template picks
/// a countdown's strategy by its "$type".
namespace TimeUtility {

class ITargetTimeStrategy : public Engine::Record {
public:
    virtual Platform::DateTime EndTime() const = 0;
    /// The end minus now, read afresh each time.
    virtual Platform::TimeSpan RemainTime() const { return GetRemainTime(EndTime()); }
    /// The given end minus now, so that a caller can hold one end fixed while it counts.
    virtual Platform::TimeSpan GetRemainTime(const Platform::DateTime& endTime) const {
        return endTime - Platform::Clock::UtcNow();
    }

    DESCRIBE(ITargetTimeStrategy, (), ())
};

/// A fixed end given when made.
class CustomTargetTime : public ITargetTimeStrategy {
public:
    CustomTargetTime() = default;
    explicit CustomTargetTime(const Platform::DateTime& customTime) : customTime(customTime) {}
    Platform::DateTime EndTime() const override { return customTime; }

private:
    Platform::DateTime customTime;

    DESCRIBE(CustomTargetTime, (ITargetTimeStrategy), ())
};

/// The next Monday 00:00 UTC.
class EndWeekTargetTime : public ITargetTimeStrategy {
public:
    Platform::DateTime EndTime() const override;

    DESCRIBE(EndWeekTargetTime, (ITargetTimeStrategy), ())
};

/// The last tick of the local day.
class DailyTargetTime : public ITargetTimeStrategy {
public:
    Platform::DateTime EndTime() const override;
    Platform::TimeSpan GetRemainTime(const Platform::DateTime& endTime) const override;

    DESCRIBE(DailyTargetTime, (ITargetTimeStrategy), ())
};

/// The next 00:00 UTC, where the UTC day numbers turn: a countdown of a feature that counts UTC days ends with its
/// day in every zone.
class UtcDailyTargetTime : public ITargetTimeStrategy {
public:
    Platform::DateTime EndTime() const override;

    DESCRIBE(UtcDailyTargetTime, (ITargetTimeStrategy), ())
};

}  // namespace TimeUtility

/// The end of the daily rewards' free chest, as the player record keeps it.
class DailyRewardFreeTargetTime : public TimeUtility::ITargetTimeStrategy {
public:
    Platform::DateTime EndTime() const override;

    DESCRIBE(DailyRewardFreeTargetTime, (TimeUtility::ITargetTimeStrategy), ())
};
