#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rewards/gifts/PowerUpGift.h"
#include "shop/iap/UIPurchasable.h"
#include "shop/packs/StorePacks.h"

#include <climits>
#include <memory>
#include <string>
#include <typeindex>

namespace Tavimo::Runtime::Iap::Booster {

/// A store pack built around the booster that has just run out: many of it, a few of the others and some coins.
/// Each of the four kinds may be bought `PowerupConfig::maxBoosterBundleDaily` times a local day, counted in the
/// player record; the count of a day is dropped at the first look more than a day after that day's midnight. Made
/// for one showing of the booster popup, with the popup's place of purchase, which is also the claim reason.
class BoosterBundle : public ConfiguredPack {
public:
    static constexpr const char* PRODUCT = "c_ingame_powerup_bundle_5";

    BoosterBundle() = default;
    /// `mainGiftType` is one of the four booster gifts; any other type gives a bundle without contents.
    BoosterBundle(std::type_index mainGiftType, std::string where);

    std::string ProductId() const override { return PRODUCT; }
    bool Available() const override;
    void OnReceived(const std::string& productId) override;

    /// Bundles of the main kind bought today; INT_MAX without a main kind, so that such a bundle is never sold.
    int DailyBought() const;
    void SetDailyBought(int value) const;

    /// The gift of the booster the bundle is built around; null without one.
    std::shared_ptr<Reward::PowerUpGift> MainGift() const;
    const std::string& BundleName() const { return bundleName; }
    std::type_index MainGiftType() const { return mainGiftType; }

protected:
    std::string ConfigText() const override;

private:
    std::type_index mainGiftType = typeid(void);
    std::string bundleName;

    DESCRIBE(BoosterBundle, (ConfiguredPack), ())
};

/// The bundle's card: the main booster large on a frame of its colour, the other contents beside it.
class UIBoosterBundle : public UIPurchasable {
public:
    /// The frame of the gift's booster kind, and the booster's picture on it (the sprite named as the booster);
    /// null or another kind leaves both as they are.
    void SetFrame(const Reward::PowerUpGift* gift);

    Engine::Ref<Engine::UI::Label> mainPackValue, price, bundleName, coin, heart, hammer, swap, refresh, undo;
    Engine::Ref<Engine::Object> coinItem, heartItem, hammerItem, swapItem, refreshItem, undoItem;
    Engine::Ref<Engine::UI::Image> frameImage, mainImage;
    std::string hammerFrameImage, swapFrameImage, refreshFrameImage, undoFrameImage;

    DESCRIBE(UIBoosterBundle, (UIPurchasable),
             (mainPackValue, price, bundleName, coin, heart, hammer, swap, refresh, undo, coinItem, heartItem,
              hammerItem, swapItem, refreshItem, undoItem, frameImage, mainImage, hammerFrameImage, swapFrameImage,
              refreshFrameImage, undoFrameImage))
};

/// The bundle's adapter, in the one registry.
void RegisterBoosterBundle();

}  // namespace Tavimo::Runtime::Iap::Booster
