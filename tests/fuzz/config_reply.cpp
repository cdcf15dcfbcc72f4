// The configuration service's reply: read, stored as the device keeps it, and every configuration record built
// from it.

#include "Fuzz.h"
#include "net/config/ConfigResponse.h"
#include "net/config/GameConfigs.h"
#include "net/config/SdkConfigs.h"
#include "net/config/VConfigRepo.h"
#include "net/config/VeltraConfig.h"
#include "net/push/PushNotification.h"
#include "shop/IAPPacksConfig.h"
#include "shop/IapCoinPackConfig.h"
#include "tiles/adtile/AdTile.h"

#include <string>

using namespace Veltra::VeltraCore::Scripts::RemoteConfig;

namespace {

// The fold over the comma operator asks for one instance per listed type, in list order, and drops
// the result. Reading a record is the whole check.
template <class... Records>
void BuildAll() {
    (..., (void)VeltraConfig::Instance<Records>());
}

}  // namespace

// An input passes by finishing without a crash or a failed Require, since the values read from the
// records are mostly discarded.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Start();
    ConfigResponse reply;
    try {
        reply = ConfigResponse::Parse(Fuzz::Text(data, size));
    } catch (const std::exception&) {
        // Text that Parse refuses is an ordinary outcome, so the input ends here. Something thrown
        // that is not a std::exception would still stop the run.
        return 0;
    }
    // The device keeps the reply in its own form, which must read as the same reply.
    const boost::json::value stored = reply.ToJson();
    Fuzz::Require(ConfigResponse::FromJson(stored).ToJson() == stored, "a stored reply reads back unchanged");

    // Saving has to come before the Instance calls below. The move gives the reply away, so its
    // JSON form was taken earlier.
    VConfigRepo::Save(std::move(reply));
    (void)VeltraConfig::AbTestingString();
    using namespace Tavimo::RemoteConfig;
    BuildAll<DailyLoginIconConfig, DailyLoginPopupConfig, DailyRewardPopupConfig, DailyTaskConfig, AdsConfig,
             FullscreenPopupConfig, InGameDebugConfig, InternetConfig, InGameConfig, ReviveConfig, PowerupConfig,
             LevelConfig, HomeBuildingConfig, CoinConfig, CityTreasureConfig, EventConfig, AirBalloonRewardsConfig,
             FanPageIdConfig, TavimoPassStartTimeConfig, TavimoPassThemeConfig, NavigatorTabConfig, ClanConfig,
             ABTest::WeeklyContestNotifyConfig, ForceUpdateConfig, Veltra::VeltraGoogleUMP::VeltraUMPConfig,
             Veltra::Mosswork::IAP::BuyIapHotfixConfig, PushConfig, IAPPacksConfig, IapCoinPackConfig,
             Tavimo::Runtime::ABTest::AdTileConfig>();

    // The home buildings' costs are a table inside one text.
    const auto homes = VeltraConfig::Instance<HomeBuildingConfig>();
    // Both are outputs of GetCurrentBuildingBrick, so that call has to come first in the loop. At
    // the end of the default costs, 26910 bricks give city 5, building 6 and -1 bricks, and such
    // values go straight into the calls after it.
    int city = 0;
    int building = 0;
    for (const int bricks : {0, 1, 999, 100000, -5}) {
        const int inside = homes->GetCurrentBuildingBrick(bricks, city, building);
        (void)homes->GetCurrentCityIndex(bricks);
        (void)homes->GetBuildingCost(city, building);
        (void)homes->GetCurrentCityCompletedPercent(city, building, inside);
    }
    (void)VeltraConfig::Instance<InGameDebugConfig>()->IsShowDebug("device");
    return 0;
}
