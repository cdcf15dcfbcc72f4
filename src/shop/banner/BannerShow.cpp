#include "shop/banner/BannerShow.h"

#include "engine/signals/Signals.h"
#include "framework/services/Service.h"
#include "framework/services/ads/AdServices.h"
#include "net/data/Database.h"
#include "shop/ads/MaxBanner.h"

namespace Tavimo::Runtime {

void BannerShow::ShowBanner() {
    auto& banner = Brackwell::Runtime::Service<Brackwell::Runtime::IBanner>::Impl();
    if (Database::NoAds()) {
        banner.Hide();
    } else {
        banner.Show();
    }
}

void BannerShow::OnCreate() {
    Brackwell::Runtime::MaxBanner::onBannerLoaded.Subscribe(*this, [] { ShowBanner(); });
}

bool HomeScene::OnBuyPack(const IBuyPackSignal&) {
    BannerShow::ShowBanner();
    return true;
}

void HomeScene::OnEnable() {
    buyPack =
        Engine::Signals::Subscribe<IBuyPackSignal>(*this, [this](const IBuyPackSignal& signal) { OnBuyPack(signal); });
    OnBuyPack(IBuyPackSignal{});
}

void HomeScene::OnDisable() {
    buyPack.Unsubscribe();
}

}  // namespace Tavimo::Runtime
