#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/tweens/Sequence.h"
#include "framework/services/MonoService.h"

#include <string>
#include <vector>

namespace Tavimo::Runtime {

class HexEntity;
class TileEntity;
class DummyHexTransformer;

/// Changes a placed stack as it lands: called with the placed pieces, bottom first, and the target tile.
class IHexTransformer {
public:
    using DefaultService = DummyHexTransformer;

    virtual ~IHexTransformer() = default;
    /// At the commit, before the pieces are pushed onto the tile.
    virtual void OnBeforePlace(const std::vector<Engine::Ref<HexEntity>>& hexEntities, TileEntity& targetTile) = 0;
    /// Built at the commit, played once the pieces have landed.
    virtual Engine::Tween PerformTransformation(const std::vector<Engine::Ref<HexEntity>>& hexEntities,
                                                TileEntity& targetTile) = 0;
};

/// What a scene without a transformer gets: it refuses, so every level scene must carry one.
class DummyHexTransformer : public IHexTransformer {
public:
    void OnBeforePlace(const std::vector<Engine::Ref<HexEntity>>& hexEntities, TileEntity& targetTile) override;
    Engine::Tween PerformTransformation(const std::vector<Engine::Ref<HexEntity>>& hexEntities,
                                        TileEntity& targetTile) override;
};

/// The look and timing of a rainbow stack's transformation.
struct RainbowHexTransformConfig {
    float delayBetweenTransform = 0.02f;
    std::string impactBeforeTransformPrefab;
    float delayEnd = 0.1f;
    Engine::AnimationCurve trailMovingCurve;
    std::string trailFxPrefab;
    float jumpPower = 2;
    float jumpDuration = 0.3f;
    float delayTransform = 0.3f;

    DESCRIBE(RainbowHexTransformConfig, (),
             (delayBetweenTransform, impactBeforeTransformPrefab, delayEnd, trailMovingCurve, trailFxPrefab, jumpPower,
              jumpDuration, delayTransform))
};

/// Turns the rainbow pieces of a placed stack, and every stack beside it that qualifies, into one colour: the
/// colour of the longest top run among the neighbours (ties settled by a coin flip against the colour chosen so
/// far), or a random one when no neighbour qualifies. A neighbour qualifies when it holds pieces and is not a goal
/// tile still alive. The colours change at the commit; the animation flashes the pieces into their new materials.
class RainbowHexTransformer : public MonoService<IHexTransformer>, public IHexTransformer {
public:
    static constexpr float IMPACT_LIFETIME = 2;

    void OnBeforePlace(const std::vector<Engine::Ref<HexEntity>>& hexEntities, TileEntity& targetTile) override;
    Engine::Tween PerformTransformation(const std::vector<Engine::Ref<HexEntity>>& hexEntities,
                                        TileEntity& targetTile) override;

    /// The neighbours that take part, in link order.
    static std::vector<TileEntity*> QualifyingNeighbours(const TileEntity& targetTile);
    static bool HasRainbow(const std::vector<Engine::Ref<HexEntity>>& hexEntities);

private:
    RainbowHexTransformConfig config;

    DESCRIBE(RainbowHexTransformer, (), (config))
};

}  // namespace Tavimo::Runtime
