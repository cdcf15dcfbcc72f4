#include "tiles/common/CoverTileEntity.h"

#include "engine/scene/Object.h"
#include "engine/templates/Template.h"
#include "tiles/common/TileEffects.h"

namespace Tavimo::Runtime {

Engine::Tween CoverTileEntity::Impact(HexColor) {
    if (layers <= 0) {
        return Engine::Sequence();
    }
    const Engine::Vector3 at = StrikePoint();
    --layers;
    BreakLayer(layers);
    TileEffects::Burst(vfxPrefab, at, delayDestroy);
    if (rules.signalEachLayer || layers == 0) {
        SendGoalSignal();
    }
    if (layers == 0) {
        TileEffects::QueueCheck(*this);
    }
    impactSfx.Play();
    return Engine::Sequence();
}

Engine::Tween CoverTileEntity::RemoveAllStack() {
    if (!Covered()) {
        return TileEntity::RemoveAllStack();
    }
    Engine::Sequence sequence;
    sequence.SetLink(*this);
    sequence.AppendCallback([this] { Impact(HexColor::NONE); });
    return sequence;
}

Engine::Tween CoverTileEntity::StrikeAllThenRemove() {
    Engine::Sequence sequence;
    sequence.SetLink(*this);
    for (int i = 0; i < layers; ++i) {
        sequence.AppendCallback([this] { Impact(HexColor::NONE); });
        sequence.AppendInterval(destroySequenceInterval);
    }
    // The stack is taken when the strikes are over, not now: it stays on screen under its cover until then.
    sequence.AppendCallback([this] { TileEntity::RemoveAllStack(); });
    return sequence;
}

}  // namespace Tavimo::Runtime
