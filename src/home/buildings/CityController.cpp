/*
 * Slides a city in and out on its local x position, or switches it on and off at once. A slide
 * ends with x back at the resting value, so the next one starts from a known place.
 */
#include "home/buildings/CityController.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"
#include "home/buildings/UICityLabels.h"

namespace Tavimo::Runtime {

void CityController::SetX(float x) {
    Engine::Transform& transform = GetTransform();
    Engine::Vector3 position = transform.LocalPosition();
    position.x = x;
    transform.SetLocalPosition(position);
}

void CityController::Show() {
    SetX(CityObjectOriginalX);
    GetObject().SetActive(true);
    if (labelsManager) {
        labelsManager->DoShow();
    }
}

void CityController::Hide() {
    GetObject().SetActive(false);
}

void CityController::ShowHorizontal(bool moveLeft) {
    const float x = GetTransform().LocalPosition().x;
    // From x 0 with `moveLeft`, the city is put at -1536 before it is switched on, then tweens
    // back to 0.
    SetX(moveLeft ? x - SLIDE_DISTANCE : x + SLIDE_DISTANCE);
    GetObject().SetActive(true);
    Engine::Tweens::LocalMoveX(GetTransform(), CityObjectOriginalX, SLIDE_SECONDS).SetEase(Engine::Ease::OutBack);
}

void CityController::HideHorizontal(bool moveLeft) {
    const float by = moveLeft ? SLIDE_DISTANCE : -SLIDE_DISTANCE;
    Engine::Ref<CityController> self(this);
    Engine::Tweens::LocalMoveX(GetTransform(), by, SLIDE_SECONDS)
        .SetRelative()
        .SetEase(Engine::Ease::OutQuart)
        .OnComplete([self] {
            // The city is switched off at the end of the slide and put back at 0. Left at 1536,
            // its next slide in would start from 0 or 3072.
            if (self) {
                self->GetObject().SetActive(false);
                self->SetX(CityObjectOriginalX);
            }
        });
}

}  // namespace Tavimo::Runtime
