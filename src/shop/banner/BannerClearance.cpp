#include "shop/banner/BannerClearance.h"

#include "engine/signals/Signals.h"
#include "engine/ui/RectTransform.h"
#include "net/data/Database.h"
#include "shop/iap/IBuyPackSignal.h"

namespace Tavimo::Runtime {

void BannerClearance::OnCreate() {
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform())) {
        placed = rect->AnchoredPosition();
    }
}

void BannerClearance::OnEnable() {
    buyPack = Engine::Signals::Subscribe<IBuyPackSignal>(*this, [this](const IBuyPackSignal&) { Refresh(); });
    Refresh();
}

void BannerClearance::OnDisable() {
    buyPack.Unsubscribe();
}

void BannerClearance::Refresh() {
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform())) {
        rect->SetAnchoredPosition({placed.x, placed.y + (Database::NoAds() ? 0 : bannerHeight)});
    }
}

}  // namespace Tavimo::Runtime
