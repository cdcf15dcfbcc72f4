/*
 * Runs the home scene's own controls, from opening the home popup at scene start to handing a
 * press of play to the loading curtain. Other screens are looked up at the moment they are needed
 * and tested first, so a press for an absent one does nothing. The level label follows the
 * database while it is enabled and redraws from the stored level. Object references may be left
 * unset, and each is tested before use.
 */
#include "home/screen/UIHome.h"

#include "board/level/LevelManager.h"
#include "board/level/SavedLevelValidator.h"
#include "engine/scene/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "framework/widgets/NumberText.h"
#include "home/buildings/HomeBuildingManager.h"
#include "home/buildings/UIHomeBuilding.h"
#include "home/effects/HomeUITransition.h"
#include "home/settings/UIHomeSetting.h"
#include "net/config/GameConfigs.h"
#include "net/data/Database.h"
#include "platform/Log.h"
#include "rewards/hearts/HeartDisplay.h"
#include "rewards/hearts/IHeartSystem.h"
#include "session/loading/Loading.h"

namespace Tavimo::Runtime {

void UIHome::OnCreate() {
    SerializedMonoBehaviourSingleton::OnCreate();
    const bool building = HomeBuildingManager::HomeBuildingCfg().homeBuilding;
    for (const auto* piece : {&btnBuild, &leftBlurMask, &rightBlurMask}) {
        if (*piece) {
            (*piece)->SetActive(building);
        }
    }
    UpdateBuildAlert();
    if (testLevelInput) {
        testLevelInput->GetObject().SetActive(false);
    }
}

void UIHome::UpdateBuildAlert() {
    if (buildAlert) {
        // Both conditions count: 3 bricks with a city left show the badge, while 0 bricks or a
        // finished set of cities hides it.
        buildAlert->SetActive(Database::Brick() > 0 && !HomeBuildingManager::isAllCitiesCompleted);
    }
}

void UIHome::OnBuildClick() {
    ShowHomeBuilding();
}

void UIHome::ShowHomeBuilding() {
    HomeTransitionEffect::HomeUITransition::Hide([] {
        // Looked up when the transition runs this callback, not at the press, so the screen need
        // not exist before then.
        if (UIHomeBuilding* screen = UIHomeBuilding::Instance()) {
            screen->Show();
        }
    });
}

void UIHome::OnSettingsClick() {
    if (auto* settings = Brackwell::Runtime::PopUp::GetDefault<UIHomeSetting>(false)) {
        Brackwell::Runtime::PopUp::Show(settings->GetGameObject());
    }
}

void UIShopControl::ShowAsTab(bool tab) {
    for (Engine::Ref<Engine::Object>* part : {&closeButton, &backdrop}) {
        if (*part) {
            (*part)->SetActive(!tab);
        }
    }
}

bool Toggle::Active() const {
    // The state is read from the object itself, with no flag beside it. Without an `ActiveObject`
    // the switch always reads as off, so each tap asks for on.
    return ActiveObject && ActiveObject->ActiveSelf();
}

void Toggle::SetActive(bool value) {
    if (ActiveObject) {
        ActiveObject->SetActive(value);
    }
    if (InactiveObject) {
        InactiveObject->SetActive(!value);
    }
}

void Toggle::OnPointerClick(const Engine::UI::PointerData& /*pointer*/) {
    SetActive(!Active());
}

void UILevel::OnClick() {
    // A stored level in progress may be resumed without a life.
    if (!Brackwell::Runtime::Service<HeartSystem::IHeartSystem>::Impl().IsRemainHeart() &&
        !LevelCacheSupervisor::HasSave()) {
        HeartSystem::HeartInfoPopup::Open();
        return;
    }
    if (Loading* loading = Loading::Instance()) {
        // `LoadLevel` is static and uses nothing of this button, so the routine does not depend on
        // the button outliving the scene change.
        loading->LoadScene(LEVEL_SCENE, LoadLevel());
    }
}

Engine::Routine UILevel::LoadLevel() {
    co_await Engine::Until([] { return LevelManager::Instance() != nullptr; });
    co_await Engine::Seconds(LOAD_HOLD_SECONDS);
    // Fetched again because the manager found before the hold may have gone during it. The level
    // number is read only now too, so a change made meanwhile counts.
    if (LevelManager* manager = LevelManager::Instance()) {
        manager->LoadLevel(Database::Level());
    }
}

std::string UILevelDisplay::Format(int level) {
    return Brackwell::Runtime::GroupedNumber(level);
}

void UILevelDisplay::OnEnable() {
    Database::OnChanged.Subscribe(*this, [this](Database::Group group) {
        if (Database::Touches(group, Database::Group::Level)) {
            UpdateLevel();
        }
    });
    // Changes made while the label was disabled raised no call here, so the text is refreshed on
    // each enable.
    UpdateLevel();
}

void UILevelDisplay::OnDisable() {
    Database::OnChanged.Unsubscribe(*this);
}

void UILevelDisplay::UpdateLevel() {
    if (levelNumber) {
        levelNumber->SetText("LEVEL " + Format(Database::Level()));
    }
}

void UIManager::OnStart() {
    if (UIHome* home = Brackwell::Runtime::PopUp::GetDefault<UIHome>(false)) {
        Brackwell::Runtime::PopUp::Show(home->GetGameObject());
    }
}

}  // namespace Tavimo::Runtime
