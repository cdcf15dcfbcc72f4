/*
 * Chooses the bar's layout by whether the player has removed ads, tracks the selected tab and
 * publishes the bar's height. The index and the height are static, so tabs and viewports read them
 * without holding a navigator. Enabling selects home, while a purchase swaps the layout and keeps
 * the selected tab.
 */
#include "home/navigator/Navigator.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "home/navigator/NavigatorBarElement.h"
#include "net/data/Database.h"

namespace Tavimo::Runtime {

NavigatorBarElement* Navigator::CurrentElement() const {
    return currentElement.Get();
}

void Navigator::SetCurrentElement(NavigatorBarElement* element) {
    currentElement = element;
}

void Navigator::OnCreate() {
    onBuyNoAdsPack.Subscribe(*this, [this] { OnBuyNoAdsPackAction(); });
}

void Navigator::OnEnable() {
    SetNavigator();
}

void Navigator::OnDisable() {
    navigatorHeight = {0, 0};
}

// Stores the height without announcing it; both callers raise `OnHeightChange` afterwards.
void Navigator::ShowLayout(bool noAds) {
    if (navigatorBackgroundTransform) {
        navigatorBackgroundTransform->SetAnchoredPosition(noAds ? noBannerNavigatorBackgroundPos
                                                                : bannerNavigatorBackgroundPos);
    }
    navigatorHeight = noAds ? noAdsPos : defaultPos;
    if (navigatorBarNoAds) {
        navigatorBarNoAds->SetActive(noAds);
    }
    if (navigatorBarDefault) {
        navigatorBarDefault->SetActive(!noAds);
    }
}

void Navigator::SetNavigator() {
    const bool noAds = Database::NoAds();
    ShowLayout(noAds);
    currentElement = noAds ? Engine::Ref<NavigatorBarElement>(homeElementNoAds.Get())
                           : Engine::Ref<NavigatorBarElement>(homeElementDefault.Get());
    OnHeightChange();
    if (currentElement) {
        currentElement->Activate();
    }
    // The static index outlives the bar, so one left from an earlier visit would make
    // `CheckOnClick` misjudge which tab is current.
    currentIndex = HOME_INDEX;
}

void Navigator::OnBuyNoAdsPackAction() {
    // The old bar's tab must be deactivated before `currentElement` moves to its counterpart in
    // the other bar.
    if (currentElement) {
        currentElement->Deactivate();
    }
    ShowLayout(true);
    // The list is read by tab index: a player on the shop, index 0, gets its first entry.
    if (currentIndex >= 0 && currentIndex < static_cast<int>(noAdsElements.size())) {
        currentElement = noAdsElements[static_cast<size_t>(currentIndex)];
    }
    // The bar without ads is built with its home tab selected: only the current tab may stay so.
    for (const Engine::Ref<NavigatorBarElement>& element : noAdsElements) {
        if (element && element != currentElement) {
            element->ShowUnselected();
        }
    }
    if (currentElement) {
        currentElement->Activate();
    }
    OnHeightChange();
}

}  // namespace Tavimo::Runtime
