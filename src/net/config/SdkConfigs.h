#pragma once

#include "net/config/VeltraConfig.h"

#include <string>

/// The configuration records of the SDK's own services.

/// The store pages and versions that ask a player to update.
struct ForceUpdateConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    std::string v_core_popupUpdate_url_store_android;
    std::string v_core_popupUpdate_url_store_ios;
    std::string v_core_popupUpdate_minVersion_android;
    std::string v_core_popupUpdate_minVersion_ios;
    std::string v_core_popupUpdate_targetVersion_android;
    std::string v_core_popupUpdate_targetVersion_ios;

    DESCRIBE(ForceUpdateConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig),
             (v_core_popupUpdate_url_store_android, v_core_popupUpdate_url_store_ios,
              v_core_popupUpdate_minVersion_android, v_core_popupUpdate_minVersion_ios,
              v_core_popupUpdate_targetVersion_android, v_core_popupUpdate_targetVersion_ios))
};

namespace Veltra::VeltraAnalytics::Scripts {

/// Whether the player's moves between actions are recorded.
struct ActionLogConfig : VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    bool vCoreAnalyticActionLogEnable = false;

    DESCRIBE(ActionLogConfig, (VeltraCore::Scripts::RemoteConfig::VeltraConfig), (vCoreAnalyticActionLogEnable))
};

}  // namespace Veltra::VeltraAnalytics::Scripts

namespace Veltra::VeltraGoogleUMP {

/// How the consent flow runs, and whether it asks again.
struct VeltraUMPConfig : VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    int v_ump_consent = 1;
    bool v_reset_cmp = false;

    DESCRIBE(VeltraUMPConfig, (VeltraCore::Scripts::RemoteConfig::VeltraConfig), (v_ump_consent, v_reset_cmp))
};

}  // namespace Veltra::VeltraGoogleUMP

namespace Veltra::Mosswork::IAP {

struct BuyIapHotfixConfig : VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    bool enablePendingOnPurchase = false;

    DESCRIBE(BuyIapHotfixConfig, (VeltraCore::Scripts::RemoteConfig::VeltraConfig), (enablePendingOnPurchase))
};

}  // namespace Veltra::Mosswork::IAP
