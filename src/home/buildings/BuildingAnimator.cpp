/*
 * Moves a picture's fill towards a target rate. SetFillRate sets the target, OnUpdate brings the
 * shown fill closer frame by frame, and Show is the one place that stores and draws it. A climb
 * that ends at the top makes the handler switch on the building's effects.
 */
#include "home/buildings/BuildingAnimator.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "home/buildings/BuildingController.h"

#include <algorithm>

namespace Tavimo::Runtime {

void BuildingAnimator::SetFillRate(float rate) {
    fill_rate = std::clamp(rate, 0.0f, 1.0f);
    if (!transition) {
        Show(fill_rate);
    }
}

void BuildingAnimator::Restart() {
    Show(0);
}

void BuildingAnimator::OnEnable() {
    Show(shown);
}

void BuildingAnimator::OnUpdate() {
    // The exact comparison works because min and max below land on the target itself.
    if (!transition || shown == fill_rate) {
        return;
    }
    // At speed 1 a frame of 0.03 s adds 0.03 / 0.6 = 0.05 of the height.
    const float step = Engine::Time::Delta() * speed / BUILD_UP_SECONDS;
    const bool rising = fill_rate > shown;
    Show(rising ? std::min(fill_rate, shown + step) : std::max(fill_rate, shown - step));
    // The next frame returns early, so each climb reports once.
    if (rising && shown >= 1) {
        if (auto* handler = GetObject().GetComponent<BuildingAnimationEventHandler>()) {
            handler->ShowBuildingVfxEffect();
        }
    }
}

void BuildingAnimator::Show(float fill) {
    shown = fill;
    if (fillImage) {
        fillImage->SetFillAmount(fill);
    }
}

void BuildingAnimationEventHandler::OnCreate() {
    animator = Engine::Ref<BuildingAnimator>(GetObject().GetComponent<BuildingAnimator>());
    for (Engine::Object* above = GetObject().Parent(); above && !buildingController; above = above->Parent()) {
        buildingController = Engine::Ref<BuildingController>(above->GetComponent<BuildingController>());
    }
}

void BuildingAnimationEventHandler::ShowBuildingVfxEffect() {
    if (buildingController) {
        buildingController->SetVFXActive(true);
    }
}

}  // namespace Tavimo::Runtime
