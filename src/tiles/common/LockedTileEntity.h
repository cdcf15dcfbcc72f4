#pragma once

#include "board/tiles/TileEntity.h"
#include "engine/audio/Audio.h"
#include "engine/records/Json.h"
#include "engine/ui/Graphic.h"
#include "framework/effects/RandomTimeEffect.h"

namespace Tavimo::Runtime {

/// An empty cell that starts locked and opens by progress elsewhere on the board (the colour and point tiles). Locked
/// it takes no stack and shows the `Lock` look with a lock icon and a number; opening shakes the lock, bursts, fades
/// the icon and then frees the tile.
class LockedTileEntity : public TileEntity, public ILockableTile {
public:
    static constexpr float SHAKE_PAUSE = 0.4f;
    static constexpr float FADE_SECONDS = 0.4f;
    static constexpr float OPEN_DELAY = 0.5f;
    static constexpr float EFFECT_SECONDS = 2.0f;

    bool Available() const override { return TileEntity::Available() && open; }
    bool IsOpen() const override { return open; }
    bool IsUnlocking() const override { return unlocking; }
    /// The look of the tile while locked.
    const TileState& LockState() const { return Lock; }

    /// Plays the opening; the tile takes stacks once it has played. Marks the tile unlocking at once.
    Engine::Tween UnlockEffect();

protected:
    /// Locked: the lock and its number show over the `Lock` look. Open: the plain look, nothing over it.
    void ShowLocked(bool locked);
    void SetOpen(bool value) { open = value; }
    bool Unlocking() const { return unlocking; }

    TileState Lock;
    Engine::Ref<Engine::UI::Label> text;
    Engine::Ref<Engine::UI::Graphic> lockIcon;
    Engine::Ref<UI::VibrateEffect> vibrateEffect;
    Engine::Ref<Engine::Object> lockObject;
    Engine::Audio unlockSfx;

private:
    bool open = false;
    bool unlocking = false;

    DESCRIBE(LockedTileEntity, (TileEntity), (Lock, text, lockIcon, vibrateEffect, lockObject, unlockSfx))
};

}  // namespace Tavimo::Runtime
