/*
 * Turns a booster's name into a way to get more of it. The name picks a row holding the price, the
 * pack text and a gift maker, partly filled from the configuration, and the configuration then
 * decides between an immediate coin purchase, the bundle popup and the popup with four offers. The
 * row is built anew on each call, so no offer state is kept here between calls. A popup is given
 * its offers first and shown afterwards.
 */
#include "shop/booster/BoosterOffer.h"

#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "net/config/GameConfigs.h"
#include "net/config/VeltraConfig.h"
#include "rewards/coins/ICoinManager.h"
#include "shop/booster/BoosterBundle.h"
#include "shop/booster/BoosterPurchasables.h"
#include "shop/booster/UIBuyBooster.h"

#include <charconv>
#include <functional>
#include <memory>
#include <typeindex>

namespace Tavimo::Runtime {
namespace {

using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

/// One booster's column of the offer table.
struct Row {
    UIBuyBooster::Mode mode;
    int price;
    std::string packSizes;
    int firstFallback;
    int secondFallback;
    std::string where;
    std::function<std::shared_ptr<Reward::PowerUpGift>(int)> gift;
    std::type_index giftType;
};

// Hides the gift's class behind one function type, so that a row can make a separate gift for each
// offer: the full popup calls it four times, with 1, 1 and the two pack sizes.
template <class T>
std::function<std::shared_ptr<Reward::PowerUpGift>(int)> Maker() {
    return [](int amount) { return std::make_shared<T>(amount); };
}

// Names are compared exactly, so "Hammer" finds no row. The two numbers after the pack text are
// the sizes used when that text cannot be read.
std::optional<Row> RowOf(std::string_view itemName) {
    const PowerupConfig& config = *VeltraConfig::Instance<PowerupConfig>();
    if (itemName == "hammer") {
        return Row{UIBuyBooster::Mode::Hammer, config.hammerPrice,          config.hammerPackValues,   4, 10,
                   "InGame_BuyHammer",         Maker<Reward::HammerGift>(), typeid(Reward::HammerGift)};
    }
    if (itemName == "swap") {
        return Row{UIBuyBooster::Mode::Swap, config.swapPrice,          config.swapPackValues,   2, 5,
                   "InGame_BuySwap",         Maker<Reward::SwapGift>(), typeid(Reward::SwapGift)};
    }
    if (itemName == "refresh") {
        return Row{UIBuyBooster::Mode::Refresh, config.refreshPrice,          config.refreshPackValues,   10, 35,
                   "InGame_BuyRefresh",         Maker<Reward::RefreshGift>(), typeid(Reward::RefreshGift)};
    }
    if (itemName == "undo") {
        return Row{UIBuyBooster::Mode::Undo, config.undoPrice,          config.undoPackValues,   10, 35,
                   "InGame_BuyUndo",         Maker<Reward::UndoGift>(), typeid(Reward::UndoGift)};
    }
    return std::nullopt;
}

// Accepts a text only when the whole of it is one integer that fits an int: "12" gives 12, while
// "", "12a" and " 12" give nothing. Zero and negative numbers pass through as they are.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::pair<int, int> BoosterOffer::PackSizes(const std::string& text, int firstFallback, int secondFallback) {
    const size_t comma = text.find(',');
    // Without a comma `find` gives npos: the first part is then the whole text, and npos + 1 would
    // wrap to 0, so the second part has to be set empty by hand.
    const std::string_view first = std::string_view(text).substr(0, comma);
    const std::string_view second =
        comma == std::string::npos ? std::string_view() : std::string_view(text).substr(comma + 1);
    // A further comma ends the second part, so "4,10,20" gives 4 and 10. Each part falls back on
    // its own: "x,7" with fallbacks 4 and 10 gives 4 and 7.
    const std::string_view secondPart = second.substr(0, second.find(','));
    return {ParseInt(first).value_or(firstFallback),
            comma == std::string::npos ? secondFallback : ParseInt(secondPart).value_or(secondFallback)};
}

void BoosterOffer::Offer(std::string_view itemName) {
    const std::optional<Row> row = RowOf(itemName);
    if (!row) {
        return;
    }
    const PowerupConfig& config = *VeltraConfig::Instance<PowerupConfig>();
    // The coins are checked here because `BoosterCoin::OnPurchase` opens the shop when they are
    // short; this way such a player goes on to a popup instead.
    if (config.powerUpPopUpMode != 0 && Brackwell::Runtime::Service<ICoinManager>::Impl().CheckEnoughCoin(row->price)) {
        std::make_shared<BoosterCoin>(row->gift(1), row->price, row->where)->OnPurchase();
        return;
    }
    if (config.boosterShopMode != PowerupConfig::SHOW_ALL_PACK) {
        auto* bundlePopup = Brackwell::Runtime::PopUp::GetDefault<Iap::Booster::UIBuyBoosterNew>(false);
        if (!bundlePopup) {
            return;
        }
        auto noAds = std::make_shared<NoAdsPack>();
        noAds->where = row->where;
        bundlePopup->Set(row->mode,
                         {std::make_shared<Iap::Booster::BoosterBundle>(row->giftType, row->where), std::move(noAds)});
        Brackwell::Runtime::PopUp::Show(bundlePopup->GetObject());
        return;
    }
    UIBuyBooster* popup = Brackwell::Runtime::PopUp::GetDefault<UIBuyBooster>(false);
    if (!popup) {
        return;
    }
    const auto [first, second] = PackSizes(row->packSizes, row->firstFallback, row->secondFallback);
    popup->Set(row->mode, {std::make_shared<BoosterAds>(row->gift(1), row->where),
                           std::make_shared<BoosterCoin>(row->gift(1), row->price, row->where),
                           std::make_shared<BoosterIap>(row->gift(first), "c_booster_pack_1", row->where),
                           std::make_shared<BoosterIap>(row->gift(second), "c_booster_pack_3", row->where)});
    Brackwell::Runtime::PopUp::Show(popup->GetObject());
}

}  // namespace Tavimo::Runtime
