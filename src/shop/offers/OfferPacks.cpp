/*
 * Decides when each offer is on sale and what a delivered purchase grants. The welcome and
 * greeting packs count their windows from the same stored daily login time, and saved flags chain
 * them: buying the first sets the flag that the second requires. On delivery a pack checks the
 * product id, collects its gifts from its configuration, claims them and shows that same list. The
 * rescue pack keeps no purchase flag; its checker only raises a shared flag that the rescue view
 * consumes.
 */
#include "shop/offers/OfferPacks.h"

#include "board/level/LevelNotices.h"
#include "engine/signals/Signals.h"
#include "net/config/VeltraConfig.h"
#include "net/data/Database.h"
#include "rewards/gifts/PowerUpGift.h"
#include "shop/IAPPacksConfig.h"
#include "shop/iap/IBuyPackSignal.h"

#include <typeindex>

namespace Tavimo::Runtime::Iap {
namespace {

using RemoteConfig::IAPPacksConfig;
using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

const IAPPacksConfig& Config() {
    return *VeltraConfig::Instance<IAPPacksConfig>();
}

/// The gifts of `pack` of the kinds given, in that order: all of them, or only those above 0.
PackRewards::Gifts GiftsOf(const ConfiguredPack& pack, std::initializer_list<std::type_index> kinds,
                           bool onlyAboveZero) {
    // The result follows the order of `kinds`, not that of the configuration. A kind with no
    // configured gift is skipped even when `onlyAboveZero` is false, so the list may be shorter
    // than `kinds` or empty.
    PackRewards::Gifts gifts;
    for (std::type_index kind : kinds) {
        const std::shared_ptr<IGift>* gift = pack.GiftConfig().Get(kind);
        if (gift && *gift && (!onlyAboveZero || pack.Amount(kind) > 0)) {
            gifts.push_back(*gift);
        }
    }
    return gifts;
}

// With a first login of the day at 09:00 UTC, a limit of 2 hours ends at 11:00 and one of 3 hours
// at 12:00.
Platform::DateTime SellingEnd(int hours) {
    return Database::FirstTimeDailyLogin() + Platform::TimeSpan::FromHours(hours);
}

}  // namespace

namespace WelcomePack {

std::string WelcomePack::ConfigText() const {
    return Config().welcomePackValue;
}

Platform::DateTime WelcomePack::ExpireTime() const {
    return SellingEnd(LimitHours);
}

bool WelcomePack::Available() const {
    // The level test excludes the limit itself: level 7 is refused and level 8 is the first to
    // pass.
    if (Database::WelcomePack() || Database::Level() <= LevelToUnlock) {
        return false;
    }
    // The end is inclusive, so the pack is still on sale at the exact moment of expiry.
    return ExpireTime() >= Platform::Clock::UtcNow();
}

void WelcomePack::OnReceived(const std::string& productId) {
    if (productId != ProductId()) {
        return;
    }
    const PackRewards::Gifts gifts =
        GiftsOf(*this,
                {typeid(CoinGift), typeid(Reward::InfHeartGift), typeid(Reward::HammerGift), typeid(Reward::SwapGift),
                 typeid(Reward::RefreshGift)},
                true);
    PackRewards::Claim(gifts, ReasonUnlessShop());
    // Set before the broadcast, because listeners such as ButtonPack ask Available() again and
    // must find the pack already bought.
    Database::SetWelcomePack(true);
    Engine::Signals::Broadcast(IBuyPackSignal{});
    PackRewards::Show(gifts);
}

}  // namespace WelcomePack

namespace GreetingPack {

std::string GreetingPack::ConfigText() const {
    return Config().greetingPackValue;
}

Platform::DateTime GreetingPack::ExpireTime() const {
    return SellingEnd(LimitHours);
}

bool GreetingPack::Available() const {
    // The welcome flag is required here, while the pack's own flag ends the offer for good.
    if (!Database::WelcomePack() || Database::GreetingPack() || Database::Level() <= LevelToUnlock) {
        return false;
    }
    return ExpireTime() >= Platform::Clock::UtcNow();
}

void GreetingPack::OnReceived(const std::string& productId) {
    if (productId != ProductId()) {
        return;
    }
    const PackRewards::Gifts gifts =
        GiftsOf(*this,
                {typeid(CoinGift), typeid(Reward::InfHeartGift), typeid(Reward::RefreshGift),
                 typeid(Reward::HammerGift), typeid(Reward::SwapGift)},
                false);
    PackRewards::Claim(gifts, ReasonUnlessInGame());
    Database::SetGreetingPack(true);
    Engine::Signals::Broadcast(IBuyPackSignal{});
    PackRewards::Show(gifts);
}

}  // namespace GreetingPack

namespace RescuePack {

std::string RescuePack::ConfigText() const {
    return Config().rescuePackValue;
}

void RescuePack::OnReceived(const std::string& productId) {
    if (productId != ProductId()) {
        return;
    }
    const PackRewards::Gifts gifts = GiftsOf(
        *this, {typeid(CoinGift), typeid(Reward::AddHeartGift), typeid(Reward::HammerGift), typeid(Reward::SwapGift)},
        false);
    // A substring test: the constructor sets `where` to "lose_game", so the reason is
    // "PurchaseInGame" unless `where` is changed later.
    PackRewards::Claim(gifts, where.find("lose_game") != std::string::npos ? "PurchaseInGame" : "PurchaseInShop");
    PackRewards::Show(gifts);
    Engine::Signals::Broadcast(IBuyPackSignal{});
}

void RescuePackChecker::OnCreate() {
    // The flag is static, so the handler captures nothing and any rescue view can read it.
    lost = LevelNotices::Lost.Subscribe(*this, [] { availableToResetTime = true; });
}

}  // namespace RescuePack

}  // namespace Tavimo::Runtime::Iap
