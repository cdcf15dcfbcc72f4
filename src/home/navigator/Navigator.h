#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Notice.h"
#include "engine/tweens/AnimationCurve.h"
#include "engine/tweens/Sequence.h"

#include <vector>

namespace Engine {
class Object;
}
namespace Engine::UI {
class RectTransform;
}

namespace Tavimo::Runtime {

/// One tab of the navigation bar.
class INavigatorElement {
public:
    virtual ~INavigatorElement() = default;
    virtual Engine::Sequence Activate() = 0;
    virtual Engine::Sequence Deactivate() = 0;
    /// The screen the tab shows; null when it has none.
    virtual Engine::Object* GetContent() = 0;
    virtual bool IsEnabled() const = 0;
};

class HomeNavigatorBarElement;
class NavigatorBarElement;

/// The tab sizes, in canvas pixels.
struct NavigatorConstant {
    static constexpr int defaultHeight = 311;
    static constexpr int defaultSelectedSizeX = 296;
    static constexpr int defaultSelectedSizeY = 356;
    static constexpr int defaultUnselectedSizeX = 196;
    static constexpr int defaultUnselectedSizeY = 311;
    static constexpr int noAdsSelectedSizeY = 225;
    static constexpr int noAdsUnselectedSizeY = 180;
};

/// The bar of tabs along the home screen's bottom edge: shop, leaderboard, home, clan and collection. It has a
/// layout for players who see a banner under it and a lower one for those who bought the removal of ads, and it
/// publishes its height so that scrolling screens above it keep clear of it. Every enabling selects home again.
class Navigator : public Engine::Component {
public:
    static constexpr int SHOP_INDEX = 0;
    static constexpr int HOME_INDEX = 2;

    void SetNavigator();
    void OnBuyNoAdsPackAction();

    NavigatorBarElement* CurrentElement() const;
    void SetCurrentElement(NavigatorBarElement* element);
    const Engine::AnimationCurve& Curve() const { return curve; }

    static inline int currentIndex = HOME_INDEX;
    /// Its y is the bar's height; (0, 0) while no bar is enabled.
    static inline Engine::Vector2 navigatorHeight{0, 0};
    static inline Engine::Notice<> OnHeightChange;
    static inline Engine::Notice<> onBuyNoAdsPack;
    static inline Engine::Notice<> onClickCoinBarHomeScene;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowLayout(bool noAds);

    Engine::Ref<HomeNavigatorBarElement> homeElementDefault;
    Engine::Ref<HomeNavigatorBarElement> homeElementNoAds;
    std::vector<Engine::Ref<NavigatorBarElement>> noAdsElements;
    Engine::Ref<Engine::UI::RectTransform> navigatorBackgroundTransform;
    Engine::Ref<Engine::Object> navigatorBarDefault;
    Engine::Ref<Engine::Object> navigatorBarNoAds;
    Engine::Vector2 bannerNavigatorBackgroundPos{0, 0};
    Engine::Vector2 noBannerNavigatorBackgroundPos{0, -133};
    Engine::Vector2 defaultPos{0, 311};
    Engine::Vector2 noAdsPos{0, 190};
    Engine::AnimationCurve curve;
    Engine::Ref<NavigatorBarElement> currentElement;

    DESCRIBE(Navigator, (),
             (homeElementDefault, homeElementNoAds, noAdsElements, navigatorBackgroundTransform, navigatorBarDefault,
              navigatorBarNoAds, bannerNavigatorBackgroundPos, noBannerNavigatorBackgroundPos, defaultPos, noAdsPos,
              curve))
};

}  // namespace Tavimo::Runtime
