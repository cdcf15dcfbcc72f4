/*
 * Announces newly unlocked boosters one at a time, with a popup whose claim sends a picture to the
 * booster's button. When a level's start events complete, `UnlockPowerUpEvent` opens the popup for
 * the first entry that is unlocked and has no shown flag in the preferences. `Open` fills in the
 * texts and the picture and sets that flag, and the claim animates and hides the popup.
 * `OnDisable` then runs the callbacks waiting in the static `OnTutorial` list.
 */
#include "session/boosters/PowerUpUnlock.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/popups/PopUp.h"
#include "platform/Preferences.h"
#include "session/boosters/DestroyAllStackInTile.h"
#include "session/boosters/PowerUpManager.h"
#include "session/boosters/SwapStackInBoundingBox.h"
#include "session/boosters/SwapStackInTile.h"
#include "session/hud/StartLevelEvent.h"

namespace Tavimo::Runtime {

namespace {

template <class T>
PowerUpBase* ButtonOf() {
    const PowerUpManager* manager = PowerUpManager::Instance();
    return manager ? manager->GetObject().GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace

// A key that was never stored reads as 0, so a booster counts as not announced until
// `SetIsShow(true)` writes 1.
bool IUnlockPowerUp::IsShow() const {
    return Platform::Preferences::Shared().GetInt(Key(), 0) != 0;
}

void IUnlockPowerUp::SetIsShow(bool shown) const {
    Platform::Preferences::Shared().SetInt(Key(), shown ? 1 : 0);
}

bool HammerUnlock::IsAvailable() const {
    return DestroyAllStackInTile::IsUnlock() && !IsShow();
}

PowerUpBase* HammerUnlock::Button() const {
    return ButtonOf<DestroyAllStackInTile>();
}

bool SwapTileUnlock::IsAvailable() const {
    return SwapStackInTile::IsUnlock() && !IsShow();
}

PowerUpBase* SwapTileUnlock::Button() const {
    return ButtonOf<SwapStackInTile>();
}

bool RefreshUnlock::IsAvailable() const {
    return SwapStackInBoundingBox::IsUnlock() && !IsShow();
}

PowerUpBase* RefreshUnlock::Button() const {
    return ButtonOf<SwapStackInBoundingBox>();
}

void PowerUpUnlockPopUp::SettingInfo(std::shared_ptr<const IUnlockPowerUp> unlockPowerUp) {
    powerUp = std::move(unlockPowerUp);
    claiming = false;
    if (!powerUp) {
        return;
    }
    if (namePowerUp) {
        namePowerUp->SetText(powerUp->Name());
    }
    if (description) {
        description->SetText(powerUp->Description());
    }
    if (giftText) {
        giftText->SetText("x" + std::to_string(GIFT_AMOUNT));
    }
    // At most one of the three pictures is left active, and `StartTutorial` relies on that: it
    // finds the one to fly by looking for the active picture.
    const bool isSwap = dynamic_cast<const SwapTileUnlock*>(powerUp.get()) != nullptr;
    const bool isRefresh = dynamic_cast<const RefreshUnlock*>(powerUp.get()) != nullptr;
    if (hammer) {
        hammer->SetActive(dynamic_cast<const HammerUnlock*>(powerUp.get()) != nullptr);
    }
    if (swap) {
        swap->SetActive(isSwap);
    }
    if (refresh) {
        refresh->SetActive(isRefresh);
    }
}

void PowerUpUnlockPopUp::Open(std::shared_ptr<const IUnlockPowerUp> unlockPowerUp) {
    SettingInfo(std::move(unlockPowerUp));
    if (!powerUp) {
        return;
    }
    open = true;
    Brackwell::Runtime::PopUp::Show(GetObject());
    // Stored on showing, not on claiming, so a popup that closes without a claim is not offered
    // again.
    powerUp->SetIsShow(true);
}

void PowerUpUnlockPopUp::OnStart() {
    Engine::UI::Button::Clicked.Subscribe(*this, [this](Engine::UI::Button& clicked) {
        if (claimBut && &clicked == claimBut.Get()) {
            StartTutorial();
        }
    });
}

void PowerUpUnlockPopUp::StartTutorial() {
    // `claiming` stays raised until the popup is disabled or filled again, so more taps during the
    // flight do not start a second one.
    if (claiming || !powerUp) {
        return;
    }
    claiming = true;
    Engine::Object* icon = nullptr;
    for (const auto& candidate : {hammer, swap, refresh}) {
        if (candidate && candidate->ActiveSelf()) {
            icon = candidate.Get();
        }
    }
    const PowerUpBase* target = powerUp->Button();
    // Without a picture or a button to fly to, the sequence holds just the last callback, and the
    // popup closes with no flight. Otherwise the move and the scaling to 0.45 run together for
    // 0.55 s, then the gift is destroyed and the popup hidden.
    Engine::Sequence claim;
    claim.SetLink(*this);
    if (icon && target) {
        // The gift's picture flies from the popup onto the booster's button.
        Engine::Object& flying = Engine::Templates::Clone(*icon, &GetObject());
        flying.GetTransform().SetPosition(Engine::UI::WorldCenter(icon->GetTransform()));
        Engine::Ref<Engine::Object> gift(&flying);
        claim.Append(
            Engine::Tweens::Move(flying.GetTransform(), Engine::UI::WorldCenter(target->GetTransform()), FLIGHT_SECONDS)
                .SetEase(Engine::Ease::InQuad));
        claim.Join(Engine::Tweens::Scale(flying.GetTransform(), 0.45f, FLIGHT_SECONDS).SetEase(Engine::Ease::InQuad));
        claim.AppendCallback([gift] {
            if (gift) {
                Engine::Scene::Destroy(*gift);
            }
        });
    }
    claim.AppendCallback([self = Engine::Ref<PowerUpUnlockPopUp>(this)] {
        if (self) {
            Brackwell::Runtime::PopUp::Hide(self->GetObject());
        }
    });
}

void PowerUpUnlockPopUp::OnDisable() {
    claiming = false;
    open = false;
    // The list is emptied into a local one before it runs, so a callback that adds an entry does
    // not disturb the loop, and the new entry waits for the next close. `open` is already false,
    // so callbacks see the popup as closed.
    std::vector<std::function<void()>> waiting;
    waiting.swap(OnTutorial);
    // Gone with its scene rather than closed: nothing is left to teach on.
    if (GetObject().ActiveSelf()) {
        return;
    }
    for (auto& start : waiting) {
        start();
    }
}

void UnlockPowerUpEvent::OnCreate() {
    unlockPowerUps = {std::make_shared<HammerUnlock>(), std::make_shared<SwapTileUnlock>(),
                      std::make_shared<RefreshUnlock>()};
}

void UnlockPowerUpEvent::OnStart() {
    StartLevelEvent::OnCompleteEvents.Subscribe(*this, [this] { OnShowUnlockPopup(); });
}

// Opens one popup per call, in list order: with hammer and swap both waiting, this call announces
// the hammer and the next one the swap. If no popup can be had, the flag stays unset and the same
// booster is tried again.
void UnlockPowerUpEvent::OnShowUnlockPopup() {
    for (const auto& unlock : unlockPowerUps) {
        if (!unlock->IsAvailable()) {
            continue;
        }
        if (auto* popUp = Brackwell::Runtime::PopUp::GetDefault<PowerUpUnlockPopUp>(false)) {
            popUp->Open(unlock);
        }
        return;
    }
}

}  // namespace Tavimo::Runtime
