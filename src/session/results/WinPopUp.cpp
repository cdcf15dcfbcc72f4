/*
 * Prepares the win popup and leads from it to the next level in the same scene. `Initialize`
 * rebuilds the goal views and picks the matching layout. The next-level button first goes through
 * the end-of-game ad, then through the optional action chain, and ends in `DoNextLevel`, which
 * swaps the level behind the curtain. `WinCoinReward` enters the same path at `NextLevel`, without
 * that ad step.
 */
#include "session/results/WinPopUp.h"

#include "board/level/LevelManager.h"
#include "board/view/RequirementVisuals.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "home/buildings/HomeBuildingManager.h"
#include "net/config/GameConfigs.h"
#include "net/config/VeltraConfig.h"
#include "net/data/Database.h"
#include "rewards/coins/ICoinManager.h"
#include "session/loading/Loading.h"
#include "shop/ads/AdsManager.h"

#include <fmt/format.h>

namespace Tavimo::Runtime::UI {

using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

namespace {

constexpr float NEXT_LEVEL_FILL_SECONDS = 0.4f;
// Together with the fill, this puts 0.4 + 0.15 = 0.55 seconds between the closed curtain and the
// level load.
constexpr float NEXT_LEVEL_PAUSE_SECONDS = 0.15f;

}  // namespace

void ClearRequirementVisuals(std::vector<IRequirementVisualElement*>& views) {
    for (IRequirementVisualElement* view : views) {
        // Inactive at once, so the layout rebuilt in this frame leaves it out.
        Engine::Object& object = view->ViewTransform().GetObject();
        object.SetActive(false);
        Engine::Scene::Destroy(object);
    }
    // The pointers are not owning and their objects were just handed over for destruction, so none
    // may stay in the list.
    views.clear();
}

bool WinPopUp::ShowsBricks() {
    // Bricks need both the building feature switched on and a city left to complete.
    return VeltraConfig::Instance<HomeBuildingConfig>()->homeBuilding && !HomeBuildingManager::isAllCitiesCompleted;
}

void WinPopUp::OnEnable() {
    if (brickRewardObj) {
        brickRewardObj->SetActive(ShowsBricks());
    }
    if (lblBrickWinReward) {
        lblBrickWinReward->SetText(fmt::format("+{}", VeltraConfig::Instance<HomeBuildingConfig>()->brickWinReward));
    }
}

void WinPopUp::Initialize() {
    ClearRequirementVisuals(winRequirementVisuals);
    if (resultTransform) {
        if (auto* creator = RequirementVisualCreator::Instance()) {
            winRequirementVisuals = creator->CreateRequirementVisuals(
                *resultTransform, [](const IRequirementListener& listener) { return listener.WinRequirementKey(); });
        }
    }
    // Exactly one of the two layouts is active: without a creator or a result group the list stays
    // empty and the standalone one shows.
    const bool hasGoals = !winRequirementVisuals.empty();
    if (hexStandalone) {
        hexStandalone->SetActive(!hasGoals);
    }
    if (hexWithRequirements) {
        hexWithRequirements->SetActive(hasGoals);
    }
    // The rebuild comes last, once the views exist and the unused layout is inactive, so that it
    // measures the final content.
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform())) {
        Engine::UI::RebuildNow(*rect);
    }
}

void ButtonNextLevel::OnClick() {
    // One tap leads on once: the curtain is already closing.
    if (clicked) {
        return;
    }
    clicked = true;
    Engine::Ref<ButtonNextLevel> self(this);
    const auto then = [self] {
        if (!self) {
            return;
        }
        Brackwell::Runtime::Service<ICoinManager>::Impl().OnCoinChange();
        NextLevel(self->popUp.Get(), self->invoker);
        // Released again after use, so the button works if the same popup object is shown for a
        // later win.
        self->clicked = false;
    };
    // The same callback serves both outcomes, so the player moves on in either case.
    AdsManager::ShowAdsEndgame("Win_NextLevel", then, then);
}

void ButtonNextLevel::NextLevel(Engine::Object* popupGo, std::shared_ptr<IActionInvoker> invoker) {
    // The chain may run its callback much later, so it gets a tracked reference, and `DoNextLevel`
    // accepts a null popup.
    Engine::Ref<Engine::Object> popup(popupGo);
    if (!invoker) {
        DoNextLevel(popupGo);
        return;
    }
    invoker->Invoke([popup] { DoNextLevel(popup.Get()); });
}

void ButtonNextLevel::DoNextLevel(Engine::Object* popupGo) {
    Engine::Sequence sequence;
    Loading* loading = Loading::Instance();
    // Without a curtain the sequence still waits out the pause and loads the level, just
    // uncovered.
    if (loading) {
        sequence.Append(loading->Close());
        sequence.Append(loading->FakeProgress(1, NEXT_LEVEL_FILL_SECONDS, Engine::Ease::InQuad));
    }
    sequence.AppendInterval(NEXT_LEVEL_PAUSE_SECONDS);
    Engine::Ref<Engine::Object> popup(popupGo);
    sequence.AppendCallback([popup] {
        if (popup) {
            // `Complete` ends the hide animation at once, so the popup is away before the level is
            // loaded and the curtain opens.
            Brackwell::Runtime::PopUp::Hide(*popup).Complete();
        }
        if (LevelManager* manager = LevelManager::Instance()) {
            // The level number is read when the callback runs, not when the button is tapped.
            manager->LoadLevel(Database::Level());
        }
    });
    if (loading) {
        sequence.Append(loading->Open());
    }
}

}  // namespace Tavimo::Runtime::UI
