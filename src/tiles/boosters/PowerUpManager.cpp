/*
 * Switches the level scene in and out of the mode in which a booster waits for a tile.
 * EnterInputMode tilts the camera and enables one input component when the tilt is done;
 * LeaveInputMode disables them all first and then tilts back. Both go through Transform, which
 * uses the camera's transform as the tween target, so a new tilt can find and finish the one
 * before.
 */
#include "tiles/boosters/PowerUpManager.h"

#include "board/level/BoardEntity.h"
#include "board/level/LevelManager.h"
#include "board/pieces/Hexagon.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"
#include "engine/world/Camera.h"
#include "tiles/boosters/PowerUpBase.h"
#include "tiles/boosters/SwapStackInBoundingBox.h"

namespace Tavimo::Runtime {

TileEntity* PowerUpInput::TileAt(Engine::Vector2 windowPoint) {
    const Engine::World::Camera* camera = Engine::World::Camera::Main();
    const LevelManager* level = LevelManager::Instance();
    const BoardEntity* board = level ? level->GetBoardEntity() : nullptr;
    if (!camera || !board) {
        return nullptr;
    }
    return (*board)[Hexagon::OxzRayCast(*camera, windowPoint, 0)];
}

void PUInputManager::Active(const std::type_info& type, bool enable) {
    for (PowerUpInput* input : GetObject().GetComponents<PowerUpInput>()) {
        // The match is on the exact dynamic type, so a class derived from the requested one is
        // disabled too, as are the inputs of the other boosters.
        input->SetEnabled(enable && typeid(*input) == type);
    }
}

namespace Transformer {

Engine::Sequence Transform(Engine::Transform& camera, const CameraState& state, bool enable, float time) {
    Engine::Tweens::Complete(camera);
    PowerUpManager* manager = PowerUpManager::Instance();
    Engine::Ref<PUInputManager> input(manager ? manager->InputManager() : nullptr);
    Engine::Sequence sequence;
    sequence.SetTarget(camera);
    // Runs for the tilt back as well, so the input object stays active until the last callback
    // applies `enable`.
    sequence.AppendCallback([input] {
        if (input) {
            input->GetObject().SetActive(true);
        }
    });
    sequence.Append(Engine::Tweens::Move(camera, state.position, time).SetEase(Engine::Ease::OutQuad));
    sequence.Join(Engine::Tweens::Rotate(camera, state.rotation, time).SetEase(Engine::Ease::OutQuad));
    sequence.AppendCallback([input, enable] {
        if (input) {
            input->GetObject().SetActive(enable);
        }
    });
    return sequence;
}

void EnterInputMode(const std::type_info& type) {
    PowerUpManager* manager = PowerUpManager::Instance();
    Engine::World::Camera* camera = Engine::World::Camera::Main();
    if (!manager || !camera) {
        return;
    }
    Engine::Ref<PUInputManager> input(manager->InputManager());
    // Keeping only the address is enough for the delayed callback, since type_info objects live
    // until the program ends.
    const std::type_info* enabled = &type;
    Transform(camera->GetTransform(), CameraActive, true, TILT_SECONDS).OnComplete([input, enabled] {
        if (input) {
            input->Active(*enabled, true);
        }
    });
}

void LeaveInputMode() {
    // A tilt still under way ends first, so that the input it would enable at its end is disabled with the rest.
    Engine::World::Camera* camera = Engine::World::Camera::Main();
    if (camera) {
        Engine::Tweens::Complete(camera->GetTransform());
    }
    PowerUpManager* manager = PowerUpManager::Instance();
    if (PUInputManager* input = manager ? manager->InputManager() : nullptr) {
        // No component has type void, and `enable` is false besides, so this turns off every
        // input.
        input->Active(typeid(void), false);
    }
    if (camera) {
        Transform(camera->GetTransform(), CameraInactive, false, TILT_SECONDS);
    }
}

}  // namespace Transformer

}  // namespace Tavimo::Runtime
