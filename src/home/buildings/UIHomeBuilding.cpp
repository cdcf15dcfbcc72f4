/*
 * Runs the building screen: it animates its pieces, turns button presses into spending and
 * displays the resulting counts. Presses go to HomeBuildingManager, which calls back into the
 * update methods and DoBrickEffect. The manager's static percentage and completion flag decide
 * what the progress bar and the buttons show. Hide does not save, so Close and
 * HomeBuildingCloseButton have the manager save before they call it.
 */
#include "home/buildings/UIHomeBuilding.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/services/Service.h"
#include "framework/widgets/InputBlockers.h"
#include "framework/widgets/SimpleSlider.h"
#include "home/buildings/CityController.h"
#include "home/buildings/HoldClickableButton.h"
#include "home/buildings/HomeBuildingManager.h"
#include "home/buildings/UICityLabels.h"
#include "home/effects/BrickEffect.h"
#include "home/effects/HomeUITransition.h"
#include "home/screen/UIHome.h"
#include "net/config/GameConfigs.h"
#include "net/data/Database.h"
#include "session/helpers/Toast.h"

#include <algorithm>
#include <cctype>

namespace Tavimo::Runtime {

using Engine::Ease;

namespace {

/// Scales `piece` from 0 to 1 after `delay`, joined into `sequence`.
void PopIn(Engine::Sequence& sequence, const Engine::Ref<Engine::Transform>& piece, float delay) {
    if (piece) {
        sequence.Insert(delay,
                        Engine::Tweens::Scale(*piece, 1, HomeBuildingUIShowEffect::SECONDS).SetEase(Ease::OutBack));
    }
}

void PopOut(Engine::Sequence& sequence, const Engine::Ref<Engine::Transform>& piece, float delay) {
    if (piece) {
        sequence.Insert(delay,
                        Engine::Tweens::Scale(*piece, 0, HomeBuildingUIHideEffect::SECONDS).SetEase(Ease::InBack));
    }
}

}  // namespace

Engine::Sequence HomeBuildingUIShowEffect::DoShow() {
    // All pieces are set to zero first, because the delayed ones would otherwise stand at full
    // size until their turn.
    for (const auto* piece : {&title, &buildButton, &continueButton, &brick, &closeButton}) {
        if (*piece) {
            (*piece)->SetLocalScale({0, 0, 0});
        }
    }
    // DoHide switches this button off, so scaling it up alone would not bring it back.
    if (closeButton) {
        closeButton->GetObject().SetActive(true);
    }
    // Title and continue button start at once, then the close button at 0.05, the bricks at 0.1
    // and the build button at 0.2 seconds.
    Engine::Sequence show;
    PopIn(show, title, 0);
    PopIn(show, closeButton, 0.05f);
    PopIn(show, brick, 0.1f);
    PopIn(show, buildButton, 0.2f);
    PopIn(show, continueButton, 0);
    return show;
}

Engine::Sequence HomeBuildingUIHideEffect::DoHide() {
    // The close button goes at once instead of shrinking, so it cannot be pressed again during the
    // animation.
    if (closeButton) {
        closeButton->GetObject().SetActive(false);
    }
    // The order is the reverse of the show: the buttons go first, the bricks at 0.1 and the title
    // last at 0.2 seconds.
    Engine::Sequence hide;
    PopOut(hide, title, 0.2f);
    PopOut(hide, brick, 0.1f);
    PopOut(hide, buildButton, 0);
    PopOut(hide, continueButton, 0);
    return hide;
}

void UIHomeBuilding::OnCreate() {
    SerializedMonoBehaviourSingleton::OnCreate();
    GetObject().SetActive(false);
    brickPerTime = HomeBuildingManager::HomeBuildingCfg().brickPerTime;
    if (holdClickBtn) {
        // A release and each repeat of a hold spend the same amount, read once from the
        // configuration.
        holdClickBtn->OnClicked.Subscribe(*this, [this] { ProcessUseBrickFillBuilding(brickPerTime); });
        holdClickBtn->OnHoldClicked.Subscribe(*this, [this] { ProcessUseBrickFillBuilding(brickPerTime); });
    }
}

bool UIHomeBuilding::IsShown() const {
    return GetObject().ActiveInHierarchy();
}

void UIHomeBuilding::Show() {
    GetObject().SetActive(true);
    uiShowEffect.DoShow();
    if (HomeBuildingManager* manager = HomeBuildingManager::Instance()) {
        if (CityController* city = manager->CurrentCity(); city && city->LabelsManager()) {
            city->LabelsManager()->DoShow();
        }
    }
    UpdateBrickCount(Database::Brick(), false);
    UpdateCity();
    UpdateCompletedPercent();
}

void UIHomeBuilding::Hide() {
    // Input stays blocked until the hide animation completes, where the matching Unlock is.
    if (auto* blocker = UI::BlockUI::Instance()) {
        blocker->Block();
    }
    if (HomeBuildingManager* manager = HomeBuildingManager::Instance()) {
        if (CityController* city = manager->CurrentCity(); city && city->LabelsManager()) {
            city->LabelsManager()->DoHide();
        }
    }
    Engine::Ref<UIHomeBuilding> self(this);
    uiHideEffect.DoHide().OnComplete([self] {
        // The unlock and the home transition come before the test of `self`, so they happen even
        // if the screen is gone by then.
        if (auto* blocker = UI::BlockUI::Instance()) {
            blocker->Unlock();
        }
        HomeTransitionEffect::HomeUITransition::Show();
        if (self) {
            self->GetObject().SetActive(false);
        }
    });
    if (UIHome* home = UIHome::Instance()) {
        home->UpdateBuildAlert();
    }
}

void UIHomeBuilding::Close() {
    if (HomeBuildingManager* manager = HomeBuildingManager::Instance()) {
        manager->SaveData();
    }
    Hide();
}

void UIHomeBuilding::UpdateBrickCount(int brick, bool disableBuild) {
    // A count of 30 with `disableBuild` false shows the build button, unless all cities are
    // complete. Otherwise the continue button takes its place; the two are never both switched on
    // here.
    const bool canBuild = brick > 0 && !disableBuild && !HomeBuildingManager::isAllCitiesCompleted;
    if (holdClickBtn) {
        holdClickBtn->GetObject().SetActive(canBuild);
    }
    if (btnContinue) {
        btnContinue->SetActive(!canBuild);
    }
    if (lblBrick) {
        lblBrick->SetText(UILevelDisplay::Format(brick));
    }
}

void UIHomeBuilding::UpdateCity() {
    if (lblCityName) {
        HomeBuildingManager* manager = HomeBuildingManager::Instance();
        lblCityName->SetText(manager ? manager->GetCurrentCityName() : std::string());
    }
}

// A browsed city is not the manager's current one, so its name is taken from the city passed in
// and put in upper case here.
void UIHomeBuilding::UpdateCity(const CityController& city) {
    if (lblCityName) {
        std::string name = city.cityName;
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
        lblCityName->SetText(name);
    }
}

void UIHomeBuilding::UpdateCompletedPercent() {
    const int percent = HomeBuildingManager::currentCityCompletedPercent;
    if (completedSlider) {
        // The percentage is a whole number: 45 sets the slider to 0.45 and the label to "45%".
        completedSlider->SetValue(static_cast<float>(percent) / 100);
    }
    if (lblCompletedPercent) {
        lblCompletedPercent->SetText(std::to_string(percent) + "%");
    }
    if (completeBar) {
        completeBar->SetActive(!HomeBuildingManager::isAllCitiesCompleted);
    }
    // The toast comes with each update while everything is built, including each time the screen
    // is shown.
    if (HomeBuildingManager::isAllCitiesCompleted) {
        Brackwell::Runtime::Service<IToast>::Impl().DisplayMessage(ALL_BUILT_TOAST);
    }
}

void UIHomeBuilding::DoBrickEffect(Engine::Transform& target, std::function<void()> onCompleteEffect) {
    if (brickEffectManager) {
        brickEffectManager->PlayBrickEffect(target, std::move(onCompleteEffect));
    }
}

void UIHomeBuilding::ProcessUseBrickFillBuilding(int useBrick) {
    HomeBuildingManager* manager = HomeBuildingManager::Instance();
    // This reads the saved count, which does not fall while bricks are spent in memory. The
    // manager checks its own count in ProcessFillBuilding.
    if (Database::Brick() <= 0 || !manager) {
        return;
    }
    bool cityCompleted = false;
    manager->ProcessFillBuilding(useBrick, cityCompleted);
    if (!cityCompleted || !holdClickBtn) {
        return;
    }
    // Completing a city ends the hold, so a finger kept down does not go on spending in the next
    // city. The button is off for REBUILD_DELAY_SECONDS and then comes back.
    holdClickBtn->CancelHold();
    holdClickBtn->GetObject().SetActive(false);
    Engine::Ref<HoldClickableButton> button = holdClickBtn;
    Engine::Sequence later;
    later.AppendInterval(REBUILD_DELAY_SECONDS);
    later.AppendCallback([button] {
        if (button) {
            button->GetObject().SetActive(true);
        }
    });
    // Ties the delay to this screen, while the captured reference covers the button itself.
    later.SetLink(*this);
}

void UIHomeBuilding::EnableBuilding() {
    for (const auto* piece : {&btnGrid, &lblBrickObject, &progress}) {
        if (*piece) {
            (*piece)->SetActive(true);
        }
    }
}

void UIHomeBuilding::DisableBuilding() {
    // The same three pieces as in EnableBuilding; a piece added to one list belongs in the other,
    // or it would not be switched both ways.
    for (const auto* piece : {&btnGrid, &lblBrickObject, &progress}) {
        if (*piece) {
            (*piece)->SetActive(false);
        }
    }
}

void HomeBuildingCloseButton::OnPointerClick(const Engine::UI::PointerData& /*pointer*/) {
    // Saving before the hide puts the bricks spent on this screen into the record before Hide
    // updates the home screen's alert.
    if (HomeBuildingManager* manager = HomeBuildingManager::Instance()) {
        manager->SaveData();
    }
    if (UIHomeBuilding* screen = UIHomeBuilding::Instance()) {
        screen->Hide();
    }
}

void UIHomeBackground::OnCreate() {
    if (auto* image = GetObject().GetComponent<Engine::UI::Image>()) {
        // The background picture is shown only while the home building feature is off in the
        // configuration.
        image->SetEnabled(!HomeBuildingManager::HomeBuildingCfg().homeBuilding);
    }
}

}  // namespace Tavimo::Runtime
