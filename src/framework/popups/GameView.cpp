/*
 * Takes the camera and the reference ratio at creation, before the first resize, which needs both.
 */
#include "framework/popups/GameView.h"

#include "engine/world/Camera.h"

namespace Brackwell::Runtime {

void GameView::OnCreate() {
    camera = Engine::World::Camera::Main();
    defaultRatio = static_cast<float>(viewPort.x) / static_cast<float>(viewPort.y);
    ResizeCamera();
}

void GameView::ResizeCamera() {
    if (!camera) {
        return;
    }
    const float aspect = camera->Aspect();
    // With the default fields, an aspect of 0.5 gives 0.5625 * 3.4 / 0.5 = 3.825.
    camera->size = aspect < defaultRatio ? defaultRatio * cameraSize / aspect : cameraSize;
}

}  // namespace Brackwell::Runtime
