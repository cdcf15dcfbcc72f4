#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/tweens/AnimationCurve.h"
#include "engine/tweens/Sequence.h"
#include "framework/singletons/MonoSingleton.h"

#include <deque>
#include <functional>
#include <vector>

namespace Engine {
class Object;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Image;
}

/// The bricks that fly from the brick counter to the building at every build step.
namespace Tavimo::Runtime::BrickEffect {

/// One flying brick: a few hex pieces of one random colour of the current palette, spinning while it is shown.
class BrickEffectItem : public Engine::Component {
public:
    static constexpr float HALF_TURN_SECONDS = 0.16f;

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::Transform> brickTransform;
    std::vector<Engine::Ref<Engine::UI::Image>> brickEntities;

    DESCRIBE(BrickEffectItem, (), (brickTransform, brickEntities))
};

/// Spare bricks, reused for the scene's life.
class BrickEffectPool : public Pennick::MonoSingleton<BrickEffectPool> {
public:
    /// A spare brick, or a new one, made a child of `parent` (of the pool when none) and set to `defaultActive`.
    Engine::Transform& Get(Engine::Transform* parent, bool defaultActive);
    void Release(Engine::Transform& brick);

private:
    std::string prefab;
    std::deque<Engine::Ref<Engine::Transform>> inactiveObjects;

    DESCRIBE(BrickEffectPool, (), (prefab))
};

/// Starts the flights, at most one every `spawnDelay` frames; a step that finds the throttle closed shows nothing
/// and the building catches up at the next flight.
class BrickEffectManager : public Engine::Component {
public:
    /// Canvas pixels per unit of the flight's arc.
    static constexpr float UNIT = 192;
    static constexpr float FLIGHT_SECONDS = 1.0f;
    static constexpr float SHRINK_SECONDS = 0.8f;
    static constexpr float IMPACT_AT_SECONDS = 0.6f;
    static constexpr float START_SCALE = 0.6f;

    void PlayBrickEffect(Engine::Transform& target, std::function<void()> onCompleteEffect);
    Engine::Sequence DoBrickEffect(Engine::Transform& brick1, Engine::Transform& brick2, Engine::Vector3 destination);
    Engine::Sequence DoBounceTarget(Engine::Transform& target, float from, float to);

    bool Spawnable() const { return spawnable; }

protected:
    void OnUpdate() override;

private:
    Engine::Sequence Blink();

    Engine::Ref<Engine::Transform> spawnLocation;
    Engine::Ref<Engine::Transform> targetLocation;
    Engine::AnimationCurve moveEasingCurve;
    Engine::AnimationCurve scaleEasingCurve;
    float spawnDelay = 5;
    float spawnCounter = 0;
    bool spawnable = true;

    DESCRIBE(BrickEffectManager, (), (spawnLocation, targetLocation, moveEasingCurve, scaleEasingCurve, spawnDelay))
};

}  // namespace Tavimo::Runtime::BrickEffect
