#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Sequence.h"
#include "framework/popups/IPopUp.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace Tavimo::Runtime::Leaderboard {

/// One step of an info popup: a part, and the arrow that leads to it when there is one.
struct InfoPart {
    Engine::Ref<Engine::Transform> part;
    Engine::Ref<Engine::Transform> arrow;

    DESCRIBE(InfoPart, (), (part, arrow))
};

/// A popup that explains a screen in parts that pop in one after the other, each after its arrow, every time it
/// opens. The boards' tutorial popups derive from it.
class InfoPopUpTemplate : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    /// Shrinks and hides every part and arrow.
    virtual void Hide();
    /// The show animation, not yet played: a pause, then each arrow's pop with its part's starting a little after.
    Engine::Sequence ShowInfos();

protected:
    void OnEnable() override;

    std::vector<InfoPart> infoParts;
    float startScale = 0.2f;
    float delaySec = 0.3f;
    float infoShowDuration = 0.2f;
    float arrowShowDuration = 0.2f;

    DESCRIBE(InfoPopUpTemplate, (), (infoParts, startScale, delaySec, infoShowDuration, arrowShowDuration))
};

/// What the leaderboard window's boards are, from its info button.
class LeaderboardInfoPopUp : public InfoPopUpTemplate {
public:
    static constexpr const char* PATH = "UI/Leaderboard/LeaderboardInfoPopUp";

    DESCRIBE(LeaderboardInfoPopUp, (InfoPopUpTemplate), ())
};

}  // namespace Tavimo::Runtime::Leaderboard
