#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Sequence.h"
#include "framework/singletons/SerializedMonoBehaviourSingleton.h"

#include <span>
#include <typeinfo>
#include <vector>

namespace Engine::UI {
class RectTransform;
}
namespace Engine::World {
class Camera;
}

namespace Tavimo::Runtime {

class PowerUpBase;
class UndoMove;

class TileEntity;

/// Base of the boosters' board input components, which live on the object of `PUInputManager`.
class PowerUpInput : public Engine::Component {
public:
    /// The tile of the current board under a window point, or null. A stack is drawn above its tile and over the
    /// tiles behind it, so a point on any of its pieces gives its tile; where several show at the point, the one in
    /// front, nearest the camera, is what the player touched.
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

struct CameraState;

/// The level scene's boosters: the buttons are its children, and at most one booster is in use at a time.
class PowerUpManager : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<PowerUpManager> {
public:
    /// How far above the bar's edge, in canvas pixels, the spawn boxes stay in the booster view: the count badges
    /// stand out of the buttons' tops, and a little air is left above them.
    static constexpr float BAR_CLEARANCE = 48;

    /// The booster in use, or null. It reads as null once that button is destroyed, as a tutorial's copy is.
    PowerUpBase* Current() const { return current.Get(); }
    void SetCurrent(PowerUpBase* powerUp) { current = powerUp; }

    PUInputManager* InputManager() const { return puInputManager.Get(); }
    UndoMove* BtnUndoMove() const { return btnUndoMove.Get(); }

    /// The zoom of the level's view (1 or more) at which, seen from `pose`, the current level's spawn boxes stand
    /// above the bar; 1 when there is no level, no bar or no box.
    float FramingZoom(const CameraState& pose) const;
    /// Whether the view is framed for a booster that waits for a tile: while it is, a window that changes shape
    /// refits the zoom at once.
    void SetFramed(bool framed);

protected:
    void OnUpdate() override;

private:
    Engine::Ref<PUInputManager> puInputManager;
    Engine::Ref<UndoMove> btnUndoMove;
    Engine::Ref<Engine::UI::RectTransform> bar;
    Engine::Ref<PowerUpBase> current;
    bool framed = false;
    float framedAspect = 0;

    DESCRIBE(PowerUpManager, (), (puInputManager, btnUndoMove, bar))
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

/// A spawn box as the framing sees it: the centre of its foot on the ground and the radius around it.
struct Footprint {
    Engine::Vector3 center;
    float radius = 0;
};

/// How much an orthographic camera at `pose`, of half-height `size`, must zoom out (1 or more) so that every
/// footprint lies wholly above `floor`, a height in the view from 0 at its bottom to 1 at its top. Zooming keeps the
/// view's centre, so a floor at or above the middle cannot be met and gives 1.
float ClearanceZoom(const CameraState& pose, float size, std::span<const Footprint> footprints, float floor);

/// Completes any tilt still running on the camera, then returns, unplayed, a tilt to `state` at `zoom` that keeps
/// the input object active while it moves and leaves it active exactly when `enable`.
Engine::Sequence Transform(Engine::Transform& camera, const CameraState& state, float zoom, bool enable, float time);

/// Tilts the main camera for a booster that waits for a tile, zoomed out as far as the spawn boxes need to stay in
/// sight above the bar, and enables that booster's input once it has tilted.
void EnterInputMode(const std::type_info& input);
/// Disables every booster input at once and tilts back to the fit.
void LeaveInputMode();

}  // namespace Transformer

}  // namespace Tavimo::Runtime
