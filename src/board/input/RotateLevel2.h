#pragma once

#include "board/input/IMouseInput.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"

#include <optional>
#include <vector>

namespace Engine::World {
class Camera;
}

namespace Tavimo::Runtime {

class GameViewManager;

/// Marks a grip: a press whose ray first hits it may start turning the board.
class RotatableBox : public Engine::Component {
    DESCRIBE(RotatableBox, (), ())
};

/// Turning the board by circling the finger around its centre. The board follows the finger smoothly while the
/// press lasts and settles on the nearest of the six orientations when it ends (also on an ad break, a pause or a
/// win). One instance serves the whole run.
class RotateLevel2 : public IMouseInput {
public:
    /// Closer than this to the board's centre, the finger gives no direction.
    static constexpr float MIN_DIRECTION_MAGNITUE = 0.3f;
    /// Share of the remaining turn made each frame.
    static constexpr float DAMPING = 0.15f;
    static constexpr float ROTATE_BACK_SECONDS = 0.3f;

    static bool Is(const Engine::World::Camera& camera, Engine::Vector2 pointer);
    static IMouseInput& Create(Engine::World::Camera& camera);
    static RotateLevel2& Shared();

    /// The look rotation from the board's centre towards the finger on the board plane; nothing within
    /// `MIN_DIRECTION_MAGNITUE` of the centre.
    static std::optional<Engine::Quaternion> TryGetTargetRotation(const Engine::World::Camera& camera,
                                                                  Engine::Vector2 pointer, Engine::Vector3 board);
    /// The orientation a turn aimed at `targetYaw` settles on: the nearest multiple of 60, halves to the even one.
    static float SettleAngle(float targetYaw);
    /// Where the settling starts from a board at `yaw`: that yaw, or yaw − 360 when that is closer to `end`.
    static float SettleStart(float yaw, float end);

    void OnMouseUp(Engine::Vector2 pointer) override;
    void OnUpdate(Engine::Vector2 pointer) override;
    void OnMouseDown(Engine::Vector2 pointer) override;
    void Revert() override;

    bool IsRotating() const { return isRotating; }

private:
    RotateLevel2();
    void RotateBack(bool finish);

    Engine::Tracked owner;
    std::vector<Engine::Subscription> subscriptions;
    bool isRotating = false;
    Engine::Ref<Engine::World::Camera> camera;
    Engine::Ref<Engine::Transform> boardEntity;
    Engine::Ref<GameViewManager> gameViewManager;
    Engine::Quaternion rotationOffset{1, 0, 0, 0};
    Engine::Quaternion targetRotation{1, 0, 0, 0};
};

}  // namespace Tavimo::Runtime
