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
        for (Engine::Object* above = holder; above && above != &building->GetObject(); above = above->Parent()) {
            if (above->GetComponent<Engine::UI::Canvas>()) {
                holder = above;
                break;
            }
        }
        buildingLabels.emplace_back(&label->GetTransform());
        labelsCanvas.emplace_back(holder);
        if (defaultHide) {
            holder->SetActive(false);
        }
    }
}

Engine::Sequence UICityLabels::DoShow() {
    Engine::Sequence all;
    for (size_t i = 0; i < buildingLabels.size(); ++i) {
        Engine::Ref<Engine::Object> holder = labelsCanvas[i];
        Engine::Transform* label = buildingLabels[i].Get();
        if (!label) {
            continue;
        }
        Engine::Sequence one;
        one.AppendCallback([holder] {
            if (holder) {
                holder->SetActive(true);
            }
        });
        one.Append(Engine::Tweens::Scale(*label, 1, SHOW_SECONDS).SetEase(Engine::Ease::OutBack));
        all.Join(one);
    }
    return all;
}

Engine::Sequence UICityLabels::DoHide() {
    Engine::Sequence all;
    for (size_t i = 0; i < buildingLabels.size(); ++i) {
        Engine::Ref<Engine::Object> holder = labelsCanvas[i];
        Engine::Transform* label = buildingLabels[i].Get();
        if (!label) {
            continue;
        }
        Engine::Sequence one;
        one.Append(Engine::Tweens::Scale(*label, HIDDEN_SCALE, SHOW_SECONDS).SetEase(Engine::Ease::InBack));
        one.AppendCallback([holder] {
            if (holder) {
                holder->SetActive(false);
            }
        });
        all.Join(one);
    }
    return all;
}

}  // namespace Tavimo::Runtime
