/*
 * Shows one building in its different states: under construction, finished, rising or hidden. Init
 * must come first, because the fill and the remaining count depend on the cost it reads. The
 * public methods set the object, effects and remaining-brick panel, and leave the model to
 * SetMeshFill, which uses the animator if there is one and the bare image otherwise.
 */
#include "home/buildings/BuildingController.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/world/ParticleSystem.h"
#include "home/buildings/BuildingAnimator.h"
#include "home/buildings/RemainBrickLabel.h"
#include "home/screen/UIHome.h"
#include "net/config/GameConfigs.h"

namespace Tavimo::Runtime {

using Engine::Ease;

void BuildingController::Init(int cityIdx, int buildingIdx) {
    cityIndex = cityIdx;
    buildingIndex = buildingIdx;
    buildingCost =
        Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig::Instance<HomeBuildingConfig>()->GetBuildingCost(
            cityIdx, buildingIdx);
}

float BuildingController::FillOf(int bricks) const {
    // 50 bricks of a cost of 200 give 0.25. A cost of 0 counts as finished, which also avoids
    // dividing by zero.
    return buildingCost > 0 ? static_cast<float>(bricks) / static_cast<float>(buildingCost) : 1.0f;
}

void BuildingController::ShowRemain(int bricks, float fill) {
    if (lblRemainBrick) {
        lblRemainBrick->SetText(UILevelDisplay::Format(buildingCost - bricks));
    }
    if (remainBrickPanel) {
        remainBrickPanel->UpdateLabelPosition(fill);
    }
}

void BuildingController::ShowCurrent(int currentBuildingBrick) {
    // Tested before SetActive below, so only a building that was hidden bounces. A model already
    // tweening is left alone, so bounces don't pile up.
    if (!GetObject().ActiveSelf() && buildingModel && !Engine::Tweens::IsTweening(buildingModel->GetTransform())) {
        Engine::Transform& model = buildingModel->GetTransform();
        Engine::Sequence bounce;
        bounce.Append(Engine::Tweens::Scale(model, BOUNCE_SCALE, BOUNCE_SECONDS).SetEase(Ease::OutQuad));
        bounce.Append(Engine::Tweens::Scale(model, 1, BOUNCE_SECONDS).SetEase(Ease::InQuad));
        bounce.SetTarget(model);
    }
    GetObject().SetActive(true);
    const float fill = FillOf(currentBuildingBrick);
    SetMeshFill(fill, false);
    SetVFXActive(false);
    if (remainBrickPanel) {
        remainBrickPanel->GetObject().SetActive(true);
    }
    ShowRemain(currentBuildingBrick, fill);
}

void BuildingController::ShowOther() {
    GetObject().SetActive(true);
    SetMeshFill(1, false);
    SetVFXActive(true);
    if (remainBrickPanel) {
        remainBrickPanel->GetObject().SetActive(false);
    }
}

void BuildingController::ShowAnimation(float speedScale) {
    GetObject().SetActive(true);
    if (BuildingAnimator* model = Animator()) {
        // Drops the shown part to the ground first; a model already at the top would have nothing
        // to climb.
        model->Restart();
        SetMeshFill(1, true);
        // Must follow SetMeshFill, which puts the speed back to 1. A scale of 2 makes the rise
        // take 0.3 s instead of 0.6 s.
        model->SetSpeed(speedScale);
    } else {
        SetMeshFill(1, false);
    }
    // The effects stay off during the rise; the animation handler turns them on when it reaches
    // the top.
    SetVFXActive(false);
    if (remainBrickPanel) {
        remainBrickPanel->GetObject().SetActive(false);
    }
}

void BuildingController::Hide() {
    SetMeshFill(0, false);
    GetObject().SetActive(false);
}

void BuildingController::AddBrickToBuilding(int currentBuildBrick, bool& isFull) {
    const float fill = FillOf(currentBuildBrick);
    SetMeshFill(fill, true);
    SetVFXActive(false);
    // At a cost of 200, 199 bricks leave 1 and keep the panel, while 200 leave 0 and hide it.
    isFull = buildingCost - currentBuildBrick <= 0;
    if (remainBrickPanel) {
        remainBrickPanel->GetObject().SetActive(!isFull);
    }
    if (lblRemainBrick) {
        lblRemainBrick->SetText(UILevelDisplay::Format(buildingCost - currentBuildBrick));
    }
    if (!isFull && remainBrickPanel) {
        remainBrickPanel->UpdateLabelPosition(fill);
    }
}

BuildingAnimator* BuildingController::Animator() {
    // Remembers that the search was made, so a model without an animator is not searched on each
    // call.
    if (!animatorLooked) {
        animatorLooked = true;
        if (buildingModel) {
            animator = Engine::Ref<BuildingAnimator>(buildingModel->GetComponentInChildren<BuildingAnimator>(true));
        }
    }
    return animator.Get();
}

void BuildingController::SetMeshFill(float fillRate, bool isTransition) {
    if (BuildingAnimator* model = Animator()) {
        // Clears the pace left by an earlier ShowAnimation.
        model->SetSpeed(1);
        // Must precede SetFillRate, which draws the new fill at once when no transition is set.
        model->SetTransition(isTransition);
        model->SetFillRate(fillRate);
        return;
    }
    if (!buildingModel) {
        return;
    }
    Engine::UI::Image* picture = buildingModel->GetComponent<Engine::UI::Image>();
    if (!picture) {
        picture = buildingModel->GetComponentInChildren<Engine::UI::Image>(true);
    }
    if (picture) {
        // Without an animator the fill jumps, whatever `isTransition` says.
        picture->SetFillAmount(meshHeight * fillRate);
    }
}

void BuildingController::SetVFXActive(bool active) {
    for (const auto& effect : vfxsList) {
        if (effect) {
            effect->GetObject().SetActive(active);
        }
    }
}

}  // namespace Tavimo::Runtime
