#pragma once

#include "board/level/BoardSignals.h"
#include "engine/audio/Audio.h"
#include "engine/records/Json.h"
#include "engine/signals/Notice.h"
#include "engine/ui/EventSystem.h"
#include "framework/signals/MonoSubscriber.h"

namespace Engine::World {
class Camera;
}

namespace Tavimo::Runtime {

class IMouseInput;

/// The level's pointer surface: a full-screen graphic under the HUD that turns presses into gestures. A press first
/// opens a closed ad tile, else picks a spawn box with pieces, else grips a turnable board; the gesture then hears
/// every frame until the release. A new level drops a gesture without a word; going to the background reverts it.
class InputInGame : public MonoSubscriber<LevelSignal>,
                    public Engine::UI::IPointerDown,
                    public Engine::UI::IPointerUp,
                    public Engine::UI::IBeginDrag,
                    public Engine::UI::IDrag,
                    public Engine::UI::IEndDrag {
public:
    /// A box with pieces was picked.
    static inline Engine::Notice<> OnClickBox;

    bool OnSignal(const LevelSignal& signal) override;
    void OnPointerDown(const Engine::UI::PointerData& pointer) override;
    void OnPointerUp(const Engine::UI::PointerData& pointer) override;
    void OnBeginDrag(const Engine::UI::PointerData& pointer) override;
    void OnDrag(const Engine::UI::PointerData& pointer) override;
    void OnEndDrag(const Engine::UI::PointerData& pointer) override;

    /// A gesture runs.
    bool Busy() const { return mouseInput != nullptr; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

private:
    /// Ends what the finger holds: a stack goes back to its box, a turned board settles.
    void EndInput();
    Engine::World::Camera* Cam();

    Engine::Ref<Engine::World::Camera> cam;
    IMouseInput* mouseInput = nullptr;
    int pointerId = -1;
    Engine::Vector2 pointerPosition{0, 0};
    Engine::Audio pickupAudio;
    Engine::Audio fallSfx;

    DESCRIBE(InputInGame, (), (pickupAudio, fallSfx))
};

}  // namespace Tavimo::Runtime
