/*
 * Plays a short notice as one sequence: the background comes on, the text pops in, holds and pops
 * out, and the background goes off. `OnCreate` sets the same resting state that a finished
 * sequence leaves, so `Show` can start from either.
 */
#include "shop/ads/AdNotify.h"

#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"

namespace Tavimo::Runtime {

void AdNotify::OnCreate() {
    SerializedMonoBehaviourSingleton::OnCreate();
    if (text) {
        text->SetLocalScale({0, 0, 0});
    }
    if (background) {
        background->SetActive(false);
    }
}

void AdNotify::Notify() {
    if (auto* notice = Instance()) {
        notice->Show();
    }
}

void AdNotify::Show() {
    // Has to come before the new sequence takes the same target, so that only the earlier notice
    // is completed.
    Engine::Tweens::Complete(*this);
    Engine::Sequence sequence;
    sequence.SetTarget(*this);
    sequence.AppendCallback([this] {
        if (background) {
            background->SetActive(true);
        }
        if (text) {
            text->SetLocalPosition({0, 0, 0});
        }
    });
    // With a text the notice lasts 0.2 + 1 + 0.2 = 1.4 seconds.
    if (text) {
        sequence.Append(Engine::Tweens::Scale(*text, 1, POP_SECONDS).SetEase(Engine::Ease::OutBack));
        sequence.AppendInterval(HOLD_SECONDS);
        sequence.Append(Engine::Tweens::Scale(*text, 0, POP_SECONDS).SetEase(Engine::Ease::InBack));
    }
    sequence.AppendCallback([this] {
        if (background) {
            background->SetActive(false);
        }
    });
}

}  // namespace Tavimo::Runtime
