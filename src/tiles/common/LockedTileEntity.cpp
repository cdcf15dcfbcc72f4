/*
 * Takes a locked cell to its open state. UnlockEffect raises `unlocking` at once, plays the shake,
 * the burst and the fades, and switches the look through ShowLocked. `open` is set last, after a
 * further delay, so the tile refuses stacks during the whole opening.
 */
#include "tiles/common/LockedTileEntity.h"

#include "board/effects/BoardPools.h"
#include "engine/scene/Object.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/world/ParticleSystem.h"
#include "framework/effects/RandomTimeEffect.h"
#include "tiles/common/UnlockBurst.h"

namespace Tavimo::Runtime {

void LockedTileEntity::ShowLocked(bool locked) {
    Set(locked ? Lock : NormalState());
    if (lockObject) {
        lockObject->SetActive(locked);
    }
    if (text) {
        text->GetObject().SetActive(locked);
    }
}

Engine::Tween LockedTileEntity::UnlockEffect() {
    unlocking = true;
    Engine::Ref<UnlockTileEffect> burst(UnlockBurst::Take(*this));
    if (vibrateEffect) {
        // Finishes a tween still running on the lock, so that the opening shake starts from its
        // end state.
        Engine::Tweens::Complete(vibrateEffect->GetTransform());
    }
    Engine::Sequence sequence;
    sequence.SetLink(*this);
    if (vibrateEffect) {
        sequence.Append(vibrateEffect->GetTween());
    }
    sequence.AppendInterval(SHAKE_PAUSE);
    sequence.AppendCallback([this, burst] {
        UnlockBurst::Play(burst.Get());
        unlockSfx.Play();
    });
    if (text) {
        sequence.Join(Engine::Tweens::Fade(text->ColorProperty(), 0, FADE_SECONDS));
    }
    if (lockIcon) {
        sequence.Join(Engine::Tweens::Fade(lockIcon->ColorProperty(), 0, FADE_SECONDS));
        sequence.Join(Engine::Tweens::Scale(lockIcon->GetTransform(), 1.2f, FADE_SECONDS));
    }
    sequence.AppendCallback([this, burst] {
        ShowLocked(false);
        // This delay is not part of the returned sequence. When that sequence ends the tile
        // already looks plain but is still closed; it opens 0.5 seconds later in unscaled time,
        // and only then is the burst given up for release.
        Engine::Tweens::Delay(OPEN_DELAY).SetUpdate(true).SetLink(*this).OnComplete([this, burst] {
            open = true;
            unlocking = false;
            UnlockBurst::ReleaseLater(burst.Get(), EFFECT_SECONDS);
        });
    });
    return sequence;
}

}  // namespace Tavimo::Runtime
