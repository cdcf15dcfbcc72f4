#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine::UI {
class RectTransform;
}

namespace Tavimo::Runtime {
class RankNavigatorBarElement;
class TutorialCanvas;
}  // namespace Tavimo::Runtime

namespace Tavimo::Runtime::Leaderboard {

/// The pointing hand that leads a player to the rank tab: a copy of the tab over a dimmed screen, whose tap opens the
/// leaderboard and ends the hand.
class LeaderboardTutorial : public Engine::Component {
public:
    /// How far above the tab's middle the hand's fingertip points: at its picture.
    static constexpr float HAND_ABOVE = 70;

    void StartTutorial(RankNavigatorBarElement& leaderboardButton);
    /// Bound to the copy's button.
    virtual void OnClickButton();

protected:
    void OnUpdate() override;

private:
    void Place();
    /// The sorting order of the popup that holds the rank tab: a popup stacked above it hides the hand and the copy,
    /// which would otherwise draw over that popup.
    int TabLayer() const;

    Engine::Ref<TutorialCanvas> tutorialCanvas;
    Engine::Ref<Engine::Object> clickHand;
    Engine::Ref<Engine::UI::RectTransform> leaderboardButtonCopy;
    Engine::Ref<RankNavigatorBarElement> rankButton;

    DESCRIBE(LeaderboardTutorial, (), (tutorialCanvas, clickHand, leaderboardButtonCopy, OnClickButton))
};

/// On the navigation bar, above its rank tab: once the tab is open at the player's level and the leaderboard has never
/// been opened, it lays the pointing hand over the tab each time the bar starts.
class CheckEnableLeaderboard : public Engine::Component {
public:
    static constexpr int EXECUTION_ORDER = 99;

protected:
    void OnStart() override;

private:
    Engine::Routine Check();

    /// The tutorial's template.
    std::string leaderboardTutorial = "LeaderboardTutorial";

    DESCRIBE(CheckEnableLeaderboard, (), (leaderboardTutorial))
};

}  // namespace Tavimo::Runtime::Leaderboard
