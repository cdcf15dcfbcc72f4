/*
 * Shows and hides the ad break notice through sequences that the caller waits on. Each does its
 * work in a callback, so nothing changes until the returned sequence plays. `Show` blocks the
 * level's input and `Hide` releases it, so each `Show` needs its `Hide`.
 */
#include "shop/ads/AdsBreakPopup.h"

#include "engine/scene/Object.h"
#include "engine/signals/Signals.h"
#include "engine/tweens/Tweens.h"
#include "framework/widgets/InputBlockers.h"

namespace Tavimo::Runtime {

void AdsBreakPopup::HideImmediate() {
    // Running tweens go first; otherwise they would go on writing the scales set to zero below.
    Engine::Tweens::Kill(*this);
    if (icon) {
        icon->SetLocalPosition({0, 0, 0});
        icon->SetLocalScale({0, 0, 0});
    }
    if (text) {
        text->SetLocalScale({0, 0, 0});
    }
    if (background) {
        background->SetActive(false);
    }
}

Engine::Sequence AdsBreakPopup::Show() {
    Engine::Sequence sequence;
    sequence.SetTarget(*this);
    sequence.AppendCallback([this] {
        Engine::Signals::Broadcast(breakSignal, this);
        if (auto* blocker = UI::BlockUIInGame::Instance()) {
            blocker->Block(true);
        }
        if (background) {
            background->SetActive(true);
        }
        // The pop plays on its own, so that the notice's second runs from its start.
        if (icon) {
            Engine::Tweens::Scale(*icon, 1, POP_SECONDS).SetEase(Engine::Ease::OutBack).SetTarget(*this);
        }
        if (text) {
            Engine::Tweens::Scale(*text, 1, POP_SECONDS).SetEase(Engine::Ease::OutBack).SetTarget(*this);
        }
    });
    // The pop takes 0.25 of this second, which leaves the notice at full size for 0.75.
    sequence.AppendInterval(SHOW_HOLD_SECONDS);
    return sequence;
}

Engine::Sequence AdsBreakPopup::Hide() {
    Engine::Sequence sequence;
    sequence.SetTarget(*this);
    sequence.AppendCallback([this] {
        if (auto* blocker = UI::BlockUIInGame::Instance()) {
            blocker->Unlock();
        }
        // Played apart from the returned sequence, which is complete once this callback has run.
        // Whoever waits on `Hide` therefore continues while the notice is still shrinking, for
        // 0.25 seconds more.
        Engine::Sequence out;
        out.SetTarget(*this);
        if (icon) {
            out.Append(Engine::Tweens::Scale(*icon, 0, POP_SECONDS).SetEase(Engine::Ease::InBack));
        }
        if (text) {
            out.Join(Engine::Tweens::Scale(*text, 0, POP_SECONDS).SetEase(Engine::Ease::InBack));
        }
        out.AppendCallback([this] {
            if (background) {
                background->SetActive(false);
            }
        });
    });
    return sequence;
}

}  // namespace Tavimo::Runtime
