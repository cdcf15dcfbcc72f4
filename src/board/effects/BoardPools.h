#pragma once

#include "board/pieces/HexEntity.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "framework/pools/PoolManagerInGame.h"
#include "framework/singletons/SerializedMonoBehaviourSingleton.h"

#include <deque>
#include <map>
#include <string>

namespace Engine::World {
class ParticleSystem;
}

/// The level's pools: pieces, which also turn to match the board, the impact effects of clears by the height of the
/// cleared stack, and the unlock effect of opening tiles. Nothing is prewarmed and nothing is capped.
namespace Tavimo::Runtime {

/// Pieces come out facing the way the board faces, and go back snapped to a whole sixth of a turn.
class HexEntityPool : public PoolManagerInGame<HexEntity> {
public:
    using PoolManagerInGame<HexEntity>::Get;

    HexEntity* Get(HexEntity& prefab, Engine::Transform* parent) override;
    void Release(HexEntity& piece) override;

    /// The yaw a released piece snaps to: the nearest multiple of 60 below or above, a fraction of exactly one half
    /// going down.
    static float SnapYaw(float yaw);

    DESCRIBE(HexEntityPool, (), ())
};

DEFINE_ENUM(StackImpactType, Normal, Star, Explosion, Lighting)

/// The bursts of a clear, one queue per strength.
class StackImpactPool : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<StackImpactPool> {
public:
    static constexpr int STAR_FROM = 15;
    static constexpr int EXPLOSION_FROM = 21;
    static constexpr int LIGHTING_FROM = 27;

    /// By the number of pieces on the tile when its clear starts.
    static StackImpactType GetType(int stack);
    /// Null when the type has no template.
    Engine::World::ParticleSystem* Get(StackImpactType impactType);
    void Release(Engine::World::ParticleSystem& fx, StackImpactType impactType);
    size_t Waiting(StackImpactType impactType) const;

protected:
    void OnCreate() override;

private:
    std::map<StackImpactType, std::deque<Engine::Ref<Engine::World::ParticleSystem>>> pools;
    /// Effect templates by type, from the fields below; a type left empty has none.
    std::map<StackImpactType, std::string> fxMap;
    std::string normalFx;
    std::string starFx;
    std::string explosionFx;
    std::string lightingFx;

    DESCRIBE(StackImpactPool, (), (normalFx, starFx, explosionFx, lightingFx))
};

/// The burst of a tile that opens.
class UnlockTileEffect : public Engine::Component {
public:
    Engine::World::ParticleSystem* Effect() const { return effect.Get(); }

private:
    Engine::Ref<Engine::World::ParticleSystem> effect;

    DESCRIBE(UnlockTileEffect, (), (effect))
};

class UnlockTilePool : public PrefabPoolInGame<UnlockTileEffect> {
    DESCRIBE(UnlockTilePool, (PrefabPoolInGame<UnlockTileEffect>), ())
};

}  // namespace Tavimo::Runtime
