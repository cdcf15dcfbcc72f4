#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"

namespace Engine::UI {
class Image;
}

namespace Tavimo::Runtime {

class BuildingController;

/// Plays a building model's rise: its picture is shown from the ground up to `fill_rate`. With `transition` the shown
/// part climbs there at `speed` times the normal pace, otherwise it jumps. A climb that reaches the top tells the
/// model's `BuildingAnimationEventHandler`, as the end of the build-up does.
class BuildingAnimator : public Engine::Component {
public:
    /// A climb over the whole height at speed 1.
    static constexpr float BUILD_UP_SECONDS = 0.6f;

    void SetTransition(bool on) { transition = on; }
    void SetFillRate(float rate);
    void SetSpeed(float value) { speed = value; }
    /// Starts the next climb from the ground.
    void Restart();

    float FillRate() const { return fill_rate; }
    /// What the picture shows now.
    float ShownFill() const { return shown; }

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Show(float fill);

    Engine::Ref<Engine::UI::Image> fillImage;
    float fill_rate = 0;
    bool transition = false;
    float speed = 1;
    float shown = 0;

    DESCRIBE(BuildingAnimator, (), (fillImage))
};

/// Starts a finished building's effects once its model has risen to the top.
class BuildingAnimationEventHandler : public Engine::Component {
public:
    void ShowBuildingVfxEffect();

protected:
    void OnCreate() override;

private:
    Engine::Ref<BuildingAnimator> animator;
    Engine::Ref<BuildingController> buildingController;

    DESCRIBE(BuildingAnimationEventHandler, (), ())
};

}  // namespace Tavimo::Runtime
