/*
 * Finds the tile under a tap, switches the booster inputs, and moves the camera between its normal
 * and its tilted pose. Entering input mode marks the view as framed, computes a zoom that keeps
 * the spawn boxes above the booster bar, tilts the camera and enables one input at the end;
 * leaving finishes any tilt, disables the inputs and tilts back to zoom 1. While framed,
 * `OnUpdate` refits the zoom when the camera's aspect changes. Camera tweens are completed before
 * new ones start, so only one tilt drives the camera.
 */
#include "session/boosters/PowerUpManager.h"

#include "board/input/BoundingBox.h"
#include "board/level/BoardEntity.h"
#include "board/level/LevelManager.h"
#include "board/pieces/Hexagon.h"
#include "board/spawner/SpawnerEntity.h"
#include "board/tiles/TileEntity.h"
#include "board/view/GameViewManager.h"
#include "board/view/ScreenPoint.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "session/boosters/PowerUpBase.h"
#include "session/boosters/SwapStackInBoundingBox.h"

#include <algorithm>
#include <cmath>

namespace Tavimo::Runtime {

namespace {

GameViewManager* LevelView() {
    return Engine::Scene::Find<GameViewManager>();
}

/// The spawn boxes' feet: each box's collider where it has its own hexagonal one, else its place and the
/// spacing's half.
std::vector<Transformer::Footprint> SpawnFootprints() {
    std::vector<Transformer::Footprint> footprints;
    const LevelManager* level = LevelManager::Instance();
    const auto* spawner = level ? dynamic_cast<const SpawnerEntity*>(level->GetSpawnerEntity()) : nullptr;
    // An empty list makes `ClearanceZoom` return 1.
    if (!spawner) {
        return footprints;
    }
    for (const BoundingBox* box : spawner->Boxes()) {
        const Engine::Transform& transform = box->GetTransform();
        const auto* hex = dynamic_cast<const Engine::World::HexCollider*>(box->GetCollider());
        const Engine::Vector3 scale = transform.LossyScale();
        // The larger horizontal scale is used, so an unevenly scaled box is over-estimated rather
        // than cut short.
        footprints.push_back(hex ? Transformer::Footprint{transform.TransformPoint(hex->center),
                                                          hex->radius * std::max(scale.x, scale.z)}
                                 : Transformer::Footprint{transform.Position(), SpawnerEntity::BOX_SPACING / 2});
    }
    return footprints;
}

}  // namespace

// Picks by what the player sees, not by the ground alone: a tall stack can cover the tile behind
// it. Returns null when neither ground nor piece is hit.
TileEntity* PowerUpInput::TileAt(Engine::Vector2 windowPoint) {
    const Engine::World::Camera* camera = Engine::World::Camera::Main();
    const LevelManager* level = LevelManager::Instance();
    const BoardEntity* board = level ? level->GetBoardEntity() : nullptr;
    if (!camera || !board) {
        return nullptr;
    }
    // The first candidate is the tile where the ray meets height 0; the loop then replaces it with
    // any higher face that was hit.
    TileEntity* touched = (*board)[Hexagon::OxzRayCast(*camera, windowPoint, 0)];
    // The camera looks down, so of the faces the ray passes through, the highest is the one in front.
    float touchedHeight = touched ? touched->GetTransform().Position().y : 0;
    const Engine::Transform& boardTransform = board->GetTransform();
    for (const auto& tile : board->TileEntities) {
        if (!tile) {
            continue;
        }
        for (int piece = 0; piece < tile->Count(); ++piece) {
            const Engine::Vector3 top =
                tile->StackPosition(piece) + Engine::Vector3(0, TileEntity::PIECE_HEIGHT / 2, 0);
            // Stack positions are local to the board, while the ray needs a world height.
            const float height = boardTransform.TransformPoint(top).y;
            // With no candidate yet, a hit at any height counts; after that only a strictly higher
            // one does, so the first of two equal faces stays.
            if ((!touched || height > touchedHeight) &&
                tile->IsInsideOxz(Hexagon::OxzRayCast(*camera, windowPoint, height))) {
                touched = tile.Get();
                touchedHeight = height;
            }
        }
    }
    return touched;
}

// Enables the inputs whose exact class is `type` and disables the others, so at most one kind
// listens. With `enable` false all are disabled, whatever the type.
void PUInputManager::Active(const std::type_info& type, bool enable) {
    for (PowerUpInput* input : GetObject().GetComponents<PowerUpInput>()) {
        input->SetEnabled(enable && typeid(*input) == type);
    }
}

float PowerUpManager::FramingZoom(const CameraState& pose) const {
    const GameViewManager* view = LevelView();
    const auto edge = bar ? ScreenPoint::WindowRect(*bar) : std::nullopt;
    const Engine::Vector2Int window = Engine::UI::WindowSize();
    const float barHeight = bar ? bar->GetRect().Size().y : 0;
    // Without a view, a measurable bar or a window there is nothing to fit, and 1 leaves the zoom
    // unchanged.
    if (!view || !edge || window.y <= 0 || barHeight <= 0) {
        return 1;
    }
    // Canvas pixels to window pixels, as the bar itself is scaled.
    const float clearance = BAR_CLEARANCE * edge->Size().y / barHeight;
    // Window y grows downwards, and the result is the height of the clear line as a share of the
    // window from its bottom. With a window 2000 high, a bar top at 1650 and a clearance of 50, it
    // is 1 - 1600 / 2000 = 0.2.
    const float floor = 1 - (edge->min.y - clearance) / static_cast<float>(window.y);
    return Transformer::ClearanceZoom(pose, view->FittedSize(), SpawnFootprints(), floor);
}

void PowerUpManager::SetFramed(bool value) {
    framed = value;
    const Engine::World::Camera* camera = Engine::World::Camera::Main();
    // Remembered so that `OnUpdate` acts only on a later change of aspect.
    framedAspect = camera ? camera->Aspect() : 0;
}

void PowerUpManager::OnUpdate() {
    Engine::World::Camera* camera = Engine::World::Camera::Main();
    // A running tilt tweens the zoom itself, so refitting waits. The new aspect is not stored
    // until then, and the change is picked up once the tilt ends.
    if (!framed || !camera || camera->Aspect() == framedAspect || Engine::Tweens::IsTweening(camera->GetTransform())) {
        return;
    }
    framedAspect = camera->Aspect();
    if (GameViewManager* view = LevelView()) {
        view->SetZoom(FramingZoom(Transformer::CameraActive));
    }
}

namespace Transformer {

// Returns the smallest zoom, at least 1, that lifts the lowest edge of each footprint to the line
// `floor`, a share of the view's height from its bottom.
float ClearanceZoom(const CameraState& pose, float size, std::span<const Footprint> footprints, float floor) {
    // Heights in the view are measured along the camera's up from its axis, in half-heights of the view.
    const Engine::Vector3 up = Engine::FromEuler(pose.rotation) * Engine::UP;
    // The horizontal part of the camera's up: a flat disc reaches this share of its radius along
    // the view. It is 1 looking straight down and shrinks as the camera tilts towards the horizon.
    const float spread = std::hypot(up.x, up.z);
    const float line = 2 * floor - 1;
    // The line must lie below the view's middle, because the division further down relies on its
    // being negative.
    if (size <= 0 || line >= 0) {
        return 1;
    }
    float zoom = 1;
    for (const Footprint& footprint : footprints) {
        const float lowest = (glm::dot(footprint.center - pose.position, up) - footprint.radius * spread) / size;
        // With a floor of 0.2 the line is -0.6; a lowest edge at -0.9 gives -0.9 / -0.6 = 1.5. An
        // edge above the line gives less than 1 and changes nothing.
        zoom = std::max(zoom, lowest / line);
    }
    return zoom;
}

Engine::Sequence Transform(Engine::Transform& camera, const CameraState& state, float zoom, bool enable, float time) {
    // Ends an earlier tilt at its final pose, so two sequences never pull at the same camera.
    Engine::Tweens::Complete(camera);
    PowerUpManager* manager = PowerUpManager::Instance();
    Engine::Ref<PUInputManager> input(manager ? manager->InputManager() : nullptr);
    Engine::Sequence sequence;
    sequence.SetTarget(camera);
    // The input object is active during the tilt in both directions; `enable` settles its state
    // only at the end.
    sequence.AppendCallback([input] {
        if (input) {
            input->GetObject().SetActive(true);
        }
    });
    sequence.Append(Engine::Tweens::Move(camera, state.position, time).SetEase(Engine::Ease::OutQuad));
    sequence.Join(Engine::Tweens::Rotate(camera, state.rotation, time).SetEase(Engine::Ease::OutQuad));
    if (GameViewManager* found = LevelView()) {
        Engine::Ref<GameViewManager> view(found);
        // The view may go away in mid-tween, so both the getter and the setter test it.
        sequence.Join(Engine::Tweens::To([view] { return view ? view->Zoom() : 1.0f; },
                                         [view](float value) {
                                             if (view) {
                                                 view->SetZoom(value);
                                             }
                                         },
                                         zoom, time)
                          .SetEase(Engine::Ease::OutQuad));
    }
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
    // Kept as a pointer for the later callback; `type_info` objects live as long as the program.
    const std::type_info* enabled = &type;
    manager->SetFramed(true);
    // Computed for the pose the tilt ends in, not for the present one.
    const float zoom = manager->FramingZoom(CameraActive);
    // The input is enabled only when the tilt is over, so a tap is never resolved against a moving
    // camera.
    Transform(camera->GetTransform(), CameraActive, zoom, true, TILT_SECONDS).OnComplete([input, enabled] {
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
    if (manager) {
        // Cleared before tilting back, or `OnUpdate` could refit the zoom for the bar after an
        // aspect change.
        manager->SetFramed(false);
    }
    if (PUInputManager* input = manager ? manager->InputManager() : nullptr) {
        // No input has type `void`, and `enable` is false anyway, so all of them go off.
        input->Active(typeid(void), false);
    }
    if (camera) {
        // Returns the zoom to 1 and deactivates the input object when the tilt ends.
        Transform(camera->GetTransform(), CameraInactive, 1, false, TILT_SECONDS);
    }
}

}  // namespace Transformer

}  // namespace Tavimo::Runtime
