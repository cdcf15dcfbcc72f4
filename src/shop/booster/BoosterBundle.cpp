#include "shop/booster/BoosterBundle.h"

#include "engine/signals/Signals.h"
#include "net/config/GameConfigs.h"
#include "net/config/VeltraConfig.h"
#include "net/data/Database.h"
#include "platform/Time.h"
#include "rewards/gifts/CoinGift.h"
#include "rewards/gifts/HeartGifts.h"
#include "shop/iap/Adapter.h"
#include "shop/iap/IBuyPackSignal.h"
#include "shop/packs/PackAdapters.h"

namespace Tavimo::Runtime::Iap::Booster {
namespace {

using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

const PowerupConfig& Config() {
    return *VeltraConfig::Instance<PowerupConfig>();
}

/// One booster kind's row: its title, its pack text and its counter in the day's record.
struct Kind {
    std::type_index gift;
    const char* name;
    std::string PowerupConfig::*text;
    int BoosterBundleData::*received;
};

const Kind KINDS[] = {
    {typeid(Reward::HammerGift), "HAMMER BUNDLE", &PowerupConfig::hammerBundleValue,
     &BoosterBundleData::hammerBundleReceived},
    {typeid(Reward::SwapGift), "SWAP BUNDLE", &PowerupConfig::swapBundleValue, &BoosterBundleData::swapBundleReceived},
    {typeid(Reward::RefreshGift), "REFRESH BUNDLE", &PowerupConfig::refreshBundleValue,
     &BoosterBundleData::refreshBundleReceived},
    {typeid(Reward::UndoGift), "UNDO BUNDLE", &PowerupConfig::undoBundleValue, &BoosterBundleData::undoBundleReceived},
};

const Kind* KindOf(std::type_index gift) {
    for (const Kind& kind : KINDS) {
        if (kind.gift == gift) {
            return &kind;
        }
    }
    return nullptr;
}

constexpr double SECONDS_PER_DAY = 86400;

/// The day's record, begun anew when more than a day has passed since its midnight.
BoosterBundleData CurrentDay() {
    BoosterBundleData data = Database::InGamePuBundleData();
    const Platform::DateTime now = Platform::Clock::Now();
    if ((now - data.bundleDay.ToDateTime(now.Kind())).TotalSeconds() > SECONDS_PER_DAY) {
        data = BoosterBundleData{};
        data.bundleDay = TimeUtility::DateTimeData(now.Date());
        Database::SetInGamePuBundleData(data);
    }
    return data;
}

void SetText(const Engine::Ref<Engine::UI::Label>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

void SetShown(const Engine::Ref<Engine::Object>& item, bool shown) {
    if (item) {
        item->SetActive(shown);
    }
}

void BindBoosterBundle(UIBoosterBundle& view, BoosterBundle& bundle) {
    if (!bundle.Available()) {
        view.GetObject().SetActive(false);
        return;
    }
    WritePrice(view.price, bundle.ProductId());
    view.GetObject().SetActive(true);
    const auto text = [&bundle](std::type_index kind) {
        const std::shared_ptr<IGift>* gift = bundle.GiftConfig().Get(kind);
        return gift && *gift ? (*gift)->ToText() : std::string("0");
    };
    const std::shared_ptr<Reward::PowerUpGift> main = bundle.MainGift();
    SetText(view.mainPackValue, "x" + (main ? main->ToText() : std::string("0")));
    SetText(view.bundleName, bundle.BundleName());
    SetText(view.coin, text(typeid(CoinGift)));
    SetText(view.hammer, "x" + text(typeid(Reward::HammerGift)));
    SetText(view.swap, "x" + text(typeid(Reward::SwapGift)));
    SetText(view.refresh, "x" + text(typeid(Reward::RefreshGift)));
    SetText(view.undo, "x" + text(typeid(Reward::UndoGift)));
    SetText(view.heart, text(typeid(Reward::InfHeartGift)) + "m");
    // The main booster shows large on the frame, so its small item stays hidden.
    const auto besideMain = [&bundle](std::type_index kind) {
        return kind != bundle.MainGiftType() && bundle.Amount(kind) > 0;
    };
    SetShown(view.coinItem, bundle.Amount(typeid(CoinGift)) > 0);
    SetShown(view.hammerItem, besideMain(typeid(Reward::HammerGift)));
    SetShown(view.swapItem, besideMain(typeid(Reward::SwapGift)));
    SetShown(view.refreshItem, besideMain(typeid(Reward::RefreshGift)));
    SetShown(view.undoItem, besideMain(typeid(Reward::UndoGift)));
    SetShown(view.heartItem, bundle.Amount(typeid(Reward::InfHeartGift)) > 0);
    view.SetFrame(main.get());
}

}  // namespace

BoosterBundle::BoosterBundle(std::type_index mainGiftType, std::string where) : mainGiftType(mainGiftType) {
    if (const Kind* kind = KindOf(mainGiftType)) {
        bundleName = kind->name;
    }
    this->where = std::move(where);
}

std::string BoosterBundle::ConfigText() const {
    const Kind* kind = KindOf(mainGiftType);
    return kind ? Config().*kind->text : std::string();
}

std::shared_ptr<Reward::PowerUpGift> BoosterBundle::MainGift() const {
    if (!KindOf(mainGiftType)) {
        return nullptr;
    }
    const std::shared_ptr<IGift>* gift = GiftConfig().Get(mainGiftType);
    return gift ? std::dynamic_pointer_cast<Reward::PowerUpGift>(*gift) : nullptr;
}

int BoosterBundle::DailyBought() const {
    const Kind* kind = KindOf(mainGiftType);
    if (!kind) {
        return INT_MAX;
    }
    return CurrentDay().*kind->received;
}

void BoosterBundle::SetDailyBought(int value) const {
    const Kind* kind = KindOf(mainGiftType);
    if (!kind) {
        return;
    }
    BoosterBundleData data = Database::InGamePuBundleData();
    data.*kind->received = value;
    Database::SetInGamePuBundleData(data);
}

bool BoosterBundle::Available() const {
    return DailyBought() < Config().maxBoosterBundleDaily;
}

void BoosterBundle::OnReceived(const std::string& productId) {
    // A bundle of no booster kind is never sold, so it has no count to raise and nothing to grant.
    if (productId != ProductId() || !KindOf(mainGiftType)) {
        return;
    }
    // The day check runs first, so the first purchase of a new day counts 1.
    SetDailyBought(DailyBought() + 1);
    const PackRewards::Gifts gifts = GiftsToGrant();
    PackRewards::Claim(gifts, where);
    Engine::Signals::Broadcast(IBuyPackSignal{});
    PackRewards::Show(gifts);
}

void UIBoosterBundle::SetFrame(const Reward::PowerUpGift* gift) {
    if (!gift) {
        return;
    }
    const std::string* frame = dynamic_cast<const Reward::HammerGift*>(gift)    ? &hammerFrameImage
                               : dynamic_cast<const Reward::SwapGift*>(gift)    ? &swapFrameImage
                               : dynamic_cast<const Reward::RefreshGift*>(gift) ? &refreshFrameImage
                               : dynamic_cast<const Reward::UndoGift*>(gift)    ? &undoFrameImage
                                                                                : nullptr;
    if (!frame) {
        return;
    }
    if (frameImage && !frame->empty()) {
        frameImage->SetSprite(*frame);
    }
    if (mainImage) {
        mainImage->SetSprite(gift->Currency());
    }
}

void RegisterBoosterBundle() {
    Adapter::Add<BoosterBundle, UIBoosterBundle>(BindBoosterBundle);
}

}  // namespace Tavimo::Runtime::Iap::Booster
