#pragma once

#include "net/userdata/DailyData.h"
#include "net/userdata/DateTimeData.h"
#include "net/userdata/HeartData.h"
#include "net/userdata/PlayerProfile.h"
#include "net/userdata/ShopData.h"
#include "net/userdata/SoloEventData.h"
#include "net/userdata/TutorialGameData.h"
#include "net/userdata/WeeklyContestData.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Veltra::Mosswork::UserData {

/// The first half of `GameData`'s fields: a member list has room for no more. Stored before the second half, so
/// the order of the whole stays the declaration order.
struct GameDataHead {
    static constexpr int FIRST_LEVEL = 1;
    static constexpr int STARTING_BOOSTERS = 2;

    int level = FIRST_LEVEL;
    int winLevelMilestone = 0;
    bool noAds = false;
    /// Local time the no-ads period started; not set while it has not.
    TimeUtility::DateTimeData noAdsStartTime = TimeUtility::DateTimeData::NotSet();
    bool tavimoPack = false;
    bool welcomePack = false;
    bool greetingPack = false;
    /// Day numbers of the last purchase of each daily pack.
    int64_t dailyPack = 0;
    int64_t commonPack = 0;
    int64_t superDailyPack = 0;
    UIPackData uiPackData;
    SuperTavimoBundleData superTavimoBundle;
    PlayerPiggyBankData playerPiggyBankData;
    Tavimo::Runtime::Iap::TavimoPassGameData tavimoPass;
    Tavimo::Runtime::StreakQuestGameData cliffAdventure;
    /// UTC time of the first daily login.
    TimeUtility::DateTimeData firstTimeDailyLogin;
    PlayerAirBalloonStreakData playerAirBalloonStreakData;
    Tavimo::Runtime::VoyageTreasureGameData voyageTreasure;
    Tavimo::Runtime::RacingTourGameData racingTour;
    int swap = STARTING_BOOSTERS;
    int refresh = STARTING_BOOSTERS;
    int hammer = STARTING_BOOSTERS;
    int undo = STARTING_BOOSTERS;
    bool isCompetedHammerTutorial = false;
    bool isCompetedRefreshTutorial = false;
    bool isCompetedSwapTutorial = false;
    HeartSystem::HeartData heartData;

    DESCRIBE(GameDataHead, (),
             (level, winLevelMilestone, noAds, noAdsStartTime, tavimoPack, welcomePack, greetingPack, dailyPack,
              commonPack, superDailyPack, uiPackData, superTavimoBundle, playerPiggyBankData, tavimoPass,
              cliffAdventure, firstTimeDailyLogin, playerAirBalloonStreakData, voyageTreasure, racingTour, swap,
              refresh, hammer, undo, isCompetedHammerTutorial, isCompetedRefreshTutorial, isCompetedSwapTutorial,
              heartData))
};

/// The game's own saved state: every feature's part of the player record, read and written through `Database`.
/// Fields keep the stored order; a new one holds a new player's values.
struct GameData : GameDataHead {
    PlayerProfile profile;
    int coin = 0;
    int spinCount = 0;
    int winCount = 0;
    int loseNotReviveCount = 0;
    int loseNotMoreMovesCount = 0;
    TutorialGameData tutorialData;
    PlayerDailyTaskData playerDailyTaskData;
    int dailyRewardMilestone = 0;
    int currentStar = 0;
    int64_t totalStar = 0;
    int dailyRewardDay = 0;
    int dailyTaskDay = 0;
    std::vector<int> finishTaskList;
    std::vector<int> unclaimedFinishTaskList;
    int dailyTaskRewardMilestone = 0;
    PlayerDailyLoginData playerDailyLoginData;
    /// UTC time from which the free daily reward can be taken again.
    TimeUtility::DateTimeData dailyRewardFreeRewardExpireTime;
    int dailyTaskNotificationCurrentDay = 0;
    int weeklyLevel = 0;
    int lastWeekScore = 0;
    /// Local midnight of the current contest week's Monday.
    TimeUtility::DateTimeData weeklyEventStartTime = FirstDayOfWeek();
    /// Null after a weekly reset.
    std::optional<WeeklyInitLevelData> weeklyEventInitData = WeeklyInitLevelData();
    bool hasRenamed = false;
    bool hasRated = false;
    int winStreakRainbowPowerUp = 0;
    int rainbow = 0;
    int rainbowRewardedStreak = 0;
    /// Set once the record has gone to the server in full; later uploads are compressed.
    bool hasEncodedData = false;
    /// UTC time the player last asked the clan for lives; a new player may ask at once.
    TimeUtility::DateTimeData lastTimeRequestLives = LongAgoForLives();
    /// In-level background: 1 while the streak quest runs.
    int backgroundId = 0;
    int brick = 0;
    int buildingBrick = 0;
    int cityTreasureIndex = 0;
    Tavimo::Runtime::Iap::Booster::BoosterBundleData inGamePuBundleData;

    /// Local midnight of the Monday of this week, or of tomorrow on a Sunday.
    static TimeUtility::DateTimeData FirstDayOfWeek();
    /// The same for the local time `now`.
    static TimeUtility::DateTimeData FirstDayOfWeek(const Platform::DateTime& now);
    /// 29 hours before the UTC time now.
    static TimeUtility::DateTimeData LongAgoForLives();

    DESCRIBE(GameData, (GameDataHead),
             (profile, coin, spinCount, winCount, loseNotReviveCount, loseNotMoreMovesCount, tutorialData,
              playerDailyTaskData, dailyRewardMilestone, currentStar, totalStar, dailyRewardDay, dailyTaskDay,
              finishTaskList, unclaimedFinishTaskList, dailyTaskRewardMilestone, playerDailyLoginData,
              dailyRewardFreeRewardExpireTime, dailyTaskNotificationCurrentDay, weeklyLevel, lastWeekScore,
              weeklyEventStartTime, weeklyEventInitData, hasRenamed, hasRated, winStreakRainbowPowerUp, rainbow,
              rainbowRewardedStreak, hasEncodedData, lastTimeRequestLives, backgroundId, brick, buildingBrick,
              cityTreasureIndex, inGamePuBundleData))
};

}  // namespace Veltra::Mosswork::UserData
