#pragma once

#include "board/level/BoardSignals.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Sequence.h"

namespace Tavimo::Runtime {

/// The short "ad break" notice over the board before an ad break's interstitial. Showing it stops a drag and the
/// board's turning, and blocks the level's input until it hides.
class AdsBreakPopup : public Engine::Component {
public:
    static constexpr float SHOW_HOLD_SECONDS = 1;
    static constexpr float POP_SECONDS = 0.25f;

    /// Broadcasts `BreakSignal`, blocks the level's input and pops the notice in; completes after a second.
    Engine::Sequence Show();
    /// Releases the input and pops the notice out; completes at once.
    Engine::Sequence Hide();
    void HideImmediate();

protected:
    void OnCreate() override { HideImmediate(); }

private:
    Engine::Ref<Engine::Object> background;
    Engine::Ref<Engine::Transform> icon;
    Engine::Ref<Engine::Transform> text;
    BreakSignal breakSignal;

    DESCRIBE(AdsBreakPopup, (Engine::Component), (background, icon, text))
};

}  // namespace Tavimo::Runtime
