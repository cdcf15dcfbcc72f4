/*
 * Handles a press on a tab, from the check that it is open to the swap of screens and the animated
 * change of size. `CheckOnClick` turns away locked and current tabs; `OnClick` then updates the
 * navigator's current element and the shared index, plays the old tab's shrinking together with
 * the new one's growing, and switches their contents. Subclasses supply the screen and the
 * condition that unlocks it. `SetupData` has to run before any animation, because the sizes start
 * at zero.
 */
#include "home/navigator/NavigatorBarElement.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "home/screen/UIHome.h"
#include "net/config/GameConfigs.h"
#include "net/config/VeltraConfig.h"
#include "net/data/Database.h"
#include "session/helpers/Toast.h"
#include "shop/ui/UIShop.h"
#include "social/clans/ui/UIClan.h"
#include "social/leaderboard/LeaderboardWindow.h"

#include <fmt/format.h>

namespace Tavimo::Runtime {

using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

void NavigatorBarElement::OnCreate() {
    SetupData();
    // The notice carries the clicked button, and a tab reacts only when that is its own.
    Engine::UI::Button::Clicked.Subscribe(*this, [this](Engine::UI::Button& clicked) {
        if (&clicked == button.Get()) {
            CheckOnClick();
        }
    });
}

// Only the heights depend on the layout: a selected tab is 296 wide in both, but 356 high above
// the banner and 225 without ads.
void NavigatorBarElement::SetupData() {
    selectedX = NavigatorConstant::defaultSelectedSizeX;
    unselectedX = NavigatorConstant::defaultUnselectedSizeX;
    selectedY = isNoAds ? NavigatorConstant::noAdsSelectedSizeY : NavigatorConstant::defaultSelectedSizeY;
    unselectedY = isNoAds ? NavigatorConstant::noAdsUnselectedSizeY : NavigatorConstant::defaultUnselectedSizeY;
}

// An empty name keeps the present picture.
void NavigatorBarElement::SetSprite(const std::string& sprite) {
    if (image && !sprite.empty()) {
        image->SetSprite(sprite);
    }
}

// Axis 0 is the width and axis 1 the height, here and in the tweens below.
void NavigatorBarElement::SetSize(float width, float height) {
    if (layoutElement) {
        layoutElement->SetMinSize(0, width);
        layoutElement->SetMinSize(1, height);
    }
}

Engine::Sequence NavigatorBarElement::Activate() {
    // The callbacks may run after the tab is gone, so they test a reference instead of using
    // `this`.
    Engine::Ref<NavigatorBarElement> self(this);
    Engine::Sequence grow;
    grow.AppendCallback([self] {
        if (self) {
            self->SetSprite(self->selectedSprite);
        }
    });
    grow.AppendCallback([self] {
        if (self && self->text) {
            self->text->SetActive(true);
        }
    });
    if (layoutElement) {
        Engine::Ref<Engine::UI::LayoutElement> element = layoutElement;
        // The start is fixed to the unselected size whatever the present one is: the width goes
        // from 196 to 296 in 0.3 seconds.
        auto width = Engine::Tweens::To([element] { return element ? element->MinSize(0) : 0.0f; },
                                        [element](float value) {
                                            if (element) {
                                                element->SetMinSize(0, value);
                                            }
                                        },
                                        static_cast<float>(selectedX), GROW_SECONDS)
                         .From(static_cast<float>(unselectedX));
        auto height = Engine::Tweens::To([element] { return element ? element->MinSize(1) : 0.0f; },
                                         [element](float value) {
                                             if (element) {
                                                 element->SetMinSize(1, value);
                                             }
                                         },
                                         static_cast<float>(selectedY), GROW_SECONDS)
                          .From(static_cast<float>(unselectedY));
        // Without a navigator or a curve the tweens keep their default easing.
        if (navigator && !navigator->Curve().Empty()) {
            width.SetEase(navigator->Curve());
            height.SetEase(navigator->Curve());
        }
        grow.Append(width);
        grow.Join(height);
    }
    grow.SetLink(*this);
    return grow;
}

Engine::Sequence NavigatorBarElement::Deactivate() {
    Engine::Ref<NavigatorBarElement> self(this);
    Engine::Sequence shrink;
    shrink.AppendCallback([self] {
        if (self && self->text) {
            self->text->SetActive(false);
        }
    });
    if (layoutElement) {
        Engine::Ref<Engine::UI::LayoutElement> element = layoutElement;
        // Both helpers return closures that outlive this function, so they capture the element and
        // the axis by value.
        auto setter = [element](int axis) {
            return [element, axis](float value) {
                if (element) {
                    element->SetMinSize(axis, value);
                }
            };
        };
        auto getter = [element](int axis) {
            return [element, axis] { return element ? element->MinSize(axis) : 0.0f; };
        };
        shrink.Append(Engine::Tweens::To(getter(0), setter(0), static_cast<float>(unselectedX), SHRINK_SECONDS)
                          .From(static_cast<float>(selectedX)));
        shrink.Join(Engine::Tweens::To(getter(1), setter(1), static_cast<float>(unselectedY), SHRINK_SECONDS)
                        .From(static_cast<float>(selectedY)));
    }
    // The picture changes 0.105 seconds in, about halfway through the 0.2 second shrink, whereas
    // the caption goes at the start.
    shrink.InsertCallback(UNSELECT_PICTURE_AT, [self] {
        if (self) {
            self->SetSprite(self->unselectedSprite);
        }
    });
    shrink.SetLink(*this);
    return shrink;
}

void NavigatorBarElement::ShowUnselected() {
    SetSprite(unselectedSprite);
    if (text) {
        text->SetActive(false);
    }
    SetSize(static_cast<float>(unselectedX), static_cast<float>(unselectedY));
}

void NavigatorBarElement::CheckOnClick() {
    // The lock is tested first, so a press on a locked tab gets a toast, while a press on the open
    // current tab is silent.
    if (!IsEnabled()) {
        Brackwell::Runtime::Service<IToast>::Impl().DisplayMessage(LockedMessage());
        return;
    }
    // Past this point the old and new tab would be the same one, and `OnClick` would shrink and
    // grow it at once.
    if (index == Navigator::currentIndex) {
        return;
    }
    OnClick();
}

void NavigatorBarElement::OnClick() {
    if (!navigator) {
        return;
    }
    // Finishes a selection still playing, so that two quick presses do not leave two sequences
    // resizing the same tab.
    Engine::Tweens::Complete(*navigator);
    Navigator::currentIndex = index;
    Engine::Sequence selection;
    // The old tab must be read before `SetCurrentElement` replaces it, as its animation and screen
    // are needed below.
    NavigatorBarElement* previous = navigator->CurrentElement();
    navigator->SetCurrentElement(this);
    Engine::Object* previousContent = previous ? previous->GetContent() : nullptr;
    Engine::Object* content = GetContent();
    if (previous) {
        selection.Join(previous->Deactivate());
        selection.Join(Activate());
        if (previousContent) {
            // Hiding comes before showing, so if both tabs gave the same object it would end up
            // visible.
            previousContent->SetActive(false);
            // The shop left as a tab opens as a popup from then on.
            if (auto* control = previousContent->GetComponent<UIShopControl>()) {
                control->ShowAsTab(false);
            }
        }
        if (content) {
            content->SetActive(true);
            if (index == Navigator::SHOP_INDEX) {
                if (auto* control = content->GetComponent<UIShopControl>()) {
                    control->ShowAsTab(true);
                }
            }
        }
    }
    // The navigator as target is what lets `Complete` above find this sequence at the next press.
    selection.SetTarget(*navigator);
}

// For level 20 this gives "This feature is locked until level 20".
std::string NavigatorBarElement::LockedUntil(int level) {
    return std::string(LOCKED_TOAST) + " until level " + std::to_string(level);
}

// The configuration is read on each call, so the lock, its caption and the toast follow the value
// held at that moment.
int RankNavigatorBarElement::UnlockLevel() const {
    return VeltraConfig::Instance<RemoteConfig::NavigatorTabConfig>()->LeaderboardLevelUnlock;
}

// A locked tab answers null before its window is looked up, and `OnClick` skips a null screen.
Engine::Object* RankNavigatorBarElement::GetContent() {
    if (!IsEnabled()) {
        return nullptr;
    }
    auto* window = Brackwell::Runtime::PopUp::GetDefault<UI::LeaderboardPopUp>(false);
    return window ? &window->GetObject() : nullptr;
}

int ClanNavigatorBarElement::UnlockLevel() const {
    return VeltraConfig::Instance<RemoteConfig::NavigatorTabConfig>()->ClanLevelUnlock;
}

Engine::Object* ClanNavigatorBarElement::GetContent() {
    if (!IsEnabled()) {
        return nullptr;
    }
    auto* window = Brackwell::Runtime::PopUp::GetDefault<Clan::UIClan>(false);
    return window ? &window->GetObject() : nullptr;
}

// The lock is refreshed before the animation, since the player's level may have risen after the
// tab was enabled.
Engine::Sequence LevelLockedNavigatorBarElement::Activate() {
    SetupButton();
    return NavigatorBarElement::Activate();
}

void LevelLockedNavigatorBarElement::SetupButton() {
    if (requiredLevelText) {
        requiredLevelText->SetText(fmt::format("LEVEL {0}", UnlockLevel()));
    }
    // With an unlock level of 20, a player at 19 sees the lock and one at 20 does not.
    if (lockIcon) {
        lockIcon->SetActive(!IsEnabled());
    }
}

Engine::Object* ShopNavigatorBarElement::GetContent() {
    auto* shop = Brackwell::Runtime::PopUp::GetDefault<UIShop>(false);
    return shop ? &shop->GetGameObject() : nullptr;
}

bool ShopNavigatorBarElement::IsEnabled() const {
    // A build without the shop's screen leaves the tab locked rather than blank.
    return Engine::Assets::Find(UIShop::PATH, Engine::Assets::Kind::Template).has_value();
}

void ShopNavigatorBarElement::OnEnable() {
    // This takes the same path as a press: it does nothing when the shop is already current, and
    // shows the toast when the shop is locked.
    Navigator::onClickCoinBarHomeScene.Subscribe(*this, [this] { ActivateWithoutClick(); });
}

void ShopNavigatorBarElement::OnDisable() {
    Navigator::onClickCoinBarHomeScene.Unsubscribe(*this);
}

Engine::Object* CollectionNavigatorBarElement::GetContent() {
    auto* collection = Brackwell::Runtime::PopUp::GetDefault<UICollection>(false);
    return collection ? &collection->GetGameObject() : nullptr;
}

}  // namespace Tavimo::Runtime
