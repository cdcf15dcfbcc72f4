/*
 * Plays the opening animation of an info popup. Each enabling first resets the parts and arrows,
 * then builds a new sequence from infoParts in their stored order and plays it.
 */
#include "social/leaderboard/InfoPopUpTemplate.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"

namespace Tavimo::Runtime::Leaderboard {

void InfoPopUpTemplate::OnEnable() {
    // Must precede the animation: parts shown by an earlier opening are still active and at full
    // scale.
    Hide();
    ShowInfos().SetLink(*this).Play();
}

void InfoPopUpTemplate::Hide() {
    for (const InfoPart& info : infoParts) {
        if (info.arrow) {
            info.arrow->SetLocalScale(Engine::Vector3(startScale));
            info.arrow->GetObject().SetActive(false);
        }
        if (info.part) {
            info.part->SetLocalScale(Engine::Vector3(startScale));
            info.part->GetObject().SetActive(false);
        }
    }
}

Engine::Sequence InfoPopUpTemplate::ShowInfos() {
    Engine::Sequence sequence;
    sequence.AppendInterval(delaySec);
    for (const InfoPart& info : infoParts) {
        if (info.arrow) {
            Engine::Ref<Engine::Transform> arrow = info.arrow;
            // Runs later than the building of the sequence, so it tests its own copy of the
            // reference again.
            sequence.AppendCallback([arrow] {
                if (arrow) {
                    arrow->GetObject().SetActive(true);
                }
            });
            sequence.Append(Engine::Tweens::Scale(*arrow, 1, arrowShowDuration).SetEase(Engine::Ease::OutBack));
        }
        if (!info.part) {
            continue;
        }
        Engine::Ref<Engine::Transform> part = info.part;
        Engine::Sequence shown;
        // With the default times an arrow pops from 0.3 to 0.5 s; its part waits 0.8 * 0.2 = 0.16
        // s, so it starts at 0.46 s and ends at 0.66 s.
        shown.AppendInterval(0.8f * arrowShowDuration);
        shown.AppendCallback([part] {
            if (part) {
                part->GetObject().SetActive(true);
            }
        });
        shown.Append(Engine::Tweens::Scale(*part, 1, infoShowDuration).SetEase(Engine::Ease::OutBack));
        // Starts with the step appended last: the arrow's pop, or the step before a part without one.
        sequence.Join(shown);
    }
    return sequence;
}

}  // namespace Tavimo::Runtime::Leaderboard
