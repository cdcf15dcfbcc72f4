#include "home/navigator/NavigatorLayout.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "home/navigator/Navigator.h"
#include "net/data/Database.h"

namespace Tavimo::Runtime {

void NavigatorBarWithAdsScaler::CalculateHeight() {
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    const Engine::Vector2Int screen = Engine::UI::WindowSize();
    if (!rect || screen.x <= 0) {
        return;
    }
    if (static_cast<float>(screen.y) / static_cast<float>(screen.x) < WIDE_RATIO) {
        rect->SetSizeDelta({rect->SizeDelta().x, WIDE_HEIGHT});
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, WIDE_HEIGHT});
    }
}

void NavigatorViewportResize::OnEnable() {
    if (viewport && Database::NoAds()) {
        viewport->SetOffsetMin({viewport->OffsetMin().x, NO_ADS_CLEARANCE});
    }
    Navigator::OnHeightChange.Subscribe(*this, [this] { UpdateHeight(); });
}

void NavigatorViewportResize::OnDisable() {
    Navigator::OnHeightChange.Unsubscribe(*this);
}

void NavigatorViewportResize::UpdateHeight() {
    if (viewport) {
        viewport->SetOffsetMin({viewport->OffsetMin().x, Navigator::navigatorHeight.y});
    }
}

void NavigatorViewportResize::OnBuyNoAdsPack() {
    UpdateHeight();
}

}  // namespace Tavimo::Runtime
