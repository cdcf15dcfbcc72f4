#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Transform.h"
#include "framework/singletons/SerializedMonoBehaviourSingleton.h"

namespace Tavimo::Runtime {

/// The short notice that no ad could be shown: its text pops in over its background, holds a second and pops out.
/// Rewarded videos pass `Notify` as their failure callback.
class AdNotify : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<AdNotify> {
public:
    static constexpr float POP_SECONDS = 0.2f;
    static constexpr float HOLD_SECONDS = 1;

    /// A notice already playing is completed first, then it plays again from the start.
    void Show();
    /// `Show` on the scene's notice, when it has one.
    static void Notify();

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::Object> background;
    Engine::Ref<Engine::Transform> text;

    DESCRIBE(AdNotify, (Engine::Component), (background, text))
};

}  // namespace Tavimo::Runtime
