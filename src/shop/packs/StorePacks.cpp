/*
 * Takes a store pack from the buy button to its rewards. `OnPurchase` hands the product id to
 * `IAPManager`, whose callback runs `OnReceived`; that grants the contents, sends `IBuyPackSignal`
 * and, except for the plain no-ads pack, shows the rewards. Packs with limited offers also write a
 * mark to `Database`, which their `Available` reads back. The mark is written before the signal,
 * so that a listener asking again gets the new answer. Configured packs parse their contents from
 * remote text at first use.
 */
#include "shop/packs/StorePacks.h"

#include "engine/signals/Signals.h"
#include "home/navigator/Navigator.h"
#include "net/config/VeltraConfig.h"
#include "net/data/Database.h"
#include "platform/Time.h"
#include "rewards/gifts/PowerUpGift.h"
#include "shop/IAPPacksConfig.h"
#include "shop/iap/IAPManager.h"
#include "shop/iap/IBuyPackSignal.h"

namespace Tavimo::Runtime {
namespace {

using RemoteConfig::IAPPacksConfig;
using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

const IAPPacksConfig& Config() {
    return *VeltraConfig::Instance<IAPPacksConfig>();
}

/// Starts the no-ads period now, on the local clock.
void SwitchAdsOff() {
    Database::SetNoAdsStartTime(TimeUtility::DateTimeData(Platform::Clock::Now()));
}

}  // namespace

void StorePack::OnPurchase() {
    // The callback holds a share of the pack, so the pack is still there when the store answers,
    // even if its view has let it go.
    std::shared_ptr<IPurchasable> self = Keep();
    IAPManager::Instance().BuyProductID(
        ProductId(), [self](const std::string& product) { self->OnReceived(product); }, where);
}

std::string StorePack::ReasonUnlessInGame() const {
    // This and `ReasonUnlessShop` agree on "shop" and on "ingame". They differ when `where`
    // contains neither or both: "home" gives "PurchaseInShop" here and "PurchaseInGame" there.
    return where.find("ingame") != std::string::npos ? "PurchaseInGame" : "PurchaseInShop";
}

std::string StorePack::ReasonUnlessShop() const {
    return where.find("shop") != std::string::npos ? "PurchaseInShop" : "PurchaseInGame";
}

const ConfiguredPack::GiftMap& ConfiguredPack::GiftConfig() const {
    // Parsed once per object, so the view and the grant read the same amounts; a configuration
    // that changes later is seen only by new pack objects.
    if (!giftConfig) {
        giftConfig = RemoteConfig::IAPPackConfigUtility::ParseGiftsFromString(ConfigText(), true);
    }
    return *giftConfig;
}

int ConfiguredPack::Amount(std::type_index kind) const {
    const std::shared_ptr<IGift>* gift = GiftConfig().Get(kind);
    if (!gift || !*gift) {
        return 0;
    }
    // A gift without an integer value counts as 0 and is therefore never granted.
    const auto* amount = dynamic_cast<const Reward::IValue<int>*>(gift->get());
    return amount ? amount->Value() : 0;
}

PackRewards::Gifts ConfiguredPack::GiftsToGrant() const {
    PackRewards::Gifts gifts;
    // This list fixes the order of the rewards and which kinds can be granted at all; a new kind
    // in the pack text needs an entry here.
    for (std::type_index kind :
         {std::type_index(typeid(CoinGift)), std::type_index(typeid(Reward::InfHeartGift)),
          std::type_index(typeid(Reward::HammerGift)), std::type_index(typeid(Reward::SwapGift)),
          std::type_index(typeid(Reward::RefreshGift)), std::type_index(typeid(Reward::UndoGift))}) {
        if (Amount(kind) > 0) {
            // An amount above 0 proves that the entry exists, so the pointer can be dereferenced.
            // The list shares the gift object with the map.
            gifts.push_back(*GiftConfig().Get(kind));
        }
    }
    return gifts;
}

void CoinPack::OnReceived(const std::string& productId) {
    if (productId != product) {
        return;
    }
    // A coin pack has no mark to write, so the signal goes out ahead of the claim.
    Engine::Signals::Broadcast(IBuyPackSignal{});
    const PackRewards::Gifts gifts{coinGift};
    PackRewards::Claim(gifts, ReasonUnlessInGame());
    PackRewards::Show(gifts);
}

void HeartPack::OnReceived(const std::string& productId) {
    if (productId != product) {
        return;
    }
    Engine::Signals::Broadcast(IBuyPackSignal{});
    const PackRewards::Gifts gifts{heartGift};
    PackRewards::Claim(gifts, ReasonUnlessInGame());
    PackRewards::Show(gifts);
}

std::string CommonPack::ConfigText() const {
    return Config().dailyCommonPackValue;
}

bool CommonPack::Available() const {
    // A purchase stores -1, which ends the offer for good; 0 and above mean it is still open.
    return Database::CommonPack() >= 0;
}

void CommonPack::OnReceived(const std::string& productId) {
    if (productId != ProductId()) {
        return;
    }
    const PackRewards::Gifts gifts = GiftsToGrant();
    PackRewards::Claim(gifts, ReasonUnlessInGame());
    Database::SetCommonPack(-1);
    Engine::Signals::Broadcast(IBuyPackSignal{});
    PackRewards::Show(gifts);
}

std::string DailyPack::ConfigText() const {
    return Config().dailyPackValue;
}

bool DailyPack::Available() const {
    // The mark is the day of the last purchase: with a mark of 120 the pack is off on day 120 and
    // back on day 121. If the clock is set back to day 119 it stays off.
    return Database::DailyPack() < PackRewards::Today();
}

void DailyPack::OnReceived(const std::string& productId) {
    if (productId != ProductId()) {
        return;
    }
    const PackRewards::Gifts gifts = GiftsToGrant();
    PackRewards::Claim(gifts, ReasonUnlessShop());
    // The day is taken when the product is delivered, so a purchase that arrives after midnight
    // uses up the new day.
    Database::SetDailyPack(PackRewards::Today());
    Engine::Signals::Broadcast(IBuyPackSignal{});
    PackRewards::Show(gifts);
}

std::string TavimoPack::ConfigText() const {
    return Config().tavimoPackValue;
}

bool TavimoPack::Available() const {
    return !Database::TavimoPack();
}

void TavimoPack::OnReceived(const std::string& productId) {
    if (productId != ProductId()) {
        return;
    }
    const PackRewards::Gifts gifts = GiftsToGrant();
    PackRewards::Claim(gifts, ReasonUnlessShop());
    Database::SetTavimoPack(true);
    Engine::Signals::Broadcast(IBuyPackSignal{});
    PackRewards::Show(gifts);
}

bool NoAdsPack::PurchaseAvailable() const {
    return !Database::NoAds();
}

void NoAdsPack::OnReceived(const std::string& productId) {
    if (productId != ProductId()) {
        return;
    }
    // Must come before the signal: the home screen's button reads `Database::NoAds()` when it
    // hears it.
    SwitchAdsOff();
    Engine::Signals::Broadcast(IBuyPackSignal{});
    Navigator::onBuyNoAdsPack();
}

std::string SuperNoAdsPack::ConfigText() const {
    return Config().superNoAdsPackValue;
}

bool SuperNoAdsPack::PurchaseAvailable() const {
    return !Database::NoAds();
}

void SuperNoAdsPack::OnReceived(const std::string& productId) {
    if (productId != ProductId()) {
        return;
    }
    SwitchAdsOff();
    Navigator::onBuyNoAdsPack();
    PackRewards::Gifts gifts = GiftsToGrant();
    // The pack text may name coins, but this pack has none to give.
    std::erase_if(gifts, [](const std::shared_ptr<IGift>& gift) { return dynamic_cast<CoinGift*>(gift.get()); });
    PackRewards::Claim(gifts, ReasonUnlessInGame());
    // Writes the mark of another pack: `SuperDailyPack::Available` is false from here until the
    // next day.
    Database::SetSuperDailyPack(PackRewards::Today());
    Engine::Signals::Broadcast(IBuyPackSignal{});
    PackRewards::Show(gifts);
}

std::string SuperDailyPack::ConfigText() const {
    return Config().superDailyPackValue;
}

bool SuperDailyPack::Available() const {
    return Database::SuperDailyPack() < PackRewards::Today();
}

void SuperDailyPack::OnReceived(const std::string& productId) {
    if (productId != ProductId()) {
        return;
    }
    const PackRewards::Gifts gifts = GiftsToGrant();
    // The reason is virtual, so `BaseIAPPack` can claim under `where` and reuse all the other
    // steps.
    PackRewards::Claim(gifts, ClaimReason());
    Database::SetSuperDailyPack(PackRewards::Today());
    Engine::Signals::Broadcast(IBuyPackSignal{});
    PackRewards::Show(gifts);
}

// For the daily pack the view becomes "c_daily_pack_5" and each of its buy buttons
// "buy-c_daily_pack_5".
void NameAfterProduct(UIPurchasable& view, const IPurchasable& pack) {
    const auto* store = dynamic_cast<const StorePack*>(&pack);
    if (!store) {
        return;
    }
    view.GetObject().SetName(store->ProductId());
    for (ButtonPurchase* button : view.GetObject().GetComponentsInChildren<ButtonPurchase>(true)) {
        button->GetObject().SetName("buy-" + store->ProductId());
    }
}

}  // namespace Tavimo::Runtime
