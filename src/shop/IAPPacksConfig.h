/*
 * Gives each pack's contents as one text of comma-separated entries, an amount followed directly
 * by the item's name. The initializers are the values a new config starts with, and `DESCRIBE`
 * lists the fields by name, so a pack added here needs its field in both places.
 */
#pragma once

#include "net/config/VeltraConfig.h"

#include <string>

namespace Tavimo::RemoteConfig {

/// What each store pack grants, as pack texts that `IAPPackConfigUtility` reads.
struct IAPPacksConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    std::string dailyCommonPackValue = "2000coin,1swap,1hammer,1refresh,1undo,30inf";
    std::string dailyPackValue = "3000coin,2hammer,2swap,2refresh,2undo,30inf";
    std::string superDailyPackValue = "5000coin,5hammer,5swap,5refresh,5undo,60inf";
    std::string tavimoPackValue = "5000coin,4refresh,4hammer,4swap,4undo,60inf";
    // Packs need not name the same items: this one splits into 1500 `coin`, 1 `swap`, 1 `hammer`
    // and 5 `heart`, with no `undo` or `refresh`.
    std::string rescuePackValue = "1500coin,1swap,1hammer,5heart";
    std::string welcomePackValue = "3500coin,1swap,2hammer,3refresh,2undo,15inf";
    std::string greetingPackValue = "5000coin,4swap,4hammer,5refresh,4undo,25inf";
    std::string superNoAdsPackValue = "5hammer,1swap,5refresh,5undo,10inf";

    DESCRIBE(IAPPacksConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig),
             (dailyCommonPackValue, dailyPackValue, superDailyPackValue, tavimoPackValue, rescuePackValue,
              welcomePackValue, greetingPackValue, superNoAdsPackValue))
};

}  // namespace Tavimo::RemoteConfig
