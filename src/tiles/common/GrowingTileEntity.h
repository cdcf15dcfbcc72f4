#pragma once

#include "board/tiles/TileEntity.h"
#include "engine/scene/Transform.h"

#include <string>
#include <typeindex>

namespace Tavimo::Runtime {

/// A patch of soil where something grows a stage on each clear beside it (the mushroom, the moragora); what grows
/// flies to the kind's goal counter when it is ready. This class holds what both do with their growth burst and the
/// rise of a ripe model.
class GrowingTileEntity : public TileEntity {
public:
    static constexpr float GROW_EFFECT_SECONDS = 2.0f;
    static constexpr float RISE_HEIGHT = 1.0f;
    static constexpr float RISE_SECONDS = 0.5f;
    static constexpr float UNTURN_SECONDS = 0.4f;
    static constexpr float FLY_SCALE = 0.35f;
    static constexpr float FLY_SCALE_SECONDS = 0.3f;

protected:
    /// Plays the growth burst for two seconds of unscaled time, made on first use.
    void PlayGrowEffect();
    /// The model rises out of the soil, turning upright.
    static Engine::Sequence Rise(Engine::Transform& model);
    /// After a harvest: a level with a counter for the goal flies the model there; one without lets it fade away.
    static void LeaveHarvested(Engine::Object& model, std::type_index goal);

    std::string growVfxPrefab;

private:
    Engine::Ref<Engine::Object> growVfx;

    DESCRIBE(GrowingTileEntity, (TileEntity), (growVfxPrefab))
};

/// The flight of a harvested model to its counter: it hovers `hover` seconds, leaves the tile and flies along the
/// curved path while it shrinks. With `destroy` it is gone when it lands.
Engine::Sequence FlyGrown(Engine::Transform& model, float hover, Engine::Vector3 target, bool destroy);

}  // namespace Tavimo::Runtime
