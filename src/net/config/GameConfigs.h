#pragma once

#include "net/config/VeltraConfig.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The game's configuration records: each field is a configuration key with its default. Gift strings list items
/// as a count and a key ("1000coin,15hammer,30inf"); the features that grant them parse them.

/// Switches the daily-login button on the home screen.
struct DailyLoginIconConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    bool showDailyLoginIcon = false;

    DESCRIBE(DailyLoginIconConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig), (showDailyLoginIcon))
};

struct DailyLoginPopupConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    int showDailyLoginPopup = 2;

    DESCRIBE(DailyLoginPopupConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig), (showDailyLoginPopup))
};

struct DailyRewardPopupConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    int showDailyRewardPopup = -1;

    DESCRIBE(DailyRewardPopupConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig), (showDailyRewardPopup))
};

struct DailyTaskConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    /// The name of the daily-task asset.
    std::string dailyTaskKey = "DailyTaskDataNew";

    DESCRIBE(DailyTaskConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig), (dailyTaskKey))
};

/// When the game shows ads of its own accord. Rewarded videos are never paced: the player asks for them.
struct AdsConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    /// Read by nothing.
    bool USE_BANNER_COVER = true;
    /// Ad breaks during a level.
    bool isShowAdsBreak = false;
    /// Interstitials when the player goes on from a level's end.
    bool isShowAdsEndGame = true;
    /// Ads on a return to the foreground.
    bool isShowAdsAppOpen = true;
    /// Seconds of play from a level's load to its ad break.
    float adBreakTime = 90;
    /// The lowest level at which the game shows interstitials of its own accord.
    int minLevelShowAds = 3;
    /// Steps on from a level's end per interstitial.
    int countToShowAd = 2;
    /// Days that an ads removal lasts.
    int noAdsDay = 30;
    /// Seconds away before a return to the foreground shows an app-open ad.
    float aoaCooldown = 60;

    DESCRIBE(AdsConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig),
             (USE_BANNER_COVER, isShowAdsBreak, isShowAdsEndGame, isShowAdsAppOpen, adBreakTime, minLevelShowAds,
              countToShowAd, noAdsDay, aoaCooldown))
};

/// The full-screen offers.
struct FullscreenPopupConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    bool showNoAdsFullscreenPopup = true;
    int noAdsFullscreenShowCount = 3;
    bool showPiggyBankFullscreenPopup = false;

    DESCRIBE(FullscreenPopupConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig),
             (showNoAdsFullscreenPopup, noAdsFullscreenShowCount, showPiggyBankFullscreenPopup))
};

/// The players who see the in-game debug tools.
struct InGameDebugConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    /// Player ids, comma-separated.
    std::string whiteList;

    /// `whiteList` split at every comma, empty parts kept: an empty list is one empty id.
    std::vector<std::string> WhiteList() const;
    bool IsShowDebug(std::string_view id) const;

    DESCRIBE(InGameDebugConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig), (whiteList))
};

struct InternetConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    /// From this level on a level needs a connection.
    int levelRequireInternet = 20;

    DESCRIBE(InternetConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig), (levelRequireInternet))
};

struct InGameConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    /// Values of `stackDropMode`: stacks slide in, or rise and fall.
    static constexpr int SIMPLE = 0;
    static constexpr int FALL = 1;

    int stackDropMode = SIMPLE;
    int maxMoves = -1;
    float maxMovesBonus1 = 0.15f;
    float maxMovesBonus2 = 1.0f;

    DESCRIBE(InGameConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig),
             (stackDropMode, maxMoves, maxMovesBonus1, maxMovesBonus2))
};

/// Prices and counts of revives and extra moves at the end of a level, and the pace of a merge jump.
struct ReviveConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    int reviveStartPrice = 1000;
    int reviveAddPrice = 200;
    int maxReviveAds = 1;
    int moreMovesStartPrice = 800;
    int moreMovesAddPrice = 200;
    int startMoreMovesWithCoin = 6;
    int addMovesCountWithCoin = 3;
    int maxMovesWithCoin = 12;
    int maxMoreMovesAds = 1;
    int moreMovesWithAds = 3;
    /// The delay between the pieces of one merge jump, in percent of a frame.
    int jumpStepTimePercent = 200;

    DESCRIBE(ReviveConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig),
             (reviveStartPrice, reviveAddPrice, maxReviveAds, moreMovesStartPrice, moreMovesAddPrice,
              startMoreMovesWithCoin, addMovesCountWithCoin, maxMovesWithCoin, maxMoreMovesAds, moreMovesWithAds,
              jumpStepTimePercent))
};

/// How boosters are bought and what they cost.
struct PowerupConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    /// Values of `powerupBuyMode`.
    static constexpr int WATCH_ADS = 0;
    static constexpr int BUY_WITH_COIN = 1;
    /// Value of `powerUpPopUpMode`.
    static constexpr int SHOW_IMMEDIATELY = 0;
    /// Values of `boosterShopMode`.
    static constexpr int SHOW_ALL_PACK = 0;
    static constexpr int SHOW_LESS_PACK = 1;

    int powerupBuyMode = BUY_WITH_COIN;
    int powerUpPopUpMode = SHOW_IMMEDIATELY;
    int boosterShopMode = SHOW_ALL_PACK;
    int hammerPrice = 250;
    int swapPrice = 500;
    int refreshPrice = 100;
    int undoPrice = 200;
    /// Sizes of the store packs, comma-separated.
    std::string hammerPackValues = "4,10";
    std::string swapPackValues = "2,5";
    std::string refreshPackValues = "10";
    std::string undoPackValues = "10,35";
    std::string hammerBundleValue = "1000coin,15hammer,1swap,1refresh,1undo";
    std::string swapBundleValue = "1000coin,1hammer,10swap,1refresh,1undo";
    std::string refreshBundleValue = "1000coin,1hammer,1swap,30refresh,1undo";
    std::string undoBundleValue = "1000coin,1hammer,1swap,1refresh,20undo";
    int maxBoosterBundleDaily = 1;

    DESCRIBE(PowerupConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig),
             (powerupBuyMode, powerUpPopUpMode, boosterShopMode, hammerPrice, swapPrice, refreshPrice, undoPrice,
              hammerPackValues, swapPackValues, refreshPackValues, undoPackValues, hammerBundleValue, swapBundleValue,
              refreshBundleValue, undoBundleValue, maxBoosterBundleDaily))
};

/// The built-in level set and the A/B level variant.
struct LevelConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    /// The folder of this client's A/B level set; "None" names a folder that normally does not exist.
    std::string AB_LEVELS_VALUE = "None";
    /// Goes into the key under which a level in progress is kept.
    std::string levelVersion = "0.0.1";
    /// The number of built-in levels.
    int MaxLevel = 1150;

    DESCRIBE(LevelConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig),
             (AB_LEVELS_VALUE, levelVersion, MaxLevel))
};

/// The cities built with bricks won in levels. The features that build read the costs.
struct HomeBuildingConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    bool homeBuilding = true;
    /// A JSON list of cities, each a list of building costs in building order.
    std::string buildingsCost =
        "[[200,230,260,290,320,350],[380,410,440,470,500,530],[560,590,620,650,680,710],"
        "[740,770,800,830,860,890],[920,950,980,1100,1130,1160],[1190,1220,1250,1280,1310,1340]]";
    int brickWinReward = 75;
    std::string cityCompletedGift = "300coin,1swap,1hammer,1undo,5heart";
    /// Bricks put in per press of the build button.
    int brickPerTime = 2;

    /// The building under construction when `totalBuildingBrick` bricks have been built, and the bricks already in
    /// it. Once every building is full: the last city, one past its last building, and -1.
    int GetCurrentBuildingBrick(int totalBuildingBrick, int& cityIdx, int& buildingIdx) const;
    /// The city under construction, or the last city once every one is complete.
    int GetCurrentCityIndex(int totalBuildingBrick) const;
    /// 0 when either index is outside the table.
    int GetBuildingCost(int cityIdx, int buildingIdx) const;
    /// Whole percent of the city built, rounded down.
    int GetCurrentCityCompletedPercent(int cityIdx, int buildingIdx, int currentBuildingBrick) const;
    /// The costs by city and building, read anew at each call; text that is no such table gives none.
    std::vector<std::vector<int>> Costs() const;

    DESCRIBE(HomeBuildingConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig),
             (homeBuilding, buildingsCost, brickWinReward, cityCompletedGift, brickPerTime))
};

class IGift;

namespace Tavimo::RemoteConfig {

/// Every part of a configured list between commas, empty ones too, untrimmed.
std::vector<std::string> SplitAtCommas(std::string_view text);

struct CoinConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    int coinWinReward = 25;
    /// Coins of the daily rewards, comma-separated; read through `CoinConfigUtility`.
    std::string coinDailyReward = "50,200,400,15,800";
    /// One gift string per login day, comma-separated.
    std::string dailyLoginReward = "30inf,1hammer,100coin,1refresh,200coin,1swap,60inf";

    DESCRIBE(CoinConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig),
             (coinWinReward, coinDailyReward, dailyLoginReward))
};

class CoinConfigUtility {
public:
    static constexpr int UNREADABLE_DAILY_REWARD = 100;

    /// `coinDailyReward` as numbers, a part that is not a number reading as 100. Read once per run: a later
    /// configuration takes effect at the next start.
    static const std::vector<int>& CoinDailyReward();
};

struct CityTreasureConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    int maxCityTreasure = 22;
    std::string cityTreasureReward1 = "1refresh";
    std::string cityTreasureReward2 = "100coin";
    std::string cityTreasureReward3 = "2000coin,1hammer,1refresh";
    std::string cityTreasureReward4 = "1swap";
    std::string cityTreasureReward5 = "200coin";
    std::string cityTreasureReward6 = "1hammer";
    std::string cityTreasureReward7 = "2000coin,2swap,30inf";
    std::string cityTreasureReward8 = "300coin";
    std::string cityTreasureReward9 = "2hammer";
    std::string cityTreasureReward10 = "350coin";
    std::string cityTreasureReward11 = "2000coin,2refresh,30inf";
    std::string cityTreasureReward12 = "1refresh,1hammer";
    std::string cityTreasureReward13 = "500coin";
    std::string cityTreasureReward14 = "400coin";
    std::string cityTreasureReward15 = "3500coin,2hammer,30inf";
    std::string cityTreasureReward16 = "1swap,1hammer";
    std::string cityTreasureReward17 = "600coin,1hammer";
    std::string cityTreasureReward18 = "600coin";
    std::string cityTreasureReward19 = "7000coin,3hammer,60inf";
    std::string cityTreasureReward20 = "700coin";
    std::string cityTreasureReward21 = "700coin";
    std::string cityTreasureReward22 = "700coin";

    /// The gifts of step `i` (`cityTreasureReward1` for 0); none for a step past the 22 configured ones.
    std::vector<std::shared_ptr<IGift>> GetGiftByIndex(int i) const;

    DESCRIBE(CityTreasureConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig),
             (maxCityTreasure, cityTreasureReward1, cityTreasureReward2, cityTreasureReward3, cityTreasureReward4,
              cityTreasureReward5, cityTreasureReward6, cityTreasureReward7, cityTreasureReward8, cityTreasureReward9,
              cityTreasureReward10, cityTreasureReward11, cityTreasureReward12, cityTreasureReward13,
              cityTreasureReward14, cityTreasureReward15, cityTreasureReward16, cityTreasureReward17,
              cityTreasureReward18, cityTreasureReward19, cityTreasureReward20, cityTreasureReward21,
              cityTreasureReward22))
};

struct EventConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    std::string voyageTreasureRewardRank1 = "500coin,1swap,20inf";
    std::string voyageTreasureRewardRank2 = "250coin,1hammer";
    std::string voyageTreasureRewardRank3 = "100coin,1refresh";
    std::string racingTourRewardRank1 = "1000coin,2swap,2hammer,2refresh,30inf";

    DESCRIBE(EventConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig),
             (voyageTreasureRewardRank1, voyageTreasureRewardRank2, voyageTreasureRewardRank3, racingTourRewardRank1))
};

/// The win-streak balloon's steps: the wins each needs and what it grants, and what an ad adds.
struct AirBalloonRewardsConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    std::string airBalloonRewards =
        "{streakNum:2,normalRewards:{coin:100,hammer:1},adsRewards:{coin:25}}"
        ",{streakNum:2,normalRewards:{coin:200,swap:1},adsRewards:{coin:75}}"
        ",{streakNum:2,normalRewards:{coin:200,refresh:1},adsRewards:{coin:100}}"
        ",{streakNum:3,normalRewards:{swap:1},adsRewards:{coin:100}}"
        ",{streakNum:3,normalRewards:{coin:300,hammer:1,refresh:1},adsRewards:{coin:150}}"
        ",{streakNum:3,normalRewards:{refresh:2},adsRewards:{coin:200}}"
        ",{streakNum:3,normalRewards:{hammer:2},adsRewards:{coin:200}}"
        ",{streakNum:3,normalRewards:{swap:2},adsRewards:{coin:150}}"
        ",{streakNum:4,normalRewards:{coin:300,refresh:2},adsRewards:{coin:300}}"
        ",{streakNum:4,normalRewards:{coin:400,hammer:2,swap:2},adsRewards:{coin:300}}"
        ",{streakNum:4,normalRewards:{swap:1,refresh:2},adsRewards:{coin:350}}"
        ",{streakNum:4,normalRewards:{hammer:2,refresh:1},adsRewards:{coin:350}}"
        ",{streakNum:5,normalRewards:{swap:2,refresh:2},adsRewards:{coin:400}}"
        ",{streakNum:5,normalRewards:{coin:500,hammer:3},adsRewards:{coin:400}}"
        ",{streakNum:5,normalRewards:{coin:1000,refresh:3,hammer:3,swap:3},adsRewards:{coin:900}}";

    DESCRIBE(AirBalloonRewardsConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig), (airBalloonRewards))
};

struct FanPageIdConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    /// The id of the game's social page; none is built in.
    std::string fanPageId;

    DESCRIBE(FanPageIdConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig), (fanPageId))
};

struct TavimoPassStartTimeConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    /// A date as text; the season pass reads it.
    std::string endTimeMilestone = "08/09/2024";

    DESCRIBE(TavimoPassStartTimeConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig), (endTimeMilestone))
};

struct TavimoPassThemeConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    std::string Theme = "Normal";

    DESCRIBE(TavimoPassThemeConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig), (Theme))
};

/// The levels that unlock the navigation bar's tabs.
struct NavigatorTabConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    int LeaderboardLevelUnlock = 11;
    int ClanLevelUnlock = 26;

    DESCRIBE(NavigatorTabConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig),
             (LeaderboardLevelUnlock, ClanLevelUnlock))
};

struct ClanConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    /// Seconds between two requests for lives.
    int deltaTimeRequestLives = 14400;

    DESCRIBE(ClanConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig), (deltaTimeRequestLives))
};

}  // namespace Tavimo::RemoteConfig

namespace Tavimo::RemoteConfig::ABTest {

struct WeeklyContestNotifyConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    bool isShowWcNotify = false;

    DESCRIBE(WeeklyContestNotifyConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig), (isShowWcNotify))
};

}  // namespace Tavimo::RemoteConfig::ABTest
