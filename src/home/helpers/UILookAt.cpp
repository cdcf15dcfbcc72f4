/*
 * Turns the object to a camera's forward and up directions on each update, or at once for a camera
 * the caller passes.
 */
#include "home/helpers/UILookAt.h"

#include "engine/scene/Transform.h"

namespace Tavimo::Runtime {

void UILookAt::ForceUpdate(const Engine::World::Camera& camera) {
    GetTransform().SetRotation(Engine::LookRotation(camera.GetTransform().Forward(), camera.GetTransform().Up()));
}

void UILookAt::OnStart() {
    // With no main camera, `cam` keeps the value it had.
    if (Engine::World::Camera* main = Engine::World::Camera::Main()) {
        cam = main;
    }
}

void UILookAt::OnUpdate() {
    if (cam) {
        ForceUpdate(*cam);
    }
}

}  // namespace Tavimo::Runtime
