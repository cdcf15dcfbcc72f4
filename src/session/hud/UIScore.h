#pragma once

#include "board/level/BoardSignals.h"
#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/signals/Handlers.h"
#include "framework/signals/MonoSubscriber.h"

#include <string>

namespace Engine::World {
class Camera;
}

namespace Tavimo::Runtime {

class TargetBar;

/// Feeds the score bar: sets it up on every level load, adds each clear to the score at once, and flies a hexagon
/// of the cleared colour from the stack to the bar, whose count-up follows when it lands. It hears `LevelSignal`
/// from its creation, before the level-start preview does, so the bar is set when the preview ends.
class UIScore : public MonoSubscriber<LevelSignal> {
public:
    static constexpr float CLEAR_COUNT_SECONDS = 0.05f;
    static constexpr float START_COUNT_SECONDS = 0.01f;
    static constexpr float SHOW_SHARE = 0.85f;
    static constexpr float WAIT_SHARE = 0.15f * 0.8f;
    static constexpr float FX_SECONDS = 2.5f;
    /// The hexagon starts two slots above the pieces left under the cleared run.
    static constexpr int STACK_LIFT = 2;

    bool OnSignal(const LevelSignal& signal) override;
    void OnStartEat(const StartEatSignal& signal);
    /// When the level-start preview has finished: the bar counts up to the restored score.
    void UpdateCacheScoreUI();

    /// Where flying pieces land, in world space, read now.
    Engine::Vector3 TargetPoint() const;

protected:
    void OnStart() override;

private:
    Engine::Routine PlayFX();

    Engine::Ref<TargetBar> targetBar;
    Engine::Ref<Engine::Transform> targetEffect;
    std::string landingEffect;
    Engine::Ref<Engine::World::Camera> mainCamera;
    Engine::Subscription eatSubscription;
    Engine::Subscription startSubscription;

    DESCRIBE(UIScore, (), (targetBar, targetEffect, landingEffect))
};

}  // namespace Tavimo::Runtime
