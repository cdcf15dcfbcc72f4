/*
 * Fits the navigation bar and the screens above it to the window and the chosen layout. One
 * component enlarges the bar on wide windows when created, another recomputes the gaps between
 * tabs when the bar's width changes, and the last moves a viewport's bottom edge to the height the
 * navigator publishes.
 */
#include "home/navigator/NavigatorLayout.h"

#include "engine/scene/Object.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "home/navigator/Navigator.h"
#include "net/data/Database.h"

#include <algorithm>

namespace Tavimo::Runtime {

void NavigatorBarWithAdsScaler::CalculateHeight() {
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    const Engine::Vector2Int screen = Engine::UI::WindowSize();
    if (!rect || screen.x <= 0) {
        return;
    }
    // A 1080 by 1920 window gives 1.78 and is left alone; 1200 by 1600 gives 1.33 and gets the
    // height 371.
    if (static_cast<float>(screen.y) / static_cast<float>(screen.x) < WIDE_RATIO) {
        rect->SetSizeDelta({rect->SizeDelta().x, WIDE_HEIGHT});
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, WIDE_HEIGHT});
    }
}

float NavigatorTabSpread::Spacing(float barWidth, float tabsWidth, int count) {
    // Fewer than two tabs have no gap, and one would divide by zero.
    if (count < 2) {
        return 0;
    }
    // Five tabs fill 4 * 196 + 296 = 1080. A bar 2400 wide is capped at 1944, so each gap is 864 /
    // 4 = 216; at 1080 or less it is 0, never negative.
    const float span = std::min(barWidth, REFERENCE_WIDTH * MAX_SPREAD);
    return std::max(0.0f, (span - tabsWidth) / static_cast<float>(count - 1));
}

void NavigatorTabSpread::OnUpdate() {
    // The window may change shape at any time; the gaps follow the bar's width, and only a change moves them.
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    auto* layout = GetComponent<Engine::UI::HorizontalLayout>();
    // `spreadFor` starts at -1, so the first update with a real width sets the gaps.
    if (!rect || !layout || rect->Size().x == spreadFor) {
        return;
    }
    spreadFor = rect->Size().x;
    int count = 0;
    for (size_t i = 0; i < GetObject().ChildCount(); ++i) {
        if (GetObject().Child(i).ActiveSelf()) {
            ++count;
        }
    }
    // The tabs' widths as the reference shows them: four unselected and the selected one.
    const float tabs = NavigatorConstant::defaultUnselectedSizeX * static_cast<float>(std::max(0, count - 1)) +
                       NavigatorConstant::defaultSelectedSizeX;
    layout->SetSpacing(Spacing(spreadFor, tabs, count));
}

void NavigatorViewportResize::OnEnable() {
    // A provisional edge, replaced by the published height in `OnStart` and at each notice.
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
