#pragma once

#include "net/userdata/DateTimeData.h"

#include <cstdint>
#include <optional>
#include <vector>

// The shop's records inside the player record. Day numbers count whole days since 2000-01-01 00:00.

/// When each pack popup last showed itself.
struct UIPackData {
    int level = 0;
    int64_t dayWelcomePack = 0;
    int64_t dayGreetingPack = 0;
    int64_t dayTavimoPass = 0;

    bool operator==(const UIPackData&) const = default;

    DESCRIBE(UIPackData, (), (level, dayWelcomePack, dayGreetingPack, dayTavimoPass))
};

/// The three-part bundle offer.
struct SuperTavimoBundleData {
    bool superTavimoPartOne = false;
    bool superTavimoPartTwo = false;
    bool superTavimoPartThree = false;
    int levelToUnlock = 7;
    bool isInRestTime = true;
    TimeUtility::DateTimeData expireTime = TimeUtility::DateTimeData::NotSet();

    bool operator==(const SuperTavimoBundleData&) const = default;

    DESCRIBE(SuperTavimoBundleData, (),
             (superTavimoPartOne, superTavimoPartTwo, superTavimoPartThree, levelToUnlock, isInRestTime, expireTime))
};

namespace Tavimo::Runtime::Iap::Booster {

/// Booster bundles bought on `bundleDay`.
struct BoosterBundleData {
    TimeUtility::DateTimeData bundleDay = TimeUtility::DateTimeData::NotSet();
    int hammerBundleReceived = 0;
    int swapBundleReceived = 0;
    int refreshBundleReceived = 0;
    int undoBundleReceived = 0;

    bool operator==(const BoosterBundleData&) const = default;

    DESCRIBE(BoosterBundleData, (),
             (bundleDay, hammerBundleReceived, swapBundleReceived, refreshBundleReceived, undoBundleReceived))
};

}  // namespace Tavimo::Runtime::Iap::Booster

namespace Tavimo::Runtime::Iap {

/// Claim flags of one season-pass tier: 0 not claimed, above 0 claimed.
struct TavimoPassItemData {
    int free = 0;
    int ads = 0;
    int pay = 0;

    bool operator==(const TavimoPassItemData&) const = default;

    DESCRIBE(TavimoPassItemData, (), (free, ads, pay))
};

/// The season pass. The tier list is null until the season first fills it.
struct TavimoPassGameData {
    bool available = false;
    std::optional<std::vector<TavimoPassItemData>> tavimoPassItemData;
    /// UTC start of the season.
    TimeUtility::DateTimeData startTime = TimeUtility::DateTimeData::NotSet();
    int recentExp = 0;
    int recentExpInIcon = 0;
    int currentExp = 0;

    bool operator==(const TavimoPassGameData&) const = default;

    DESCRIBE(TavimoPassGameData, (), (available, tavimoPassItemData, startTime, recentExp, recentExpInIcon, currentExp))
};

}  // namespace Tavimo::Runtime::Iap
