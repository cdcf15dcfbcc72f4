#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Sequence.h"
#include "framework/singletons/SerializedMonoBehaviourSingleton.h"

#include <typeinfo>
#include <vector>

namespace Tavimo::Runtime {

class PowerUpBase;
class UndoMove;

class TileEntity;

/// Base of the boosters' board input components, which live on the object of `PUInputManager`.
class PowerUpInput : public Engine::Component {
public:
    /// The tile of the current board under a window point, or null.
    static TileEntity* TileAt(Engine::Vector2 windowPoint);
};

/// The object that carries every booster input component. It is active during the booster input mode and while
/// the camera tilts; each input component is enabled only while its booster waits for a target.
class PUInputManager : public Engine::Component {
public:
    /// Enables exactly the input components of type `T`, when `enable`; with `enable` false, disables them all.
    template <class T>
    void Active(bool enable) {
        Active(typeid(T), enable);
    }
    void Active(const std::type_info& type, bool enable);

    /// Found also before the object was first active.
    template <class T>
    T* Get() const {
        return GetObject().GetComponent<T>();
    }

    DESCRIBE(PUInputManager, (), ())
};

/// The level scene's boosters: the buttons are its children, and at most one booster is in use at a time.
class PowerUpManager : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<PowerUpManager> {
public:
    /// The booster in use, or null. It reads as null once that button is destroyed, as a tutorial's copy is.
    PowerUpBase* Current() const { return current.Get(); }
    void SetCurrent(PowerUpBase* powerUp) { current = powerUp; }

    PUInputManager* InputManager() const { return puInputManager.Get(); }
    UndoMove* BtnUndoMove() const { return btnUndoMove.Get(); }

private:
    Engine::Ref<PUInputManager> puInputManager;
    Engine::Ref<UndoMove> btnUndoMove;
    Engine::Ref<PowerUpBase> current;

    DESCRIBE(PowerUpManager, (), (puInputManager, btnUndoMove))
};

/// A camera pose of the booster input mode.
struct CameraState {
    Engine::Vector3 position;
    Engine::Vector3 rotation;
};

/// The camera tilt of the booster input mode: more from above while a booster waits for a tile, so the board reads
/// as a plan, and back to the level scene's own pose after.
namespace Transformer {

inline constexpr CameraState CameraActive{{0, 9, -5.2f}, {62, 0, 0}};
inline constexpr CameraState CameraInactive{{0, 9, -9.35f}, {47, 0, 0}};
inline constexpr float TILT_SECONDS = 0.5f;

/// Completes any tilt still running on the camera, then returns, unplayed, a tilt to `state` that keeps the input
/// object active while it moves and leaves it active exactly when `enable`.
Engine::Sequence Transform(Engine::Transform& camera, const CameraState& state, bool enable, float time);

/// Tilts the main camera for a booster that waits for a tile, and enables that booster's input once it has tilted.
void EnterInputMode(const std::type_info& input);
/// Disables every booster input at once and tilts back.
void LeaveInputMode();

}  // namespace Transformer

}  // namespace Tavimo::Runtime
