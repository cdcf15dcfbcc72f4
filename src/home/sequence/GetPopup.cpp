#include "home/sequence/GetPopup.h"

#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/signals/Signals.h"
#include "events/balloon/AirBalloonStreak.h"
#include "framework/popups/PopUp.h"
#include "framework/popups/PopUpKinds.h"
#include "net/config/GameConfigs.h"
#include "net/data/Database.h"
#include "platform/Time.h"
#include "rewards/daily/DailyLogin.h"
#include "rewards/daily/DailyLoginData.h"
#include "rewards/daily/DailyRewards.h"
#include "rewards/piggybank/PiggyBank.h"
#include "session/rewards/WinRewards.h"
#include "shop/iap/IBuyPackSignal.h"
#include "shop/pass/TavimoPassManager.h"
#include "shop/ui/UIPack.h"

#include <utility>

namespace Tavimo::Runtime::Iap {

void FirstTimeDailyLogin::OnEnable() {
    const Platform::DateTime now = Platform::Clock::UtcNow();
    if (Database::FirstTimeDailyLogin().Date() != now.Date()) {
        Database::SetFirstTimeDailyLogin(now);
    }
}

}  // namespace Tavimo::Runtime::Iap

namespace Tavimo::Runtime::UI {
namespace {

using Brackwell::Runtime::PopUp;
using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

constexpr float FIRST_WAIT_SECONDS = 1;
/// Long enough for a reward display whose turn has come to be up.
constexpr float HOME_SETTLE_SECONDS = 0.5f;
constexpr float REWARD_LOOKUP_SECONDS = 0.5f;
constexpr float SHORT_WAIT_SECONDS = 0.1f;
/// After a purchase in the carousel, the piggy bank waits this long behind the purchase's reward.
constexpr float AFTER_PURCHASE_SECONDS = 2.5f;

}  // namespace

int64_t GetPopup::DayNumber(const Platform::DateTime& moment) {
    return (moment - Platform::DateTime(2000, 1, 1, 0, 0, 0, 0, moment.Kind())).Days();
}

void GetPopup::OnCreate() {
    types.clear();
    completed = UIPack::onCompleteShowAll.Subscribe(*this, [] { canShowNextPopup = true; });
}

void GetPopup::OnEnable() {
    CheckNoAds();
}

void GetPopup::OnStart() {
    CheckTavimoPass();
    if (VeltraConfig::Instance<RemoteConfig::UIPackConfig>()->enableUIPack) {
        CheckWelcomePack();
        CheckGreetingPack();
        CheckSuperTavimoPack();
    }
    StartRoutine(ShowPopup());
}

void GetPopup::CompleteShowUIPack() {
    UIPack::InvokeCompleteShow();
}

void GetPopup::CheckNoAds() {
    if (Database::NoAds() ||
        showNoAdsCount >= VeltraConfig::Instance<FullscreenPopupConfig>()->noAdsFullscreenShowCount) {
        return;
    }
    for (const PackLevelUnlock& entry : packLevelUnlock) {
        if (entry.packName == NO_ADS && entry.purchasable && entry.purchasable->Available()) {
            types.push_back(entry);
            ++showNoAdsCount;
        }
    }
}

void GetPopup::CheckTavimoPass() {
    // Every entry compares with the season read before the loop, so a second entry is queued with the first.
    const int64_t season = DayNumber(Iap::ExpiredDay(Database::TavimoPass()));
    if (Database::UIPackData().dayTavimoPass >= season) {
        return;
    }
    bool queued = false;
    for (const PackLevelUnlock& entry : packLevelUnlock) {
        if (entry.packName == TAVIMO_PASS && entry.purchasable && entry.purchasable->Available()) {
            types.push_back(entry);
            queued = true;
        }
    }
    if (queued) {
        UIPackData data = Database::UIPackData();
        data.dayTavimoPass = season;
        Database::SetUIPackData(data);
    }
}

void GetPopup::CheckDaily(const char* name, int64_t UIPackData::*stored) {
    const int64_t today = DayNumber(Platform::Clock::UtcNow());
    if (Database::UIPackData().*stored == today) {
        return;
    }
    for (const PackLevelUnlock& entry : packLevelUnlock) {
        if (entry.packName == name && entry.purchasable && entry.purchasable->Available()) {
            types.push_back(entry);
            UIPackData data = Database::UIPackData();
            data.*stored = today;
            Database::SetUIPackData(data);
        }
    }
}

void GetPopup::CheckWelcomePack() {
    CheckDaily(WELCOME_PACK, &UIPackData::dayWelcomePack);
}

void GetPopup::CheckGreetingPack() {
    CheckDaily(GREETING_PACK, &UIPackData::dayGreetingPack);
}

void GetPopup::CheckSuperTavimoPack() {
    for (const PackLevelUnlock& entry : packLevelUnlock) {
        if (entry.packName != SUPER_TAVIMO_PACK || !entry.purchasable || !entry.purchasable->Available()) {
            continue;
        }
        const int window = Database::SuperTavimoBundle().levelToUnlock;
        if (Database::UIPackData().level == window) {
            return;
        }
        UIPackData data = Database::UIPackData();
        data.level = window;
        Database::SetUIPackData(data);
        types.push_back(entry);
        return;
    }
}

void GetPopup::ShowPack() {
    canShowNextPopup = false;
    if (types.empty()) {
        UIPack::InvokeCompleteShow();
        return;
    }
    auto* carousel = PopUp::Get<UIPack>(uiPackPath, true);
    if (!carousel) {
        canShowNextPopup = true;
        return;
    }
    std::vector<std::pair<std::string, std::shared_ptr<IPurchasable>>> entries;
    for (const PackLevelUnlock& entry : types) {
        entries.emplace_back(entry.type, entry.purchasable);
    }
    Engine::Ref<UIPack> shown(carousel);
    PopUp::Show(carousel->GetGameObject()).OnComplete([shown, entries] {
        if (!shown) {
            canShowNextPopup = true;
            return;
        }
        if (entries.size() == 1) {
            shown->ShowOneUI(entries[0].first, entries[0].second);
        } else {
            shown->ShowMultipleUIs(entries);
        }
        if (shown->Count() == 0) {
            // None of the offers has a popup to show: the carousel ends at once rather than wait for a close.
            shown->OnCloseOnePack();
        }
    });
}

Engine::Routine GetPopup::ShowAndWaitPopup(std::string type) {
    Brackwell::Runtime::IPopUp* popup = Brackwell::Runtime::PopUpKinds::Get(type, false);
    // Only once it is built: a popup built on first use is hidden at once, and a popup that lets the chain on as it
    // goes would let it on before it was ever shown.
    canShowNextPopup = false;
    if (!popup) {
        canShowNextPopup = true;
    } else {
        Brackwell::Runtime::DoShow(*popup);
    }
    co_await Engine::Until([] { return canShowNextPopup; });
    canShowNextPopup = false;
    co_await Engine::Seconds(REWARD_LOOKUP_SECONDS);
}

bool GetPopup::RewardGone() const {
    return !rewardPopup || !rewardPopup->GetObject().ActiveInHierarchy();
}

Engine::Routine GetPopup::ShowAndWaitClosed(Engine::Notice<>& closed, bool (*show)()) {
    canShowNextPopup = false;
    // Listening only once it is up: building a popup on first use hides it first, which raises its notice.
    if (show()) {
        // The flag is shared with the handler, and the handler ends with the wait: the notice outlives this routine
        // and is raised again on later visits.
        auto gone = std::make_shared<bool>(false);
        Engine::Subscription closing = closed.Subscribe(*this, [gone] { *gone = true; });
        co_await Engine::Until([gone] { return *gone; });
        closing.Unsubscribe();
    }
    canShowNextPopup = false;
    co_await Engine::Seconds(AFTER_POPUP_SECONDS);
}

Engine::Routine GetPopup::ShowDailyLogin() {
    const PlayerDailyLoginData login = DailyLoginData::playerData();
    if (login.milestone <= LEVEL_GATED_MILESTONE) {
        if (Database::Level() <= VeltraConfig::Instance<DailyLoginPopupConfig>()->showDailyLoginPopup) {
            co_return;
        }
    } else if (login.hasConvertedData || login.milestone >= DailyLoginData::FINISHED_MILESTONE) {
        canShowNextPopup = true;
        co_return;
    }
    // The calendar opens only while a day is due, and the chain goes on however it closes: a claim waits for the
    // reward popup's claim tap and the flights after it, a close without a claim goes on at once.
    co_await ShowAndWaitClosed(DailyLoginPopup::Closed, &DailyLoginPopup::TryShow);
    if (DailyLoginData::playerData().milestone == login.milestone) {
        co_return;
    }
    co_await Engine::Until([this] { return GiftPackageDisplay::Clicked() || RewardGone(); });
    co_await Engine::Seconds(AFTER_LOGIN_SECONDS);
}

Engine::Routine GetPopup::ShowDailyRewards() {
    const int from = VeltraConfig::Instance<DailyRewardPopupConfig>()->showDailyRewardPopup;
    if (from <= 0 || !DailyRewardRemainingReward::IsChangeDay()) {
        co_return;
    }
    if (Database::Level() < from) {
        co_await Engine::NextFrame();
        co_return;
    }
    co_await ShowAndWaitClosed(DailyRewardsPopup::Closed, &DailyRewardsPopup::Show);
}

Engine::Routine GetPopup::ShowPopup() {
    // What home pays as it opens (the rewards of levels passed) is taken before anything opens over it: those
    // rewards come one display after another, each once the last has been collected.
    rewardPopup = PopUp::Get<GiftPackageDisplay>(rewardDisplayPath, false);
    const auto homePaid = [this] {
        const auto* passed = Engine::Scene::Find<WinLose::CheckPassedWinRewards>();
        return RewardGone() && (!passed || passed->Queued() == 0);
    };
    // The last of those rewards comes up a moment after its turn is taken: paid means settled for a while.
    do {
        co_await Engine::Until(homePaid);
        co_await Engine::Seconds(HOME_SETTLE_SECONDS);
    } while (!homePaid());
    co_await ShowDailyLogin();
    co_await ShowDailyRewards();
    if (auto* balloon = AirBalloonStreakReset::Instance(); balloon && balloon->CheckReset()) {
        co_await ShowAndWaitPopup(airBalloonStreakPath);
    }
    co_await Engine::Seconds(FIRST_WAIT_SECONDS);
    Engine::Subscription bought =
        Engine::Signals::Subscribe<IBuyPackSignal>(*this, [](const IBuyPackSignal&) { buyBeforePiggyBank = true; });
    ShowPack();
    if (types.empty()) {
        canShowNextPopup = true;
    }
    co_await Engine::Seconds(REWARD_LOOKUP_SECONDS);
    co_await Engine::Until([] { return canShowNextPopup; });
    co_await Engine::Seconds(SHORT_WAIT_SECONDS);
    co_await Engine::Until([this] { return RewardGone(); });
    bought.Unsubscribe();
    co_await Engine::Seconds(buyBeforePiggyBank ? AFTER_PURCHASE_SECONDS : SHORT_WAIT_SECONDS);
    CheckPiggyBank();
    done = true;
}

void GetPopup::CheckPiggyBank() {
    canShowNextPopup = false;
    if (!::PiggyBankDataManager::setPopupPiggyBank) {
        return;
    }
    for (const PackLevelUnlock& entry : packLevelUnlock) {
        if (entry.packName != PIGGY_BANK || !entry.purchasable || !entry.purchasable->Available()) {
            continue;
        }
        if (auto* popup = PopUp::Get<UIPiggyBank>(entry.type, false)) {
            PopUp::Show(popup->GetGameObject());
            ::PiggyBankDataManager::setPopupPiggyBank = false;
        }
    }
}

}  // namespace Tavimo::Runtime::UI
