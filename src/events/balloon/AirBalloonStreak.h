#pragma once

#include "board/level/BoardSignals.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "framework/signals/MonoSubscriber.h"
#include "framework/singletons/SerializedMonoBehaviourSingleton.h"
#include "net/userdata/SoloEventData.h"
#include "rewards/time/TargetTimes.h"
#include "session/confirm/DisplayConditions.h"

#include <vector>

namespace Tavimo::Runtime {

/// The win-streak balloon: from level 22, an event of 3 days in which wins in a row fill the 15 milestones of a
/// track, then 6 hours of rest before a new event starts on an empty track. The record keeps two progress pairs:
/// what levels counted (`reached...`) and what the popup has shown and paid (`normalMilestone`,
/// `currentStreakValue`).
class AirBalloonStreak {
public:
    static constexpr int LEVEL_UNLOCK = 22;
    static constexpr int MAX_STREAK = 5;
    static constexpr int MILESTONE_COUNT = PlayerAirBalloonStreakData::MILESTONE_COUNT;
    static constexpr int ACTIVE_DAYS = 3;
    static constexpr int REST_HOURS = 6;

    static PlayerAirBalloonStreakData Data();
    static void Store(const PlayerAirBalloonStreakData& data);
    static Platform::DateTime ExpireTime();
    /// The event's end has passed.
    static bool IsEndEvent();
    /// The counted progress runs ahead of what the popup has shown.
    static bool HasUnseenProgress();

    /// A won level: one more win in the milestone being filled, and the next milestone once it has its wins.
    /// Past the last milestone nothing changes (the record is stored all the same).
    static void AddWin(PlayerAirBalloonStreakData& data, const std::vector<int>& requirement);
    /// The wins needed per milestone, from the reward table in use.
    static std::vector<int> Requirement();
    /// The popup's shown progress: milestone `milestone` with no wins shown yet, or `streak` wins in it.
    static void SetPlayerMilestoneData(int milestone);
    static void SetPlayerStreakData(int streak);
    /// Marks the ad reward of milestone `id` as taken.
    static void SetAdsTaken(int id);
};

/// The balloon's countdown: to the stored event's end.
class AirBalloonStreakStrategy : public TimeUtility::ITargetTimeStrategy {
public:
    Platform::DateTime EndTime() const override { return AirBalloonStreak::ExpireTime(); }

    DESCRIBE(AirBalloonStreakStrategy, (TimeUtility::ITargetTimeStrategy), ())
};

/// Counts the balloon's wins in the level scene. A loss is settled only when the player gives the level up (a
/// retry, or going home); a revive or extra moves take it back. A player who leaves the app on the lose screen
/// loses the milestone's wins, and gets them back on return.
class WinStreakCounter : public MonoSubscriber<RetrySignal> {
public:
    void AddWin() { AddStreakValue(); }
    void AddLose() { ResetWinStreak(); }
    bool OnSignal(const RetrySignal& signal) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;

private:
    void AddStreakValue();
    void ResetWinStreak();
    void SettleLoss();

    bool isLosing = false;
    int tempStreak = 0;
    std::vector<Engine::Subscription> subscriptions;

    DESCRIBE(WinStreakCounter, (), ())
};

/// Starts and rests the balloon's events on the home screen, and shows its button while an event runs or rests.
class AirBalloonStreakReset : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<AirBalloonStreakReset> {
public:
    /// True when a new event was started just now; the home sequence then shows the balloon popup.
    bool CheckReset();
    void ResetData() { ResetAirBalloonStreakData(); }

protected:
    void OnCreate() override;

private:
    void ResetAirBalloonStreakData();
    void ShowButton();

    Engine::Ref<Engine::Object> button;

    DESCRIBE(AirBalloonStreakReset, (Engine::Component), (button))
};

/// Older records could hold a milestone's full count of wins without having moved on; once, this leaves them one
/// win short instead, so that the next win completes the milestone.
class ConvertNewAirballoonData : public Engine::Component {
public:
    static constexpr const char* KEY = "HasConvertNewAirBalloonData";

protected:
    void OnEnable() override;

    DESCRIBE(ConvertNewAirballoonData, (), ())
};

/// The retry card of the balloon: from level 23, while the event runs and the milestone being filled holds at
/// least `minStreakToDisplay` wins.
class BalloonWinStreak : public IDisplayCondition {
public:
    static constexpr int LEVEL_UNLOCK = 23;

    bool IsValid() const override;

    int minStreakToDisplay = 1;

    DESCRIBE(BalloonWinStreak, (), (minStreakToDisplay))
};

void RegisterAirBalloonStreak();

}  // namespace Tavimo::Runtime
