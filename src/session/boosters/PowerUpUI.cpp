/*
 * Swaps the level's top interface for a booster's panel and back. An activated booster reaches
 * `ShowPowerUpCanvas`, which picks the first matching panel and shows it once the interface has
 * gone. The panel then leaves by completion or by its close button, and both ways bring the
 * interface back.
 */
#include "session/boosters/PowerUpUI.h"

#include "engine/scene/Object.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Button.h"
#include "session/boosters/DestroyAllStackInTile.h"
#include "session/boosters/Hammer.h"
#include "session/boosters/PowerUpManager.h"
#include "session/boosters/SwapStackInTile.h"
#include "session/hud/CanvasInGame.h"

namespace Tavimo::Runtime {

namespace {

void ShowDefaultUI() {
    if (CanvasInGame* canvas = CanvasInGame::Instance()) {
        canvas->ShowDefaultUI();
    }
}

}  // namespace

void PowerUpPopUp::OnCreate() {
    Engine::UI::Button::Clicked.Subscribe(*this, [this](Engine::UI::Button& clicked) {
        if (closeBut && &clicked == closeBut.Get()) {
            OnClose();
        }
    });
}

void PowerUpPopUp::OnStart() {
    PowerUpBase::OnCompletePowerUp.Subscribe(*this, [this] { OnCompleted(); });
}

void PowerUpPopUp::Show() {
    GetObject().SetActive(true);
}

void PowerUpPopUp::Hide() {
    GetObject().SetActive(false);
}

// A completed use is also reported to panels that are hidden. The check keeps them from calling
// back the top interface for a use they had no part in.
void PowerUpPopUp::OnCompleted() {
    if (!GetObject().ActiveSelf()) {
        return;
    }
    Hide();
    ShowDefaultUI();
}

void PowerUpPopUp::OnClose() {
    if (PowerUpManager* manager = PowerUpManager::Instance()) {
        if (PowerUpBase* current = manager->Current()) {
            current->Cancel();
        }
    }
    Hide();
    ShowDefaultUI();
}

bool HammerPopUp::IsMatch(const PowerUpBase& powerUp) const {
    return dynamic_cast<const DestroyAllStackInTile*>(&powerUp) != nullptr;
}

// Does not call the base `OnStart`, which would also subscribe to `OnCompletePowerUp` and could
// close the panel before the strike has ended.
void HammerPopUp::OnStart() {
    Hammer::OnHammeringCompleted.Subscribe(*this, [this] { OnCompleted(); });
}

bool SwapStackInTilePopUp::IsMatch(const PowerUpBase& powerUp) const {
    return dynamic_cast<const SwapStackInTile*>(&powerUp) != nullptr;
}

void PowerUpUI::OnStart() {
    PowerUpBase::OnActivePowerUp.Subscribe(*this, [this](PowerUpBase* powerUp) {
        if (powerUp) {
            ShowPowerUpCanvas(*powerUp);
        }
    });
}

void PowerUpUI::ShowPowerUpCanvas(PowerUpBase& powerUp) {
    for (const auto& popUp : powerUpCanvasArray) {
        if (!popUp || !popUp->IsMatch(powerUp)) {
            continue;
        }
        // The completion callback can run after this loop has ended, so it holds its own reference
        // and checks that the panel still exists.
        Engine::Ref<PowerUpPopUp> shown = popUp;
        CanvasInGame* canvas = CanvasInGame::Instance();
        Engine::Tween hide = canvas ? canvas->HideDefaultUI() : Engine::Tween();
        // Already hidden: the panel comes at once rather than never.
        if (!hide || !hide.IsActive()) {
            shown->Show();
        } else {
            hide.OnComplete([shown] {
                if (shown) {
                    shown->Show();
                }
            });
        }
        return;
    }
}

}  // namespace Tavimo::Runtime
