/*
 * Borrows an unlock effect from the shared pool, plays it and gives it back after a delay. Callers
 * take, play and then release, and the last two accept the null that a scene without a pool
 * yields.
 */
#include "tiles/common/UnlockBurst.h"

#include "board/effects/BoardPools.h"
#include "board/tiles/TileEntity.h"
#include "engine/scene/Object.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/world/ParticleSystem.h"

namespace Tavimo::Runtime::UnlockBurst {

UnlockTileEffect* Take(TileEntity& tile) {
    auto* pool = UnlockTilePool::Instance();
    UnlockTileEffect* effect = pool ? pool->Get(&tile.GetTransform()) : nullptr;
    if (effect) {
        effect->GetTransform().SetLocalPosition(Engine::Vector3(0));
        effect->GetTransform().SetLocalRotation(Engine::FromEuler({-90, 0, 0}));
    }
    return effect;
}

void Play(UnlockTileEffect* effect) {
    if (effect && effect->Effect()) {
        effect->Effect()->Play();
    }
}

void ReleaseLater(UnlockTileEffect* effect, float seconds) {
    if (!effect) {
        return;
    }
    // The callback holds a reference instead of the bare pointer and looks the pool up again,
    // since either may be gone by the time the delay ends.
    Engine::Ref<UnlockTileEffect> held(effect);
    Engine::Tweens::Delay(seconds).SetUpdate(true).OnComplete([held] {
        if (auto* pool = UnlockTilePool::Instance(); pool && held) {
            pool->Release(*held);
        }
    });
}

}  // namespace Tavimo::Runtime::UnlockBurst
