#pragma once

#include "engine/signals/Notice.h"
#include "net/userdata/ClientData.h"

#include <string_view>
#include <vector>

namespace Tavimo::Runtime {

/// The one way features read and write the player's saved game state. Each getter reads the live record at the
/// moment of the call and hands out a copy, so nothing a feature keeps can outlive a replacement of the record by the
/// server; each setter writes the field and saves the whole record (device, and server while a session is active).
/// A feature that changes several values of a nested record gets it, changes the copy and sets it back once.
/// Main thread only.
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

    /// Saves the record as it is, for a caller that changed it through the record's root.
    static void SaveDataToServer();
    /// Raised by whoever replaces the record as a whole, after the coins' and lives' own notices: views that read a
    /// value once when shown (the level on the play button) read it again.
    static inline Engine::Notice<> OnRecordReplaced;

#define TAVIMO_DATABASE_PROPERTY(Name, field)                                                                          \
    static decltype(GameData::field) Name() { return Game().field; }                                                   \
    static void Set##Name(decltype(GameData::field) value) {                                                           \
        Game().field = std::move(value);                                                                               \
        SaveDataToServer();                                                                                            \
    }

    TAVIMO_DATABASE_PROPERTY(LoseNotReviveCount, loseNotReviveCount)
    TAVIMO_DATABASE_PROPERTY(LoseNotMoreMovesCount, loseNotMoreMovesCount)
    TAVIMO_DATABASE_PROPERTY(WinLevelMilestone, winLevelMilestone)
    TAVIMO_DATABASE_PROPERTY(HasRated, hasRated)
    TAVIMO_DATABASE_PROPERTY(RainbowAmount, rainbow)
    TAVIMO_DATABASE_PROPERTY(WinStreakRainbowPowerUp, winStreakRainbowPowerUp)
    TAVIMO_DATABASE_PROPERTY(RainbowRewardedStreak, rainbowRewardedStreak)
    TAVIMO_DATABASE_PROPERTY(InGamePuBundleData, inGamePuBundleData)
    TAVIMO_DATABASE_PROPERTY(Coin, coin)
    TAVIMO_DATABASE_PROPERTY(HeartData, heartData)
    TAVIMO_DATABASE_PROPERTY(Brick, brick)
    TAVIMO_DATABASE_PROPERTY(BuildingBrick, buildingBrick)
    TAVIMO_DATABASE_PROPERTY(CityTreasureIndex, cityTreasureIndex)
    TAVIMO_DATABASE_PROPERTY(DailyPack, dailyPack)
    TAVIMO_DATABASE_PROPERTY(CommonPack, commonPack)
    TAVIMO_DATABASE_PROPERTY(SuperDailyPack, superDailyPack)
    TAVIMO_DATABASE_PROPERTY(TavimoPack, tavimoPack)
    TAVIMO_DATABASE_PROPERTY(WelcomePack, welcomePack)
    TAVIMO_DATABASE_PROPERTY(GreetingPack, greetingPack)
    TAVIMO_DATABASE_PROPERTY(UIPackData, uiPackData)
    TAVIMO_DATABASE_PROPERTY(SuperTavimoBundle, superTavimoBundle)
    TAVIMO_DATABASE_PROPERTY(TavimoPass, tavimoPass)
    TAVIMO_DATABASE_PROPERTY(PlayerDailyTaskData, playerDailyTaskData)
    TAVIMO_DATABASE_PROPERTY(DailyRewardMilestone, dailyRewardMilestone)
    TAVIMO_DATABASE_PROPERTY(DailyRewardDay, dailyRewardDay)
    TAVIMO_DATABASE_PROPERTY(DailyTaskDay, dailyTaskDay)
    TAVIMO_DATABASE_PROPERTY(DailyTaskRewardMilestone, dailyTaskRewardMilestone)
    TAVIMO_DATABASE_PROPERTY(DailyTaskNoTificationCurrentDay, dailyTaskNotificationCurrentDay)
    TAVIMO_DATABASE_PROPERTY(CurrentStar, currentStar)
    TAVIMO_DATABASE_PROPERTY(TotalStar, totalStar)
    TAVIMO_DATABASE_PROPERTY(FinishTaskList, finishTaskList)
    TAVIMO_DATABASE_PROPERTY(UnclaimedFinishTaskList, unclaimedFinishTaskList)
    TAVIMO_DATABASE_PROPERTY(PlayerPiggyBankData, playerPiggyBankData)
    TAVIMO_DATABASE_PROPERTY(SpinCount, spinCount)
    TAVIMO_DATABASE_PROPERTY(WinCount, winCount)
    TAVIMO_DATABASE_PROPERTY(Profile, profile)
    TAVIMO_DATABASE_PROPERTY(HasRenamed, hasRenamed)
    TAVIMO_DATABASE_PROPERTY(WeeklyLevel, weeklyLevel)
    TAVIMO_DATABASE_PROPERTY(LastWeekScore, lastWeekScore)
    TAVIMO_DATABASE_PROPERTY(WeeklyEventStartTime, weeklyEventStartTime)
    TAVIMO_DATABASE_PROPERTY(WeeklyEventInitData, weeklyEventInitData)
    TAVIMO_DATABASE_PROPERTY(TutorialData, tutorialData)
    TAVIMO_DATABASE_PROPERTY(LastTimeRequestLives, lastTimeRequestLives)
    TAVIMO_DATABASE_PROPERTY(CliffAdventure, cliffAdventure)
    TAVIMO_DATABASE_PROPERTY(VoyageTreasure, voyageTreasure)
    TAVIMO_DATABASE_PROPERTY(RacingTour, racingTour)
    TAVIMO_DATABASE_PROPERTY(PlayerAirBalloonStreakData, playerAirBalloonStreakData)
    TAVIMO_DATABASE_PROPERTY(BackgroundID, backgroundId)
    TAVIMO_DATABASE_PROPERTY(HasEncodedData, hasEncodedData)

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
    static void SetPlayerDailyLoginData(::PlayerDailyLoginData data) { Game().playerDailyLoginData = std::move(data); }

    /// Device-only counters: not in the record, never uploaded, no `sequence` change.
    static int TempWinStreakRainbowPowerUp();
    static void SetTempWinStreakRainbowPowerUp(int value);
    static int TempRainbowAmount();
    static void SetTempRainbowAmount(int value);
    static int TempRainbowRewardedStreak();
    static void SetTempRainbowRewardedStreak(int value);

private:
    static GameData& Game();
    static bool MigratedFlag(const char* oldKey, bool GameData::*field);
    static int MigratedCount(const char* oldKey, int GameData::*field);
};

}  // namespace Tavimo::Runtime
