/*
 * Turns the board with the finger and lets it settle on a multiple of 60 degrees. Create binds the
 * shared instance to the current board and view, and OnMouseDown records the angle between board
 * and finger. Each OnUpdate moves targetRotation with the finger and eases the board towards it,
 * and RotateBack settles from there when the press, a break or a win ends the turn. isRotating
 * guards these steps, so a release that follows a break does not settle a second time.
 */
#include "board/input/RotateLevel2.h"

#include "board/level/BoardEntity.h"
#include "board/level/LevelManager.h"
#include "board/level/LevelNotices.h"
#include "board/pieces/Hexagon.h"
#include "board/view/GameViewManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/signals/Signals.h"
#include "engine/tweens/Tweens.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics.h"

#include <cmath>

namespace Tavimo::Runtime {
namespace {

// The turn about the vertical axis, in degrees.
float Yaw(Engine::Quaternion rotation) {
    return Engine::ToEuler(rotation).y;
}

GameViewManager* CurrentView() {
    return Engine::Scene::Find<GameViewManager>();
}

}  // namespace

RotateLevel2::RotateLevel2() {
    subscriptions.push_back(Engine::Signals::Subscribe<BreakSignal>(owner, [this](const BreakSignal&) {
        if (isRotating) {
            RotateBack(false);
            isRotating = false;
        }
    }));
    subscriptions.push_back(LevelNotices::Won.Subscribe(owner, [this] {
        if (isRotating) {
            // A win completes the settling immediately; a break lets it play.
            RotateBack(true);
            isRotating = false;
        }
    }));
}

RotateLevel2& RotateLevel2::Shared() {
    static RotateLevel2 shared;
    return shared;
}

std::optional<Engine::Quaternion> RotateLevel2::TryGetTargetRotation(const Engine::World::Camera& camera,
                                                                     Engine::Vector2 pointer, Engine::Vector3 board) {
    const Engine::Vector3 point = Hexagon::OxzRayCast(camera, pointer, 0);
    // The height is dropped, so the resulting rotation is a pure turn about the vertical axis.
    const Engine::Vector3 direction{point.x - board.x, 0, point.z - board.z};
    if (glm::length(direction) < MIN_DIRECTION_MAGNITUE) {
        return std::nullopt;
    }
    return Engine::LookRotation(Engine::Normalized(direction));
}

bool RotateLevel2::Is(const Engine::World::Camera& camera, Engine::Vector2 pointer) {
    const auto hit = Engine::World::Physics::Raycast(camera.ScreenPointToRay(pointer));
    if (!hit || !hit->collider || !hit->collider->GetObject().GetComponent<RotatableBox>()) {
        return false;
    }
    LevelManager* manager = LevelManager::Instance();
    BoardEntity* board = manager ? manager->GetBoardEntity() : nullptr;
    // The direction is tested here as well, because OnMouseDown cannot start a turn from a press
    // too close to the centre.
    return board && TryGetTargetRotation(camera, pointer, board->GetTransform().Position()).has_value();
}

IMouseInput& RotateLevel2::Create(Engine::World::Camera& camera) {
    RotateLevel2& shared = Shared();
    shared.camera = &camera;
    LevelManager* manager = LevelManager::Instance();
    BoardEntity* board = manager ? manager->GetBoardEntity() : nullptr;
    shared.boardEntity = board ? &board->GetTransform() : nullptr;
    shared.gameViewManager = CurrentView();
    if (GameViewManager* view = shared.gameViewManager.Get(); view && view->rotateBack) {
        // Stops a settling still under way without jumping to its end, so the new grip takes the
        // board at the angle it has reached.
        view->rotateBack.Kill(false);
    }
    return shared;
}

void RotateLevel2::OnMouseDown(Engine::Vector2 pointer) {
    if (!camera || !boardEntity) {
        return;
    }
    const auto pointed = TryGetTargetRotation(*camera, pointer, boardEntity->Position());
    if (!pointed) {
        return;
    }
    // Keeps the board from snapping to the finger. With the board at 60 and the finger at 90 the
    // offset is -30; when the finger reaches 120, the target is 90, the same 30 degrees that the
    // finger moved.
    rotationOffset = Engine::AngleAxis(Yaw(boardEntity->Rotation()) - Yaw(*pointed), Engine::UP);
    // A release before any movement then settles from the board's present angle.
    targetRotation = boardEntity->Rotation();
    isRotating = true;
}

void RotateLevel2::OnUpdate(Engine::Vector2 pointer) {
    if (!isRotating || !camera || !boardEntity) {
        return;
    }
    // Too close to the centre the last target stays, and the board goes on easing towards it.
    if (const auto pointed = TryGetTargetRotation(*camera, pointer, boardEntity->Position())) {
        targetRotation = *pointed * rotationOffset;
    }
    // A quaternion and its negative are the same rotation; a negative dot product means the other
    // sign is nearer, and flipping it avoids the long way round. The blend shortens the
    // quaternion, hence the normalising. A gap of 60 degrees shrinks to roughly 51 after one frame
    // and 43 after two.
    const Engine::Quaternion turned = glm::normalize(
        glm::lerp(boardEntity->Rotation(),
                  glm::dot(boardEntity->Rotation(), targetRotation) < 0 ? -targetRotation : targetRotation, DAMPING));
    boardEntity->SetRotation(turned);
    if (gameViewManager) {
        gameViewManager->UpdateRotation(Yaw(turned));
    }
}

float RotateLevel2::SettleAngle(float targetYaw) {
    // 80 / 60 is about 1.33 and gives 60; 100 / 60 is about 1.67 and gives 120. On the halves, 30
    // gives 0 and 90 gives 120.
    return 60 * std::nearbyint(targetYaw / 60);
}

float RotateLevel2::SettleStart(float yaw, float end) {
    // A yaw of 350 with an end of 0 starts from -10, so the board turns 10 degrees forward instead
    // of 350 back.
    return std::abs(yaw - 360 - end) < std::abs(yaw - end) ? yaw - 360 : yaw;
}

void RotateLevel2::RotateBack(bool finish) {
    if (!boardEntity || !gameViewManager) {
        return;
    }
    // Chosen from where the finger aimed, not from the board's angle, since the eased board lags
    // behind.
    const float end = SettleAngle(Yaw(targetRotation));
    const float start = SettleStart(Yaw(boardEntity->Rotation()), end);
    Engine::Ref<GameViewManager> view = gameViewManager;
    float value = start;
    // The tween outlives this call, so its current angle lives on the heap, shared by the getter
    // and the setter.
    auto shown = std::make_shared<float>(start);
    gameViewManager->rotateBack = Engine::Tweens::To([shown] { return *shown; },
                                                     [shown, view](float angle) {
                                                         *shown = angle;
                                                         if (GameViewManager* live = view.Get()) {
                                                             live->UpdateRotation(angle);
                                                         }
                                                     },
                                                     end, ROTATE_BACK_SECONDS)
                                      .From(value)
                                      .SetLink(*gameViewManager);
    if (finish) {
        gameViewManager->rotateBack.Complete();
    }
}

// The pointer is not needed: the router has just passed the release position to OnUpdate.
void RotateLevel2::OnMouseUp(Engine::Vector2) {
    if (isRotating) {
        RotateBack(false);
        isRotating = false;
    }
}

// An interrupted turn settles just like a released one.
void RotateLevel2::Revert() {
    OnMouseUp({});
}

}  // namespace Tavimo::Runtime
