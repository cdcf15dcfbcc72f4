#include "home/sequence/GetPopup.h"

#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "engine/signals/Signals.h"
#include "events/balloon/AirBalloonStreak.h"
#include "framework/popups/PopUp.h"
#include "framework/popups/PopUpKinds.h"
#include "net/config/GameConfigs.h"
#include "net/data/Database.h"
#include "platform/Time.h"
#include "rewards/display/GiftPackageDisplay.h"
#include "rewards/piggybank/PiggyBank.h"
#include "shop/iap/IBuyPackSignal.h"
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
    if (VeltraConfig::Instance<RemoteConfig::UIPackConfig>()->enableUIPack) {
        CheckWelcomePack();
        CheckGreetingPack();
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
    canShowNextPopup = false;
    Brackwell::Runtime::IPopUp* popup = Brackwell::Runtime::PopUpKinds::Get(type, false);
    if (!popup) {
        canShowNextPopup = true;
    } else {
        Brackwell::Runtime::DoShow(*popup);
    }
    co_await Engine::Until([] { return canShowNextPopup; });
    canShowNextPopup = false;
    co_await Engine::Seconds(REWARD_LOOKUP_SECONDS);
}

Engine::Routine GetPopup::ShowPopup() {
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
    auto* reward = PopUp::Get<GiftPackageDisplay>(rewardDisplayPath, false);
    Engine::Ref<GiftPackageDisplay> rewardPopup(reward);
    co_await Engine::Until([] { return canShowNextPopup; });
    co_await Engine::Seconds(SHORT_WAIT_SECONDS);
    co_await Engine::Until([rewardPopup] { return !rewardPopup || !rewardPopup->GetObject().ActiveInHierarchy(); });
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
