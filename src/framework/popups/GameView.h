#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"

namespace Engine::World {
class Camera;
}

namespace Brackwell::Runtime {

/// Fits the main camera to the screen so that the visible width never falls below that of `viewPort` at
/// `cameraSize`: a narrower screen than the reference widens the orthographic size, a wider one keeps it.
class GameView : public Engine::Component {
public:
    void ResizeCamera();

protected:
    void OnCreate() override;

private:
    Engine::Vector2Int viewPort{1080, 1920};
    float cameraSize = 3.4f;
    Engine::Ref<Engine::World::Camera> camera;
    float defaultRatio = 0;

    DESCRIBE(GameView, (), (viewPort, cameraSize))
};

}  // namespace Brackwell::Runtime
