#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace Tavimo::Runtime::Leaderboard {

/// Inside a loading panel: the spinner turns for `MaxLoadingSec` seconds of game time after the panel is shown,
/// then gives way to the notice that nothing came. Hiding the panel earlier never shows the notice; showing it again
/// starts the count anew.
class LoadingCountdown : public Engine::Component {
public:
    static constexpr float MaxLoadingSec = 10;

protected:
    void OnEnable() override;

private:
    Engine::Routine Count();

    Engine::Ref<Engine::Object> loadingIcon;
    Engine::Ref<Engine::Object> notifyText;

    DESCRIBE(LoadingCountdown, (), (loadingIcon, notifyText))
};

}  // namespace Tavimo::Runtime::Leaderboard
