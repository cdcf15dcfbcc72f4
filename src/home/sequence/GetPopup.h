#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "engine/signals/Notice.h"
#include "net/config/VeltraConfig.h"
#include "net/userdata/ShopData.h"
#include "rewards/display/GiftPackageDisplay.h"
#include "shop/offers/OfferHelpers.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavimo::RemoteConfig {

struct UIPackConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    /// The welcome, greeting and bundle offers open by themselves only when true.
    bool enableUIPack = false;

    DESCRIBE(UIPackConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig), (enableUIPack))
};

}  // namespace Tavimo::RemoteConfig

namespace Tavimo::Runtime::Iap {

/// Marks the first home visit of each UTC day, from which the welcome and greeting packs count their hours.
class FirstTimeDailyLogin : public Engine::Component {
protected:
    void OnEnable() override;

    DESCRIBE(FirstTimeDailyLogin, (), ())
};

}  // namespace Tavimo::Runtime::Iap

namespace Tavimo::Runtime::UI {

/// The popups that open by themselves on a home visit, one after another: the login calendar while a day is due,
/// the daily rewards on a new day when the remote configuration asks for them, the win-streak balloon when a new
/// event of it has just begun, the offers the rules admit (in one carousel), and once the carousel and any reward of a
/// purchase in it have gone, the piggy bank's popup when a bought bank has opened again. Each step goes on once its
/// popup has gone, however it went (claimed or closed), so the home is never left waiting.
///
/// Each offer rule looks only at the entries of `packLevelUnlock` whose offer is available now: the no-ads offer a
/// few times a run, the season pass once a season, and, when the remote configuration lets them open, the welcome
/// and greeting packs once each UTC day while they are on sale and the three-part bundle once in each of its offer
/// windows. A rule that queues nothing stores nothing, so an offer that becomes available later in its day, season
/// or window is still offered.
class GetPopup : public Engine::Component {
public:
    static constexpr const char* WELCOME_PACK = "WelcomePack";
    static constexpr const char* GREETING_PACK = "GreetingPack";
    static constexpr const char* SUPER_TAVIMO_PACK = "SuperTavimoPack";
    static constexpr const char* PIGGY_BANK = "PiggyBank";
    static constexpr const char* TAVIMO_PASS = "TavimoPass";
    static constexpr const char* NO_ADS = "NoAds";

    /// Per run: the queue of this visit, and whether the step that is waiting may go on.
    static inline std::vector<PackLevelUnlock> types;
    static inline bool canShowNextPopup = false;
    static inline bool buyBeforePiggyBank = false;
    static inline int showNoAdsCount = 0;

    /// The whole days from 2000-01-01 00:00 to `moment`.
    static int64_t DayNumber(const Platform::DateTime& moment);

    void CompleteShowUIPack();
    /// True once the routine of this visit has run to its end.
    bool Done() const { return done; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    /// The login calendar stops at the level gate until its seventh day has been claimed.
    static constexpr int LEVEL_GATED_MILESTONE = 6;
    static constexpr float AFTER_LOGIN_SECONDS = 1.75f;
    static constexpr float AFTER_POPUP_SECONDS = 0.5f;

    void CheckNoAds();
    void CheckTavimoPass();
    void CheckWelcomePack();
    void CheckGreetingPack();
    /// The first bundle entry, once for each `levelToUnlock` of the bundle's record: every offer window has its own.
    void CheckSuperTavimoPack();
    /// The entries named `name` once a UTC day, by the day number in `stored`.
    void CheckDaily(const char* name, int64_t UIPackData::*stored);
    void ShowPack();
    /// Shows the popup of class `type` and waits until it lets the chain go on (`canShowNextPopup`).
    Engine::Routine ShowAndWaitPopup(std::string type);
    /// The piggy bank's popup, once, when a bought bank has opened again.
    void CheckPiggyBank();
    Engine::Routine ShowPopup();
    Engine::Routine ShowDailyLogin();
    Engine::Routine ShowDailyRewards();
    /// Opens a popup by `show` and waits until its `closed` notice; nothing to wait for when it did not open.
    Engine::Routine ShowAndWaitClosed(Engine::Notice<>& closed, bool (*show)());
    /// True once the reward popup is out of sight, or when there is none.
    bool RewardGone() const;

    std::vector<PackLevelUnlock> packLevelUnlock;
    std::string uiPackPath = "UIPack";
    std::string rewardDisplayPath = "RewardDisplay";
    std::string airBalloonStreakPath = "AirBalloonStreakPopup";
    bool done = false;
    Engine::Subscription completed;
    Engine::Ref<GiftPackageDisplay> rewardPopup;

    DESCRIBE(GetPopup, (), (packLevelUnlock, uiPackPath, rewardDisplayPath, airBalloonStreakPath, CompleteShowUIPack))
};

}  // namespace Tavimo::Runtime::UI
