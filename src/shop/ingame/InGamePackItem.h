#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "shop/iap/IPurchasable.h"

#include <memory>
#include <string>

namespace Tavimo::Runtime::Iap::InGame {

/// An offer placed in a fixed spot of a screen, outside the shop. A view of the offer on the same object (a
/// `UIPurchasable` with an adapter for the offer) is filled when the item shows, so the spot carries its price.
class InGamePackItem : public Engine::Component, public Engine::UI::IPointerClick {
public:
    /// Whether the item is worth showing now.
    virtual bool Available() const = 0;

protected:
    void OnEnable() override;
    /// The offer the item's view shows, if any.
    virtual std::shared_ptr<IPurchasable> Shown() const { return nullptr; }

    DESCRIBE(InGamePackItem, (), ())
};

/// An item of one offer, worth showing while the offer is on sale; taps while it is off sale do nothing.
class OfferPackItem : public InGamePackItem {
public:
    bool Available() const override { return purchasable && purchasable->Available(); }

protected:
    std::shared_ptr<IPurchasable> Shown() const override { return purchasable; }

    std::shared_ptr<IPurchasable> purchasable;

    DESCRIBE(OfferPackItem, (InGamePackItem), (purchasable))
};

/// Starts the store purchase of its offer at once.
class BuyImmediatePack : public OfferPackItem {
public:
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;

    DESCRIBE(BuyImmediatePack, (OfferPackItem), ())
};

/// Opens the pack popup at `popupPath`, bound to its offer.
class PurchasablePack : public OfferPackItem {
public:
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;

private:
    std::string popupPath;

    DESCRIBE(PurchasablePack, (OfferPackItem), (popupPath))
};

/// Opens the shop; always worth showing.
class ShopLinkPack : public InGamePackItem {
public:
    bool Available() const override { return true; }
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;

    DESCRIBE(ShopLinkPack, (InGamePackItem), ())
};

}  // namespace Tavimo::Runtime::Iap::InGame
