#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Object.h"
#include "engine/signals/Notice.h"
#include "engine/ui/Label.h"
#include "shop/bundle/ThreePartBundle.h"
#include "shop/iap/UIPackElement.h"
#include "shop/offers/UILimitTimePurchasable.h"

namespace Tavimo::Runtime::Iap::Bundle::SuperTavimoBundle {

using Iap::UILimitTimePurchasable;

/// A part's card: its contents and price while on sale, a sold stamp with the price once bought. A part without a
/// kind leaves that label out of its template.
class UIBundlePart : public UIPurchasable {
public:
    Engine::Ref<Engine::UI::Label> coin, hammer, swap, heart, price, soldPrice;
    Engine::Ref<Engine::Object> sold, pack;

    DESCRIBE(UIBundlePart, (UIPurchasable), (coin, hammer, swap, heart, price, soldPrice, sold, pack))
};

class UIBundlePartOne : public UIBundlePart {
    DESCRIBE(UIBundlePartOne, (UIBundlePart), ())
};

class UIBundlePartTwo : public UIBundlePart {
    DESCRIBE(UIBundlePartTwo, (UIBundlePart), ())
};

class UIBundlePartThree : public UIBundlePart {
    DESCRIBE(UIBundlePartThree, (UIBundlePart), ())
};

/// The three-part bundle: its three part cards, the price of all unsold parts together with a sale tag while more
/// than one is left, and a countdown to the window's end, at which it greys and raises `OnBlockPack`.
class UISuperTavimoBundle : public UILimitTimePurchasable {
public:
    void BlockPack() override;

    /// Raised when the window ends while shown, or a bind finds the offer gone.
    Engine::Notice<> OnBlockPack;

    Engine::Ref<Engine::UI::Label> price;
    Engine::Ref<UIBundlePartOne> uiBundlePartOne;
    Engine::Ref<UIBundlePartTwo> uiBundlePartTwo;
    Engine::Ref<UIBundlePartThree> uiBundlePartThree;
    Engine::Ref<Engine::Object> saleTag;
    int packCount = 0;

    DESCRIBE(UISuperTavimoBundle, (UILimitTimePurchasable),
             (price, uiBundlePartOne, uiBundlePartTwo, uiBundlePartThree, saleTag))
};

/// The bundle's popup, opened from its home icon.
class SuperTavimoBundlePopup : public UIPackElement {
public:
    static constexpr const char* PATH = "SuperTavimoBundlePopUp";

    DESCRIBE(SuperTavimoBundlePopup, (UIPackElement), ())
};

/// The bundle's adapters, in the one registry.
void RegisterSuperTavimoBundleAdapters();

}  // namespace Tavimo::Runtime::Iap::Bundle::SuperTavimoBundle
