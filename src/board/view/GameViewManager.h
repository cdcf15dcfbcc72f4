#pragma once

#include "board/level/BoardHelper.h"
#include "board/level/BoardParts.h"
#include "board/level/BoardSignals.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"
#include "framework/signals/MonoSubscriber.h"

#include <array>

namespace Engine::World {
class Camera;
}

namespace Tavimo::Runtime {

class BoardEntity;

/// The level's view: the spawner in front of the board, the spawn boxes turned with the board, and an orthographic
/// camera sized so that the whole board fits at any of its six orientations, blending between them while the board
/// turns. The fit also keeps the board's width inside windows narrower than the 9:16 reference.
///
/// A window at least `SIDEWAYS_ASPECT` wide for its height (a desktop's) has room beside the board rather than below
/// it: the spawner stands to the board's right with its boxes in a column, the camera looks at the pair, and the fit
/// takes only the board's depth, so the board fills the window's height instead of a narrow column of it.
class GameViewManager : public Engine::Component, public IBoardView {
public:
    static constexpr int NUM_ANGLE = 6;
    static constexpr float REFERENCE_ASPECT = 1080.0f / 1920.0f;
    static constexpr float SIDEWAYS_ASPECT = 1.25f;
    /// The camera size beside the board, against the size that also fits the spawner in front of it.
    static constexpr float SIDEWAYS_SIZE = 0.78f;
    /// Room the spawn boxes' column takes beside the board, from the board's edge to the far side of the column.
    static constexpr float SIDEWAYS_COLUMN = 2.4f;
    /// The column's boxes stand this much further apart than the row's, as the camera's slant shortens the column.
    static constexpr float SIDEWAYS_SPREAD = 1.3f;

    /// The camera size of the current level at rotation 0, for effects that restore the camera.
    static inline float defaultOrthoSize = 0;

    void Initialize(BoardEntity& board, ISpawnArea* spawner) override;
    /// Turns the board (and the boxes) to `angle` degrees and refits the camera.
    void UpdateRotation(float angle);
    float Angle() const { return angle; }

    /// The camera size for a board of this width and depth, before the window's shape is taken in.
    static float FitSize(float defaultCameraSize, float width, float depth, float defaultWidth, float defaultHeight);
    /// How far the spawner sits in front of the board's centre.
    float SpawnerDistance() const;
    /// Whether the spawner stands beside the board, in a window of this shape.
    static bool Sideways(float aspect) { return aspect >= SIDEWAYS_ASPECT; }
    /// The blended board extent (width, depth) at an angle.
    Engine::Vector2 Extent(float angle) const;

    /// The camera size that fits the board in the window as it is now, before any zoom.
    float FittedSize() const;
    /// How far the camera is zoomed out from the fit: 1 is the fit itself, 1.2 shows a fifth more.
    float Zoom() const { return zoom; }
    void SetZoom(float value);

    /// The settling of a turn; a new press finishes it.
    Engine::Tween rotateBack;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    float AspectFactor() const;
    void Fit();
    /// Puts the spawner in front of the board or beside it, as the window's shape asks, and aims the camera.
    void PlaceSpawner();
    float SideDistance() const;

    float defaultWidth = 5;
    float defaultHeight = 5.5f;
    float minDistance = 4;
    float distanceOffset = 1;
    Engine::Ref<Engine::World::Camera> camera;
    float defaultCameraSize = 5;

    Engine::Ref<BoardEntity> boardEntity;
    Engine::Ref<Engine::Component> spawnerEntity;
    std::array<MapBounds, NUM_ANGLE + 1> boundsByRotation{};
    float angle = 0;
    float fittedAspect = 0;
    float zoom = 1;
    bool sideways = false;
    bool cameraPlaced = false;
    Engine::Vector3 cameraHome{};

    DESCRIBE(GameViewManager, (), (defaultWidth, defaultHeight, minDistance, distanceOffset, camera, defaultCameraSize))
};

/// Sizes the camera by the level's map size on every level load. A level scene's board view decides later.
class ResizeCamera : public MonoSubscriber<LevelSignal> {
public:
    static constexpr float MAP_WIDTH = 5;
    static constexpr float MAP_HEIGHT = 5.5f;

    bool OnSignal(const LevelSignal& signal) override;

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::World::Camera> camera;
    float defaultSize = 5;

    DESCRIBE(ResizeCamera, (), ())
};

}  // namespace Tavimo::Runtime
