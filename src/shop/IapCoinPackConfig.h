#pragma once

#include "net/config/VeltraConfig.h"

#include <string>

namespace Tavimo::RemoteConfig {

/// Coin amounts that may replace those of the shop's coin packs, one per pack in template order.
struct IapCoinPackConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    bool ActivateIapCoinPacksConfig = false;
    std::string IapCoinPacksValue = "2000,0,20000,50000,100000,200000";

    DESCRIBE(IapCoinPackConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig),
             (ActivateIapCoinPacksConfig, IapCoinPacksValue))
};

}  // namespace Tavimo::RemoteConfig
