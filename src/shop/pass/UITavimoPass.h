#pragma once

#include "engine/records/Json.h"
#include "engine/ui/Button.h"
#include "shop/iap/UIPackElement.h"
#include "shop/offers/UILimitTimePurchasable.h"
#include "shop/pass/TavimoPassTheme.h"

#include <string>
#include <vector>

namespace Engine::UI {
class Label;
}

namespace Tavimo::Runtime {

/// The pass's sale view: the season's countdown and the store's price. The active theme picks the frame that the
/// purchase unlocks, as long as the view is enabled before it is bound.
class UITavimoPass : public Iap::UILimitTimePurchasable {
public:
    void BlockPack() override;
    int FrameUnlockId() const { return frameUnlockId; }

    Engine::Ref<Engine::UI::Label> price;

protected:
    void OnEnable() override;

private:
    int frameUnlockId = 7;
    std::vector<UI::ProfilePresent::FrameThemeData> frameThemeDatas;

    DESCRIBE(UITavimoPass, (Iap::UILimitTimePurchasable), (price, frameUnlockId, frameThemeDatas))
};

/// The popup that sells the pass. Its purchase opens no reward popup, so the home sequence goes on after its short
/// `loadTime`.
class TavimoPassActivePopUp : public UIPackElement {
public:
    static constexpr const char* PATH = "TavimoPassActivePopUp";

    DESCRIBE(TavimoPassActivePopUp, (UIPackElement), ())
};

/// The pass's element in the shop: its button opens the sale popup while the pass is offered.
class TavimoPassShopElement : public Iap::UILimitTimePurchasable {
public:
    void OpenPopUp();
    void BlockPack() override;

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::UI::Button> buttonPopUp;

    DESCRIBE(TavimoPassShopElement, (Iap::UILimitTimePurchasable), (buttonPopUp, OpenPopUp))
};

void RegisterPassSale();

}  // namespace Tavimo::Runtime
