#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/world/Camera.h"

namespace Tavimo::Runtime {

/// Keeps its object facing along the camera's view, as world-space labels and badges must. Takes the main camera
/// when it starts.
class UILookAt : public Engine::Component {
public:
    /// Faces along `camera`'s forward direction at once, as a capture with its own camera needs.
    void ForceUpdate(const Engine::World::Camera& camera);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Engine::Ref<Engine::World::Camera> cam;

    DESCRIBE(UILookAt, (), (cam))
};

}  // namespace Tavimo::Runtime
