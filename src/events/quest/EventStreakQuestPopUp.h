#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Sequence.h"
#include "events/quest/PlayerInfoLoader.h"
#include "events/quest/QuestData.h"
#include "framework/popups/IPopUp.h"
#include "home/helpers/ClickActions.h"
#include "home/screen/UIHome.h"
#include "session/sequences/SubPopUpAction.h"

#include <functional>
#include <vector>

namespace Engine::UI {
class Label;
}
namespace TimeUtility {
class MonoCountdown;
}

namespace Tavimo::Runtime::StreakQuest {

class PlayerGroupMovement;
class PreviewProfileGroup;

enum class TopBarState { INFO = 0, FAILED = 1 };

/// The screen of a running quest: the stage reached, how many of the 100 are still in, the time left and the group
/// on the rocks. Each showing catches up with the streak counted in levels: a jump per new win, cutting the others
/// at each stage; a fall and the end for a loss; at stage 7 the end and the reward. Its close button always shows,
/// so that a quest whose rows never come never holds play.
class EventStreakQuestPopUp : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UI/CliffAdventure/EventCliffAdventurePopup";
    static constexpr int STAGE_AMOUNT = 7;
    static constexpr int PREVIEW_PLAYER_AMOUNT = 8;
    static constexpr int MAX_PLAYER_FAILED_AMOUNT = 2;
    static constexpr int JOINER_AMOUNT = 100;

    void TopBarSetting(TopBarState state);
    void SetStageText();
    /// The player (when still in) and the participants the record keeps.
    void SetAmountText(bool playerCanPass);
    void SetAmountText(int amount);
    Engine::Tween UpdateAmountText(int from, int to, float duration);
    void ShowTapContinue(bool show);
    void ShowPlayButton(bool show);
    void FinishQuest();

    int RecentStage() const { return recentStage; }
    const PlayerInfos& Participants() const { return participants; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLoaded(const PlayerInfos& infos);
    Engine::Routine JumpRoutine();
    Engine::Sequence JumpTween(int from, bool playerPasses);
    void CheckWin();
    void ShowWinReward(std::function<void()> action);
    void OnExpireTime();
    void Finished();

    Engine::Ref<ClosePopUpAction> closePopUpAction;
    Engine::Ref<PlayerGroupMovement> playerGroupMovement;
    Engine::Ref<TimeUtility::MonoCountdown> monoCountdown;
    Engine::Ref<Engine::Object> tapContinue;
    Engine::Ref<Engine::Object> playButton;
    Engine::Ref<Engine::Object> finishText;
    Engine::Ref<Engine::Object> infoChallenge;
    Engine::Ref<Engine::Object> failChallenge;
    Engine::Ref<Engine::UI::Label> stageText;
    Engine::Ref<Engine::UI::Label> amountText;
    std::vector<PlayerRange> playerRange;

    PlayerInfoLoader playerInfoLoader;
    PlayerInfos participants;
    bool participantsLoaded = false;
    int recentStage = 0;
    int targetStage = 0;
    Engine::RoutineHandle jumping;

    DESCRIBE(EventStreakQuestPopUp, (),
             (closePopUpAction, playerGroupMovement, monoCountdown, tapContinue, playButton, finishText, infoChallenge,
              failChallenge, stageText, amountText, playerRange))
};

/// The share of the 10,000 coins with the avatars of those who share it.
class RewardStreakQuestPopUp : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UI/CliffAdventure/RewardCliffAdventurePopup";
    static constexpr const char* REWARD_WHERE = "CliffAdventureReward";

    void ShowAndClaimReward(const PlayerInfos& winners);
    /// Claims 10,000 / `winnerAmount` coins at once and counts them up on screen.
    void ShowAndClaimGift(int winnerAmount);

protected:
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::Label> amountReward;
    Engine::Ref<Engine::UI::Label> description;
    Engine::Ref<PreviewProfileGroup> previewProfileGroup;

    DESCRIBE(RewardStreakQuestPopUp, (), (amountReward, description, previewProfileGroup))
};

/// A level end's chain step: the quest popup, while a quest runs.
class StreakQuestOpenAction : public SubPopUpAction<EventStreakQuestPopUp> {
public:
    bool Available() override;

protected:
    void SetUpPopUp(EventStreakQuestPopUp&) override {}

    DESCRIBE(StreakQuestOpenAction, (), ())
};

/// The quest popup's play button: opened from a level end it closes the popup, which lets the chain go on to the
/// next level; opened from home it plays the player's level.
class StreakQuestPlayButton : public UILevel {
public:
    static inline bool isPlaying = false;

    void OnClick() override;

    DESCRIBE(StreakQuestPlayButton, (UILevel), ())
};

/// On the level end's buttons: what follows comes from a level.
class StreakQuestContinueButton : public ClickAction {
protected:
    void OnClick() override { StreakQuestPlayButton::isPlaying = true; }

    DESCRIBE(StreakQuestContinueButton, (), ())
};

}  // namespace Tavimo::Runtime::StreakQuest
