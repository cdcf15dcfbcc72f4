/*
 * Draws the three-part bundle and its parts in their views. Binding the bundle binds each part
 * through the adapter registry, then counts the unsold parts to settle the sale tag and the common
 * price. Views and labels that are not set are skipped.
 */
#include "shop/bundle/SuperTavimoBundleViews.h"

#include "shop/bundle/SuperTavimoBundle.h"
#include "shop/iap/Adapter.h"
#include "shop/packs/PackAdapters.h"

#include <memory>

namespace Tavimo::Runtime::Iap::Bundle::SuperTavimoBundle {
namespace {

using Runtime::SuperTavimoBundle::PartBundle;

template <class TGift>
void WriteGift(const Engine::Ref<Engine::UI::Label>& label, const PartBundle& part, const char* suffix = "") {
    if (!label) {
        return;
    }
    // A part without a gift of this type leaves the label as it was; were there two, the last
    // would be shown.
    for (const std::shared_ptr<IGift>& gift : part.Gifts()) {
        if (dynamic_cast<const TGift*>(gift.get())) {
            label->SetText(gift->ToText() + suffix);
        }
    }
}

void SetShown(const Engine::Ref<Engine::Object>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

template <class TView, class TPart>
void BindPart(TView& view, TPart& part) {
    WriteGift<CoinGift>(view.coin, part);
    WriteGift<Reward::HammerGift>(view.hammer, part);
    WriteGift<Reward::SwapGift>(view.swap, part);
    WriteGift<Reward::InfHeartGift>(view.heart, part, " m");
    // Exactly one of the two objects is active, depending on whether the part is still unsold.
    SetShown(view.pack, part.Available());
    SetShown(view.sold, !part.Available());
    // The sold price is written only when the first price could be.
    if (WritePrice(view.price, part.ProductKey())) {
        WritePrice(view.soldPrice, part.ProductKey());
    }
}

void BindBundle(UISuperTavimoBundle& view, Runtime::SuperTavimoBundle::SuperTavimoBundle& bundle) {
    bundle.UpdateAvailableBundle();
    view.SetExpireTime(bundle.ExpireTime());
    if (view.uiBundlePartOne) {
        Adapter::Bind(bundle.partOne, *view.uiBundlePartOne);
    }
    if (view.uiBundlePartTwo) {
        Adapter::Bind(bundle.partTwo, *view.uiBundlePartTwo);
    }
    if (view.uiBundlePartThree) {
        Adapter::Bind(bundle.partThree, *view.uiBundlePartThree);
    }
    // With one part sold the count is 1 + 0 + 1 = 2 and the tag shows; with a single part left it
    // hides, and at 0 no common price is written. The count is stored before `SetupPack` runs, so
    // that the view holds the current one by then.
    view.packCount = static_cast<int>(bundle.partOne->Available()) + static_cast<int>(bundle.partTwo->Available()) +
                     static_cast<int>(bundle.partThree->Available());
    SetShown(view.saleTag, view.packCount > 1);
    view.SetupPack();
    if (view.packCount > 0) {
        WritePrice(view.price, bundle.ProductKey());
    }
}

}  // namespace

void UISuperTavimoBundle::BlockPack() {
    UILimitTimePurchasable::BlockPack();
    OnBlockPack();
}

void RegisterSuperTavimoBundleAdapters() {
    using namespace Runtime::SuperTavimoBundle;
    // The class is written with its namespaces because the bare name means the enclosing namespace
    // here.
    Adapter::Add<Runtime::SuperTavimoBundle::SuperTavimoBundle, UISuperTavimoBundle>(BindBundle);
    Adapter::Add<BundlePartOne, UIBundlePartOne>(BindPart<UIBundlePartOne, BundlePartOne>);
    Adapter::Add<BundlePartTwo, UIBundlePartTwo>(BindPart<UIBundlePartTwo, BundlePartTwo>);
    Adapter::Add<BundlePartThree, UIBundlePartThree>(BindPart<UIBundlePartThree, BundlePartThree>);
}

}  // namespace Tavimo::Runtime::Iap::Bundle::SuperTavimoBundle
