#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "engine/signals/Notice.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"
#include "rewards/gifts/IGift.h"
#include "social/weekly/WeeklyContestMessages.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine::UI {
class Button;
class RectTransform;
}  // namespace Engine::UI
namespace Engine::World {
class UIParticleSystem;
}
namespace Tavimo::Runtime::Leaderboard::CustomListView {
class SimpleListView;
}

namespace Tavimo::Runtime::Leaderboard::WeeklyContest {

class WeeklyContestEventManager;

/// A result button: shown or hidden with its object, and a tap runs the action its screen gave it.
class ContinueEventButton : public Engine::Component {
public:
    void SetupButtonEvent(std::function<void()> action) { onClickAction = std::move(action); }
    /// Bound to the button.
    void OnClick();
    void SetShown(bool shown);

protected:
    void OnDisable() override { onClickAction = nullptr; }

private:
    Engine::Ref<Engine::Object> buttonObject;
    std::function<void()> onClickAction;

    DESCRIBE(ContinueEventButton, (), (buttonObject, OnClick))
};

/// Marks the content of one list row, which the turn-over slides.
class ElementContentContainer : public Engine::Component {
    DESCRIBE(ElementContentContainer, (), ())
};

/// Turns the board over to a new week: the podium and then each row slide out to the left, come back from the right,
/// and a burst of particles greets the new table. Input is blocked while it runs.
class ChangeWeekAnimator : public Engine::Component {
public:
    /// The whole turn-over, playing; `OnChangeBoard` is raised between its close and open parts.
    Engine::Sequence DoChangeBoard();
    /// Finishes a running turn-over at once.
    void Completed();

    Engine::Notice<> OnChangeBoard;

protected:
    void OnDisable() override { Completed(); }

private:
    void CloseBoard(Engine::Sequence& sequence);
    void OpenBoard(Engine::Sequence& sequence);

    Engine::Ref<Engine::UI::RectTransform> topBoard;
    Engine::Ref<Engine::World::UIParticleSystem> particle;
    Engine::Ref<CustomListView::SimpleListView> listView;
    Engine::Ease easeMove = Engine::Ease::OutQuad;
    float timeMove = 0.32f;
    float interval = 0.1f;
    /// How far a row slides out: past the screen's edge at any width.
    float screenWidth = 1400;

    Engine::Vector2 topBoardStartPos;
    std::vector<Engine::Vector2> startPositions;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> elements;
    bool blocking = false;

    DESCRIBE(ChangeWeekAnimator, (), (topBoard, particle, listView, easeMove, timeMove, interval, screenWidth))
};

/// Once the week has ended: the table of the week that closed, the place's result button (claim for places one to
/// three, continue for the others), the place's reward, and the turn-over to the next week.
class WeeklyContestResultChecker : public Engine::Component {
public:
    using Gifts = std::vector<std::shared_ptr<IGift>>;

    static constexpr const char* REWARD_REASON = "Leaderboard_Weekly";
    static constexpr float BUTTON_BOARD_OVERLAP = 34;

    /// Asks for the group's rows; nothing without a group.
    void RequestUpdateData();
    void OnParticipantsResponse(const ScWeeklyContestRank& answer);
    void OnClaimButtonClick();
    void OnContinueButtonClick();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowButtons();
    void HideButtons();
    /// Raises the list's lower edge `height` above where it was made, so that it ends above the buttons.
    void LiftList(float height);
    /// Ends the week for good: no group, no result, no ended flag, and a new group asked for.
    void CloseWeek();
    void CheckAndClaimReward(int rank);
    void ResetBoardOnEventStart();

    Gifts rank1Reward;
    Gifts rank2Reward;
    Gifts rank3Reward;
    std::vector<Gifts> rewardList;
    Engine::Ref<ChangeWeekAnimator> changeWeekAnimator;
    Engine::Ref<WeeklyContestEventManager> eventManager;
    Engine::Ref<Engine::UI::RectTransform> scrollMask;
    Engine::Ref<Engine::UI::RectTransform> buttonBoard;
    Engine::Ref<ContinueEventButton> claimButton;
    Engine::Ref<ContinueEventButton> continueButton;
    Engine::Subscription endNotice;
    Engine::Subscription startNotice;
    Engine::Subscription answers;
    Engine::Subscription claimShown;
    float lifted = 0;

    DESCRIBE(WeeklyContestResultChecker, (),
             (rank1Reward, rank2Reward, rank3Reward, changeWeekAnimator, eventManager, scrollMask, buttonBoard,
              claimButton, continueButton))
};

/// Shows the countdown only while the contest's tab is switched on.
class WeeklyContestTimer : public Engine::Component {
protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::Object> timer;

    DESCRIBE(WeeklyContestTimer, (), (timer))
};

/// Tappable reward previews: button i shows preview i, a second tap hides it, and a tap on the component's own button
/// hides them all.
class WeeklyContestPreviewReward : public Engine::Component {
public:
    void ShowReward(int index);
    void HideAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Engine::Ref<Engine::Object>> previewRewards;
    std::vector<Engine::Ref<Engine::UI::Button>> previewRewardButtons;
    Engine::Subscription clicks;

    DESCRIBE(WeeklyContestPreviewReward, (), (previewRewards, previewRewardButtons))
};

}  // namespace Tavimo::Runtime::Leaderboard::WeeklyContest
