/*
 * Fills the lose popups when a level fails and carries the player's surrender through to the level
 * manager. The ad button is decided whenever a popup is enabled, from the limit its own subclass
 * checks, while the score and goal views are filled by a separate call to `SetupRequirements`.
 * Giving up runs through `ConfirmLoseButton`, which lets the cards go first.
 */
#include "session/results/LosePopUp.h"

#include "board/view/RequirementVisuals.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "net/config/GameConfigs.h"
#include "net/config/VeltraConfig.h"
#include "session/confirm/ConfirmRetryController.h"
#include "session/hud/TargetBar.h"
#include "session/results/WinPopUp.h"

namespace Tavimo::Runtime::UI {

using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

void LoseResultPopUp::OnEnable() {
    if (btnWithAds) {
        btnWithAds->SetActive(OffersAd());
    }
}

void LoseResultPopUp::SetupRequirements() {
    // The views of an earlier loss go first, or a second fill would add to them.
    ClearRequirementVisuals(loseRequirementVisuals);
    if (const TargetBar* bar = TargetBar::Instance(); bar && remainScore) {
        remainScore->SetText(std::to_string(bar->TargetScore() - bar->Score()));
    }
    if (resultGroup) {
        if (auto* creator = RequirementVisualCreator::Instance()) {
            loseRequirementVisuals = creator->CreateRequirementVisuals(
                *resultGroup, [](const IRequirementListener& listener) { return listener.LoseRequirementKey(); });
        }
    }
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform())) {
        Engine::UI::RebuildNow(*rect);
    }
}

bool LosePopUp::OffersAd() const {
    const LevelManager* manager = LevelManager::Instance();
    // With a limit of 2, the ad is offered after 0 or 1 revives and no longer after 2.
    // `OutOfMovePopup` compares a separate counter, so neither offer uses up the other.
    return manager && manager->reviveWithAds < VeltraConfig::Instance<ReviveConfig>()->maxReviveAds;
}

bool OutOfMovePopup::OffersAd() const {
    const LevelManager* manager = LevelManager::Instance();
    return manager && manager->moreMovesWithAds < VeltraConfig::Instance<ReviveConfig>()->maxMoreMovesAds;
}

void ConfirmLoseButton::OnClick() {
    if (ConfirmRetryController* cards = confirmRetryController.Get(); cards && !cards->HasShownAll()) {
        // A tap during a card only asks for the next one; the confirm below is reached once all
        // were shown or `CheckAndDisplay` returns false.
        if (cards->IsDisplaying()) {
            cards->ShowNext = true;
            return;
        }
        if (cards->CheckAndDisplay()) {
            return;
        }
    }
    if (confirmLose) {
        confirmLose->Confirm();
    }
    if (LevelManager* manager = LevelManager::Instance()) {
        // `State` is what the subclasses change: the restart button passes `NONE` through this
        // same path.
        manager->OnConfirmLose(State());
    }
}

void ResultScore::OnEnable() {
    auto* label = GetComponent<Engine::UI::Label>();
    if (const TargetBar* bar = TargetBar::Instance(); bar && label) {
        label->SetText(std::to_string(bar->Score()));
    }
}

}  // namespace Tavimo::Runtime::UI
