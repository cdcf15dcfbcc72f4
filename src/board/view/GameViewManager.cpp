/*
 * Keeps a board and its spawner in the camera's view as the board turns and the window changes
 * shape. Initialize measures the board at 60 degree steps, and those stored bounds feed both the
 * spawner's distance and the camera fit. PlaceSpawner decides between the layout in front and the
 * one beside the board, and must run before Fit, because FittedSize reads that choice.
 * UpdateRotation, SetZoom and OnUpdate all end up in Fit, which recomputes the size from the
 * camera's starting size, so nothing accumulates. ResizeCamera applies the same size formula to
 * the bounds carried by a level signal.
 */
#include "board/view/GameViewManager.h"

#include "board/input/BoundingBox.h"
#include "board/level/BoardEntity.h"
#include "board/spawner/SpawnerEntity.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/world/Camera.h"

#include <algorithm>
#include <cmath>

namespace Tavimo::Runtime {
namespace {

// Takes the longer side because the board turns about its own position, which need not be its
// middle: with up 3 and down 2 the half depth is 3, and Extent doubles it to 6.
float HalfDepth(const MapBounds& bounds) {
    return std::max(bounds.up, bounds.down);
}

float HalfWidth(const MapBounds& bounds) {
    return std::max(bounds.left, bounds.right);
}

}  // namespace

void GameViewManager::OnCreate() {
    if (!camera) {
        camera = Engine::World::Camera::Main();
    }
    if (camera) {
        defaultCameraSize = camera->size;
    }
}

void GameViewManager::OnUpdate() {
    // A window that changes shape refits at once.
    if (camera && boardEntity && camera->Aspect() != fittedAspect) {
        // The layout has to change before the refit, since the size depends on `sideways` and
        // PlaceSpawner is what updates it.
        if (Sideways(camera->Aspect()) != sideways) {
            PlaceSpawner();
        }
        Fit();
    }
}

// The larger of the two ratios wins, and neither drops below 1, so a small board keeps the default
// size. With size 5 and defaults of 5 by 5.5, a board 6 wide and 5.5 deep gives 5 * 1.2 = 6.
float GameViewManager::FitSize(float defaultCameraSize, float width, float depth, float defaultWidth,
                               float defaultHeight) {
    return defaultCameraSize *
           std::max(std::max(width, defaultWidth) / defaultWidth, std::max(depth, defaultHeight) / defaultHeight);
}

// Uses the deepest of all stored orientations, so the spawner need not move while the board turns.
// With an offset of 1 and a minimum of 4, a half depth of 2.5 gives 4 and a half depth of 4 gives
// 5.
float GameViewManager::SpawnerDistance() const {
    float deepest = 0;
    for (const MapBounds& bounds : boundsByRotation) {
        deepest = std::max(deepest, HalfDepth(bounds));
    }
    return std::max(minDistance, deepest + distanceOffset);
}

float GameViewManager::SideDistance() const {
    float widest = 0;
    for (const MapBounds& bounds : boundsByRotation) {
        widest = std::max(widest, HalfWidth(bounds));
    }
    // Measures to the column's centre, hence half its width: a half width of 3 gives 3 + 1.2 + 1 =
    // 5.2.
    return widest + SIDEWAYS_COLUMN / 2 + distanceOffset;
}

void GameViewManager::PlaceSpawner() {
    sideways = camera && Sideways(camera->Aspect());
    if (!boardEntity) {
        return;
    }
    const Engine::Vector3 board = boardEntity->GetTransform().Position();
    if (auto* boxes = dynamic_cast<SpawnerEntity*>(spawnerEntity.Get())) {
        boxes->SetSpread(sideways ? SIDEWAYS_SPREAD : 1);
    }
    if (spawnerEntity) {
        Engine::Transform& spawner = spawnerEntity->GetTransform();
        if (sideways) {
            // Turned a quarter, the row of boxes becomes a column, the first box at the top.
            spawner.SetPosition(board + Engine::RIGHT * SideDistance());
            spawner.SetRotation(Engine::AngleAxis(90, Engine::UP));
        } else {
            spawner.SetPosition(board - Engine::FORWARD * SpawnerDistance());
            spawner.SetRotation(Engine::AngleAxis(0, Engine::UP));
        }
    }
    if (!camera) {
        return;
    }
    Engine::Transform& view = camera->GetTransform();
    // The home position is taken once, before this method first moves the camera. Reading it again
    // later would add one sideways shift to the next.
    if (!cameraPlaced) {
        cameraHome = view.Position();
        cameraPlaced = true;
    }
    if (!sideways) {
        view.SetPosition(cameraHome);
        return;
    }
    // Aims the camera at the middle of the board and the column: where its line of sight meets the board's plane,
    // moved there along that plane.
    const Engine::Vector3 forward = view.Forward();
    // A level or rising line of sight never meets the board's plane ahead of the camera, and a
    // zero here would divide by zero below.
    if (forward.y >= 0) {
        return;
    }
    const Engine::Vector3 seen = cameraHome + forward * ((board.y - cameraHome.y) / forward.y);
    const Engine::Vector3 target = board + Engine::RIGHT * (SideDistance() / 2);
    // Height and direction stay the same, so the point looked at moves by exactly this offset.
    view.SetPosition(cameraHome + Engine::Vector3{target.x - seen.x, 0, target.z - seen.z});
}

void GameViewManager::Initialize(BoardEntity& board, ISpawnArea* spawner) {
    boardEntity = &board;
    spawnerEntity = dynamic_cast<Engine::Component*>(spawner);
    for (int i = 0; i <= NUM_ANGLE; ++i) {
        boundsByRotation[i] = MapExtensions::GetBounds(board.Map, static_cast<float>(i) * 60);
    }
    // The last entry closes the circle: blending from 300 to 360 degrees ends on the very bounds
    // that rotation 0 starts from, so the fit doesn't jump at the wrap.
    boundsByRotation[NUM_ANGLE] = boundsByRotation[0];
    PlaceSpawner();
    UpdateRotation(0);
    if (camera) {
        // Read after UpdateRotation has refitted the camera, so it includes the zoom in force at
        // that moment.
        defaultOrthoSize = camera->size;
    }
}

// Blends the two measured orientations around the angle. At 90 degrees k is 1, k2 is 2 and t is
// 0.5, so half depths of 3 and 2 give a depth of 5. When k and k2 are equal, t is 0, which avoids
// dividing by zero.
Engine::Vector2 GameViewManager::Extent(float at) const {
    at = Engine::Repeat(at, 360);
    const int k = std::clamp(static_cast<int>(std::floor(at / 60)), 0, NUM_ANGLE);
    const int k2 = std::min(k + 1, NUM_ANGLE);
    const float t = k2 == k ? 0 : Engine::Clamp01((at - 60.0f * k) / (60.0f * k2 - 60.0f * k));
    const float depth = 2 * (HalfDepth(boundsByRotation[k]) * (1 - t) + HalfDepth(boundsByRotation[k2]) * t);
    const float width = 2 * (HalfWidth(boundsByRotation[k]) * (1 - t) + HalfWidth(boundsByRotation[k2]) * t);
    return {width, depth};
}

// Grows the size as the window narrows: an aspect of 0.45 gives 0.5625 / 0.45 = 1.25. Wider
// windows, and an aspect of zero, give 1.
float GameViewManager::AspectFactor() const {
    const float aspect = camera ? camera->Aspect() : REFERENCE_ASPECT;
    return aspect > 0 && aspect < REFERENCE_ASPECT ? REFERENCE_ASPECT / aspect : 1;
}

float GameViewManager::FittedSize() const {
    const Engine::Vector2 extent = Extent(angle);
    const float size = FitSize(defaultCameraSize, extent.x, extent.y, defaultWidth, defaultHeight) * AspectFactor();
    if (!sideways || !camera) {
        return size;
    }
    // Beside the board, the window must also be wide enough for the board and the column to its right.
    const float width = 2 * (SideDistance() + SIDEWAYS_COLUMN / 2);
    // An orthographic view is 2 * size * aspect wide, so this solves for size. With a side
    // distance of 5.2 the width is 12.8, which at an aspect of 1.25 needs at least 5.12.
    return std::max(size * SIDEWAYS_SIZE, width / (2 * camera->Aspect()));
}

void GameViewManager::SetZoom(float value) {
    zoom = value;
    Fit();
}

void GameViewManager::Fit() {
    if (!camera) {
        return;
    }
    camera->size = FittedSize() * zoom;
    // Remembering the fitted shape keeps OnUpdate from refitting until the aspect differs again.
    fittedAspect = camera->Aspect();
}

void GameViewManager::UpdateRotation(float value) {
    angle = Engine::Repeat(value, 360);
    Fit();
    if (!boardEntity) {
        return;
    }
    const Engine::Quaternion rotation = Engine::AngleAxis(angle, Engine::UP);
    boardEntity->GetTransform().SetRotation(rotation);
    if (auto* spawner = dynamic_cast<SpawnerEntity*>(spawnerEntity.Get())) {
        for (BoundingBox* box : spawner->Boxes()) {
            box->GetTransform().SetRotation(rotation);
        }
    }
}

void ResizeCamera::OnCreate() {
    MonoSubscriber::OnCreate();
    camera = Engine::World::Camera::Main();
    if (camera) {
        // Kept from creation, so each level is sized from the same base and not from the previous
        // level's result.
        defaultSize = camera->size;
    }
}

bool ResizeCamera::OnSignal(const LevelSignal& signal) {
    if (camera) {
        camera->size = GameViewManager::FitSize(defaultSize, signal.bound.x, signal.bound.y, MAP_WIDTH, MAP_HEIGHT);
    }
    return true;
}

}  // namespace Tavimo::Runtime
