#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Sequence.h"

namespace Engine::World {
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;
}  // namespace Engine::World

namespace Tavimo::Runtime {

class TileEntity;

/// One flying hexagon, from a cleared stack to the score bar or from a struck goal tile to its counter. Pooled.
class HexShapeEffect : public Engine::Component {
public:
    static constexpr float SHRINK_SCALE = 0.35f;
    static constexpr float SHRINK_SECONDS = 0.15f;
    static constexpr float LAND_SCALE = 0.25f;
    static constexpr float LAND_SECONDS = 0.14f;
    static constexpr float FLIGHT_SECONDS = 0.52f;
    static constexpr float BEND = 0.3f;

    /// At the stack slot `stackIndex` of `tile`, tinted `color`, at unit scale, its particles playing.
    void SetupShape(const TileEntity& tile, int stackIndex, Engine::Color color);
    /// The same with another picture, as goal counters give it.
    void SetupShape(const TileEntity& tile, int stackIndex, Engine::Color color, const std::string& sprite);
    /// Shrinks and flies along a curve to `target`.
    Engine::Sequence DoEffect(Engine::Vector3 target);

    /// The colour of a piece colour's material.
    static Engine::Color MaterialColor(const std::string& material);

private:
    Engine::Ref<Engine::World::SpriteRenderer> spriteRenderer;
    Engine::Ref<Engine::World::TrailRenderer> trailRenderer;
    Engine::Ref<Engine::World::ParticleSystem> particle;
    std::string defaultSprite;

    DESCRIBE(HexShapeEffect, (), (spriteRenderer, trailRenderer, particle, defaultSprite))
};

}  // namespace Tavimo::Runtime
