#pragma once

#include "shop/iap/Adapter.h"
#include "shop/packs/PackViews.h"
#include "shop/packs/StorePacks.h"

namespace Tavimo::Runtime {

class CoinPackAdapter : public IIapAdapterOf<UICoinPack, CoinPack> {
protected:
    void Bind(UICoinPack& uiElement, CoinPack& element) override;
};

class HeartPackAdapter : public IIapAdapterOf<UIHeartPack, HeartPack> {
protected:
    void Bind(UIHeartPack& uiElement, HeartPack& element) override;
};

/// The common, daily and Tavimo packs in their shared view.
template <class TPack>
class BaseIAPPackAdapter : public IIapAdapterOf<UIBaseIAPPack, TPack> {
protected:
    void Bind(UIBaseIAPPack& uiElement, TPack& element) override {
        uiElement.InitPack(element.ProductId());
        uiElement.InitGift(element.GiftConfig());
    }
};
using CommonPackAdapter = BaseIAPPackAdapter<CommonPack>;
using DailyPackAdapter = BaseIAPPackAdapter<DailyPack>;
using TavimoPackAdapter = BaseIAPPackAdapter<TavimoPack>;

class NoAdsAdapter : public IIapAdapterOf<UINoAdsPack, NoAdsPack> {
protected:
    void Bind(UINoAdsPack& uiElement, NoAdsPack& element) override;
};

class SuperNoAdsAdapter : public IIapAdapterOf<UISuperNoAdsPack, SuperNoAdsPack> {
protected:
    void Bind(UISuperNoAdsPack& uiElement, SuperNoAdsPack& element) override;
};

/// The home screen's no-ads button holds its pack without showing anything of it.
class NoAdsHomeAdapter : public IIapAdapterOf<UINoAdsPackHome, NoAdsPack> {
protected:
    void Bind(UINoAdsPackHome&, NoAdsPack&) override {}
};

/// The store packs' adapters, in the one registry.
void RegisterPackAdapters();

}  // namespace Tavimo::Runtime
