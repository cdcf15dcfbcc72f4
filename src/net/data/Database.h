#pragma once

#include "engine/signals/Notice.h"
#include "net/userdata/ClientData.h"

#include <string_view>
#include <vector>

namespace Tavimo::Runtime {

/// The one way features read and write the player's saved game state. Each getter reads the live record at the
/// moment of the call and hands out a copy, so nothing a feature keeps can outlive a replacement of the record by the
/// server; each setter writes the field, saves the whole record (device, and server while a session is active) and
/// raises `OnChanged` with the field's group, so that counters and badges follow writes without polling. A feature
/// that changes several values of a nested record gets it, changes the copy and sets it back once. Main thread only.
class Database {
public:
    using GameData = Veltra::Mosswork::UserData::GameData;

    /// Older keys of the preference store that hold values from before the record had them.
    static constexpr const char* KEY_MAX_LEVEL = "max_level";
    static constexpr const char* HAMMER_TUTORIAL_KEY = "HammerTutorial";
    static constexpr const char* SWAP_TUTORIAL_KEY = "SwapStackTutorial";
    static constexpr const char* REFRESH_TUTORIAL_KEY = "RefreshTutorial";
    static constexpr const char* HAMMER_KEY = "Tavimo.Runtime.DestroyAllStackInTile";
    static constexpr const char* SWAP_KEY = "Tavimo.Runtime.SwapStackInTile";
    static constexpr const char* REFRESH_KEY = "Tavimo.Runtime.SwapStackInBoundingBox";
    static constexpr const char* UNDO_KEY = "Tavimo.Runtime.UndoMove";
    /// Device-only counters, never part of the record.
    static constexpr const char* TEMP_WIN_STREAK_RAINBOW_KEY = "TempWinStreakRainbow";
    static constexpr const char* TEMP_RAINBOW_AMOUNT_KEY = "TempRainbowAmount";
    static constexpr const char* TEMP_RAINBOW_REWARDED_STREAK_KEY = "TempRainbowRewardedStreak";

    /// The parts of the record that a write can change, each with its listeners. `Record` is the whole: a
    /// replacement by the server, or a change made through the record's root.
    enum class Group {
        Record,
        Level,
        LevelEnd,
        Boosters,
        Coins,
        Lives,
        HomeCity,
        Shop,
        Daily,
        LuckyWheel,
        Profile,
        Social,
        SoloEvents,
        Sync,
    };

    /// Raised after every write, once the value is in the record, with the group the write changed. A view that
    /// shows a value of a group redraws on that group and on `Record`; see `Touches`.
    static inline Engine::Notice<Group> OnChanged;
    /// True when a notice of `raised` may have changed the values of `shown`.
    static bool Touches(Group raised, Group shown) { return raised == shown || raised == Group::Record; }

    /// Saves the record as it is, for a caller that changed it through the record's root, and raises `Record`.
    static void SaveDataToServer();

#define TAVIMO_DATABASE_PROPERTY(Name, field, group)                                                                   \
    static decltype(GameData::field) Name() { return Game().field; }                                                   \
    static void Set##Name(decltype(GameData::field) value) {                                                           \
        Game().field = std::move(value);                                                                               \
        Save(Group::group);                                                                                            \
    }

    TAVIMO_DATABASE_PROPERTY(LoseNotReviveCount, loseNotReviveCount, LevelEnd)
    TAVIMO_DATABASE_PROPERTY(LoseNotMoreMovesCount, loseNotMoreMovesCount, LevelEnd)
    TAVIMO_DATABASE_PROPERTY(WinLevelMilestone, winLevelMilestone, LevelEnd)
    TAVIMO_DATABASE_PROPERTY(HasRated, hasRated, LevelEnd)
    TAVIMO_DATABASE_PROPERTY(RainbowAmount, rainbow, Boosters)
    TAVIMO_DATABASE_PROPERTY(WinStreakRainbowPowerUp, winStreakRainbowPowerUp, Boosters)
    TAVIMO_DATABASE_PROPERTY(RainbowRewardedStreak, rainbowRewardedStreak, Boosters)
    TAVIMO_DATABASE_PROPERTY(InGamePuBundleData, inGamePuBundleData, Boosters)
    TAVIMO_DATABASE_PROPERTY(Coin, coin, Coins)
    TAVIMO_DATABASE_PROPERTY(HeartData, heartData, Lives)
    TAVIMO_DATABASE_PROPERTY(Brick, brick, HomeCity)
    TAVIMO_DATABASE_PROPERTY(BuildingBrick, buildingBrick, HomeCity)
    TAVIMO_DATABASE_PROPERTY(CityTreasureIndex, cityTreasureIndex, HomeCity)
    TAVIMO_DATABASE_PROPERTY(DailyPack, dailyPack, Shop)
    TAVIMO_DATABASE_PROPERTY(CommonPack, commonPack, Shop)
    TAVIMO_DATABASE_PROPERTY(SuperDailyPack, superDailyPack, Shop)
    TAVIMO_DATABASE_PROPERTY(TavimoPack, tavimoPack, Shop)
    TAVIMO_DATABASE_PROPERTY(WelcomePack, welcomePack, Shop)
    TAVIMO_DATABASE_PROPERTY(GreetingPack, greetingPack, Shop)
    TAVIMO_DATABASE_PROPERTY(UIPackData, uiPackData, Shop)
    TAVIMO_DATABASE_PROPERTY(SuperTavimoBundle, superTavimoBundle, Shop)
    TAVIMO_DATABASE_PROPERTY(TavimoPass, tavimoPass, Shop)
    TAVIMO_DATABASE_PROPERTY(PlayerDailyTaskData, playerDailyTaskData, Daily)
    TAVIMO_DATABASE_PROPERTY(DailyRewardMilestone, dailyRewardMilestone, Daily)
    TAVIMO_DATABASE_PROPERTY(DailyRewardDay, dailyRewardDay, Daily)
    TAVIMO_DATABASE_PROPERTY(DailyTaskDay, dailyTaskDay, Daily)
    TAVIMO_DATABASE_PROPERTY(DailyTaskRewardMilestone, dailyTaskRewardMilestone, Daily)
    TAVIMO_DATABASE_PROPERTY(DailyTaskNoTificationCurrentDay, dailyTaskNotificationCurrentDay, Daily)
    TAVIMO_DATABASE_PROPERTY(CurrentStar, currentStar, Daily)
    TAVIMO_DATABASE_PROPERTY(TotalStar, totalStar, Daily)
    TAVIMO_DATABASE_PROPERTY(FinishTaskList, finishTaskList, Daily)
    TAVIMO_DATABASE_PROPERTY(UnclaimedFinishTaskList, unclaimedFinishTaskList, Daily)
    TAVIMO_DATABASE_PROPERTY(PlayerPiggyBankData, playerPiggyBankData, Daily)
    TAVIMO_DATABASE_PROPERTY(SpinCount, spinCount, LuckyWheel)
    TAVIMO_DATABASE_PROPERTY(WinCount, winCount, LuckyWheel)
    TAVIMO_DATABASE_PROPERTY(Profile, profile, Profile)
    TAVIMO_DATABASE_PROPERTY(HasRenamed, hasRenamed, Profile)
    TAVIMO_DATABASE_PROPERTY(WeeklyLevel, weeklyLevel, Social)
    TAVIMO_DATABASE_PROPERTY(LastWeekScore, lastWeekScore, Social)
    TAVIMO_DATABASE_PROPERTY(WeeklyEventStartTime, weeklyEventStartTime, Social)
    TAVIMO_DATABASE_PROPERTY(WeeklyEventInitData, weeklyEventInitData, Social)
    TAVIMO_DATABASE_PROPERTY(TutorialData, tutorialData, Social)
    TAVIMO_DATABASE_PROPERTY(LastTimeRequestLives, lastTimeRequestLives, Social)
    TAVIMO_DATABASE_PROPERTY(CliffAdventure, cliffAdventure, SoloEvents)
    TAVIMO_DATABASE_PROPERTY(VoyageTreasure, voyageTreasure, SoloEvents)
    TAVIMO_DATABASE_PROPERTY(RacingTour, racingTour, SoloEvents)
    TAVIMO_DATABASE_PROPERTY(PlayerAirBalloonStreakData, playerAirBalloonStreakData, SoloEvents)
    TAVIMO_DATABASE_PROPERTY(BackgroundID, backgroundId, SoloEvents)
    TAVIMO_DATABASE_PROPERTY(HasEncodedData, hasEncodedData, Sync)

#undef TAVIMO_DATABASE_PROPERTY

    /// The larger of the record's level and the older "max_level" (1 when absent), which nothing writes any more.
    static int Level();
    static void SetLevel(int level);

    /// Tutorial flags and booster counts: an older key still in the preference store is moved into the record, once,
    /// on the first read (the count replaces the record's, it is not added), and that read saves.
    static bool HammerTutorialIsComplete();
    static void SetHammerTutorialIsComplete(bool complete);
    static bool RefreshTutorialIsComplete();
    static void SetRefreshTutorialIsComplete(bool complete);
    static bool SwapTutorialIsComplete();
    static void SetSwapTutorialIsComplete(bool complete);
    static int HammerAmount();
    static void SetHammerAmount(int amount);
    static int SwapAmount();
    static void SetSwapAmount(int amount);
    static int RefreshAmount();
    static void SetRefreshAmount(int amount);
    static int UndoAmount();
    static void SetUndoAmount(int amount);
    /// Moves the older key's value out of the preference store; false, with `value` cleared, when there is none.
    static bool IsMigratePowerUpTutorial(std::string_view oldKey, bool& value);
    static bool IsMigratePowerUpKey(std::string_view oldKey, int& value);

    /// The no-ads start is set by the purchase (which also sets `noAds`), in local time.
    static TimeUtility::DateTimeData NoAdsStartTime() { return Game().noAdsStartTime; }
    static void SetNoAdsStartTime(TimeUtility::DateTimeData start);
    /// The ads removal is in force: bought, and no more than `AdsConfig::noAdsDay` whole local days ago, so that 30
    /// days last until 31 have passed. A flag without a start time is given the local now as its start (which saves).
    static bool NoAds();
    /// `AdsConfig::noAdsDay` minus the whole local days since the start; below 0 once the removal has run out.
    static int NoAdsRemainDay();

    /// Stored UTC times, mended in the record when impossible (without saving).
    static Platform::DateTime FirstTimeDailyLogin();
    static void SetFirstTimeDailyLogin(const Platform::DateTime& time);
    static Platform::DateTime DailyRewardFreeRewardExpireTime();
    static void SetDailyRewardFreeRewardExpireTime(const Platform::DateTime& time);

    /// Does not save: the daily login claims its gifts right after, and those writes save.
    static PlayerDailyLoginData PlayerDailyLoginData() { return Game().playerDailyLoginData; }
    static void SetPlayerDailyLoginData(::PlayerDailyLoginData data);

    /// Device-only counters: not in the record, never uploaded, no `sequence` change.
    static int TempWinStreakRainbowPowerUp();
    static void SetTempWinStreakRainbowPowerUp(int value);
    static int TempRainbowAmount();
    static void SetTempRainbowAmount(int value);
    static int TempRainbowRewardedStreak();
    static void SetTempRainbowRewardedStreak(int value);

private:
    static GameData& Game();
    /// Saves the whole record and tells the listeners of `group`.
    static void Save(Group group);
    static bool MigratedFlag(const char* oldKey, bool GameData::*field);
    static int MigratedCount(const char* oldKey, int GameData::*field);
};

}  // namespace Tavimo::Runtime
