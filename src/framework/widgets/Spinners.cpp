/*
 * Drives two waiting animations in different ways. The icon loops a tween sequence that is killed
 * by its transform, while the hand runs a routine that awaits one tween per tick and keeps its
 * angle in a field.
 */
#include "framework/widgets/Spinners.h"

#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Tavimo::Runtime::UI {

Engine::Sequence LoadingIcon::DoLoading() {
    Engine::Transform& transform = GetTransform();
    transform.SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    Engine::Ref<Engine::Transform> icon(transform);
    Engine::Sequence step;
    step.AppendInterval(duration);
    step.AppendCallback([icon] {
        if (icon) {
            const Engine::Vector3 angles = icon->LocalEulerAngles();
            // Adds to the angle the icon shows now, so eight steps of -45 make a full turn.
            icon->SetLocalEulerAngles({angles.x, angles.y, angles.z + STEP_DEGREES});
        }
    });
    // The transform is the target that DoKill looks for, so both must name the same object.
    step.SetLoops(-1, Engine::LoopType::Incremental).SetUpdate(true).SetTarget(transform);
    return step;
}

void LoadingIcon::DoKill() {
    Engine::Tweens::Kill(GetTransform());
}

void ClockHand::OnEnable() {
    StartRoutine(Tick());
}

Engine::Routine ClockHand::Tick() {
    // Checked between ticks only: a tick under way is awaited before the loop can end.
    while (ActiveAndEnabled() && clockHand) {
        // The reset comes before the step, so 360 is still a target and the one after it is 90.
        if (angle >= 360) {
            angle = 0;
        }
        angle += STEP_DEGREES;
        Engine::Ref<Engine::UI::RectTransform> hand = clockHand;
        // Turns forwards from wherever the hand shows, past 360 when the step reaches it.
        co_await Engine::Tweens::To([hand] { return hand ? hand->LocalEulerAngles().z : 0.0f; },
                                    [hand](float z) {
                                        if (hand) {
                                            hand->SetLocalEulerAngles({0, 0, z});
                                        }
                                    },
                                    static_cast<float>(angle), STEP_SECONDS)
            .SetEase(Engine::Ease::OutBack)
            .SetTarget(*clockHand);
    }
}

}  // namespace Tavimo::Runtime::UI
