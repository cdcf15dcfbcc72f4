#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"

namespace Engine::UI {
class RectTransform;
}

namespace Tavimo::Runtime {

/// Makes the bar taller on wide screens, where its tabs would look squat.
class NavigatorBarWithAdsScaler : public Engine::Component {
public:
    /// Screens whose height is less than this many widths count as wide.
    static constexpr float WIDE_RATIO = 1.5f;
    static constexpr float WIDE_HEIGHT = 371;

    void CalculateHeight();

protected:
    void OnCreate() override { CalculateHeight(); }

    DESCRIBE(NavigatorBarWithAdsScaler, (), ())
};

/// Spreads the tabs of a bar wider than the 1080 reference (a landscape window), so that they stay spread along it
/// rather than bunched in its middle: the gaps between them grow until the tabs span `MAX_SPREAD` references.
/// The tabs keep their own sizes; the bar's horizontal layout places them.
class NavigatorTabSpread : public Engine::Component {
public:
    static constexpr float REFERENCE_WIDTH = 1080;
    static constexpr float MAX_SPREAD = 1.8f;

    /// The gap between `count` tabs that fill `tabsWidth` of a bar `barWidth` wide.
    static float Spacing(float barWidth, float tabsWidth, int count);

protected:
    void OnUpdate() override;

private:
    float spreadFor = -1;

    DESCRIBE(NavigatorTabSpread, (), ())
};

/// Keeps a scrolling screen's viewport clear of the navigation bar: only its bottom edge moves.
class NavigatorViewportResize : public Engine::Component {
public:
    /// The bar's height without ads, before the bar has published its own.
    static constexpr float NO_ADS_CLEARANCE = 190;

    void UpdateHeight();
    void OnBuyNoAdsPack();

protected:
    void OnEnable() override;
    void OnStart() override { UpdateHeight(); }
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::RectTransform> viewport;

    DESCRIBE(NavigatorViewportResize, (), (viewport))
};

}  // namespace Tavimo::Runtime
