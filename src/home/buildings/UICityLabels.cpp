/*
 * Finds the brick label of each building at creation, then scales all of them in or out together.
 * Two parallel lists hold each label's transform and the object to switch; DoShow and DoHide go
 * through both in ScaleAll.
 */
#include "home/buildings/UICityLabels.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Canvas.h"
#include "home/buildings/BuildingController.h"
#include "home/buildings/RemainBrickLabel.h"

namespace Tavimo::Runtime {

void UICityLabels::OnCreate() {
    isShow = !defaultHide;
    for (BuildingController* building : GetObject().GetComponentsInChildren<BuildingController>(true)) {
        auto* label = building->GetObject().GetComponentInChildren<RemainBrickLabel>(true);
        if (!label) {
            continue;
        }
        // The label's own canvas, between it and its building; without one the label itself is switched.
        Engine::Object* holder = &label->GetObject();
        // The climb starts at the label itself and stops at the building, so a canvas further up,
        // shared with other things, is never switched.
        for (Engine::Object* above = holder; above && above != &building->GetObject(); above = above->Parent()) {
            if (above->GetComponent<Engine::UI::Canvas>()) {
                holder = above;
                break;
            }
        }
        // Both lists grow together, and buildings without a label are in neither, so one index
        // serves both.
        buildingLabels.emplace_back(&label->GetTransform());
        labelsCanvas.emplace_back(holder);
        if (defaultHide) {
            holder->SetActive(false);
        }
    }
}

Engine::Sequence UICityLabels::DoShow() {
    return ScaleAll(true);
}

Engine::Sequence UICityLabels::DoHide() {
    return ScaleAll(false);
}

Engine::Sequence UICityLabels::ScaleAll(bool shown) {
    Engine::Sequence all;
    for (size_t i = 0; i < buildingLabels.size(); ++i) {
        Engine::Ref<Engine::Object> holder = labelsCanvas[i];
        Engine::Transform* label = buildingLabels[i].Get();
        if (!label) {
            continue;
        }
        // The callback may run after the loop and the object are gone, so it captures a reference
        // by value and tests it.
        const auto setShown = [holder, shown] {
            if (holder) {
                holder->SetActive(shown);
            }
        };
        // A label's canvas is on while it grows and while it shrinks.
        Engine::Sequence one;
        if (shown) {
            one.AppendCallback(setShown);
        }
        one.Append(Engine::Tweens::Scale(*label, shown ? 1.0f : HIDDEN_SCALE, SHOW_SECONDS)
                       .SetEase(shown ? Engine::Ease::OutBack : Engine::Ease::InBack));
        if (!shown) {
            one.AppendCallback(setShown);
        }
        // Joining, rather than appending, lets the labels run side by side instead of one after
        // another.
        all.Join(one);
    }
    return all;
}

}  // namespace Tavimo::Runtime
