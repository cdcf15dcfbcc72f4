/*
 * Plays the streak quest's progress from the stage last shown (recentStage) to the stage reached
 * (targetStage), and pays the shared reward at the end. OnEnable takes both from the quest record
 * and loads the participants; OnLoaded then lets the group stand, jump up stage by stage, or fall.
 * JumpTween thins `participants` at each stage, so the list left at the last one is the list of
 * winners, which CheckWin hands to the reward popup. Expiry, a fall and a win each finish the
 * quest.
 */
#include "events/quest/EventStreakQuestPopUp.h"

#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "events/quest/StageAnimation.h"
#include "events/quest/StreakQuestDataController.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "framework/widgets/NumberText.h"
#include "home/helpers/ClickActions.h"
#include "net/data/Database.h"
#include "rewards/coins/ICoinManager.h"
#include "rewards/effects/EffectHelper.h"
#include "rewards/gifts/CoinGift.h"
#include "rewards/time/MonoCountdown.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Tavimo::Runtime::StreakQuest {
namespace {

void Show(const Engine::Ref<Engine::Object>& object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}

}  // namespace

void EventStreakQuestPopUp::TopBarSetting(TopBarState state) {
    Show(infoChallenge, state == TopBarState::INFO);
    Show(failChallenge, state == TopBarState::FAILED);
}

void EventStreakQuestPopUp::SetStageText() {
    if (stageText) {
        stageText->SetText(std::to_string(recentStage));
    }
}

// The bool overload adds the player to the stored codes, while the int one shows its number as
// given: with 9 codes, SetAmountText(true) shows 10 and SetAmountText(1) shows 1. Absent codes
// count as 0.
void EventStreakQuestPopUp::SetAmountText(bool playerCanPass) {
    const auto codes = StreakQuestDataController::Data().participantCodes;
    SetAmountText((playerCanPass ? 1 : 0) + static_cast<int>(codes ? codes->size() : 0));
}

void EventStreakQuestPopUp::SetAmountText(int amount) {
    if (amountText) {
        amountText->SetText(fmt::format("{}/{}", amount, JOINER_AMOUNT));
    }
}

Engine::Tween EventStreakQuestPopUp::UpdateAmountText(int from, int to, float duration) {
    if (amountText) {
        // Ends a count still running on this label, so that two counts do not write to it in turn.
        Engine::Tweens::Complete(*amountText);
    }
    // Shared by the getter and setter lambdas, because the tween goes on after this method
    // returns.
    auto value = std::make_shared<float>(static_cast<float>(from));
    Engine::Tween count = Engine::Tweens::To([value] { return *value; },
                                             [this, value](float v) {
                                                 *value = v;
                                                 SetAmountText(static_cast<int>(std::lround(v)));
                                             },
                                             static_cast<float>(to), duration)
                              .SetEase(Engine::Ease::OutQuad);
    if (amountText) {
        count.SetTarget(*amountText);
    }
    return count;
}

void EventStreakQuestPopUp::ShowTapContinue(bool show) {
    Show(tapContinue, show);
}

void EventStreakQuestPopUp::ShowPlayButton(bool show) {
    Show(playButton, show);
}

void EventStreakQuestPopUp::FinishQuest() {
    StreakQuestDataController::FinishQuest();
}

void EventStreakQuestPopUp::OnEnable() {
    // Finishes tweens left from an earlier showing before the stages are read anew.
    Engine::Tweens::Complete(*this);
    StreakQuestGameData data = StreakQuestDataController::Data();
    recentStage = data.recentStreak;
    targetStage = data.streak;
    const std::vector<int> codes = data.participantCodes.value_or(std::vector<int>{});

    if (monoCountdown) {
        monoCountdown->GetObject().SetActive(true);
        monoCountdown->RegistryExpireTime(*this, [this] { OnExpireTime(); });
        monoCountdown->SetupTargetTime(std::make_shared<TimeUtility::CustomTargetTime>(data.endEventTime.ToDateTime()));
    }
    Show(finishText, false);
    ShowTapContinue(false);
    ShowPlayButton(false);
    TopBarSetting(TopBarState::INFO);
    SetStageText();
    SetAmountText(true);
    if (playerGroupMovement) {
        playerGroupMovement->SetUpBaseJump(recentStage);
        // The player stands on its rock while the others' rows are on their way.
        playerGroupMovement->SetupGroupStanding(recentStage, PlayerInfos{});
    }
    // Rows kept from an earlier showing are drawn at once when no jump or fall is due. Just the
    // counts are compared, so the load below still runs and replaces them. A list that JumpTween
    // has thinned no longer matches the codes in length and waits for the load.
    if (participantsLoaded && participants.size() == codes.size() && recentStage == targetStage) {
        if (playerGroupMovement) {
            playerGroupMovement->SetupGroupStanding(recentStage, participants);
        }
        CheckWin();
    }
    playerInfoLoader.Load(codes, [this](const PlayerInfos& infos) { OnLoaded(infos); });
}

void EventStreakQuestPopUp::OnDisable() {
    Engine::Tweens::Complete(*this);
    // Stops the catch-up between stages. Stages already passed were recorded as their jumps began,
    // so the next opening resumes from there.
    jumping.Stop();
    if (monoCountdown) {
        monoCountdown->UnRegistryExpireTime(*this);
    }
    playerInfoLoader.StopAllReceived();
}

void EventStreakQuestPopUp::OnLoaded(const PlayerInfos& infos) {
    participants = infos;
    participantsLoaded = true;
    // Either the last stage was already shown or nothing has changed, so there is no move to play.
    if (recentStage > STAGE_AMOUNT - 1 || recentStage == targetStage) {
        if (playerGroupMovement) {
            // The standing index is clamped to the last one: with 7 standings, a target of 7 gives
            // 6.
            playerGroupMovement->SetupGroupStanding(std::min(targetStage, playerGroupMovement->StandingCount() - 1),
                                                    participants);
        }
        CheckWin();
    } else if (targetStage > recentStage) {
        jumping.Stop();
        jumping = StartRoutine(JumpRoutine());
    } else {
        // The target lies below the stage shown, so the streak broke: the player falls from the
        // shown stage, and a second later the quest is closed as failed.
        Engine::Sequence fall;
        fall.SetTarget(*this);
        fall.Append(JumpTween(recentStage, false));
        fall.AppendInterval(1);
        fall.AppendCallback([this] { Finished(); });
    }
}

Engine::Routine EventStreakQuestPopUp::JumpRoutine() {
    // Fixed before the loop, which changes recentStage. From 2 with a target of 4, it plays the
    // jumps from 2 and from 3, unless STAGE_AMOUNT ends it sooner.
    const int goal = std::min(targetStage, STAGE_AMOUNT);
    for (int i = recentStage; i < goal; ++i) {
        recentStage = i + 1;
        // Recorded before the jump is played, so closing the popup midway does not replay this
        // stage. The label follows after landing.
        StreakQuestDataController::SetRecentStreak(recentStage);
        Engine::Sequence jump = JumpTween(i, true);
        co_await jump;
        SetStageText();
    }
    co_await Engine::Seconds(1.4f);
    CheckWin();
}

// Cuts `participants` at the time of the call, not when the sequence plays, so calls must follow
// the order of the stages, once for each.
Engine::Sequence EventStreakQuestPopUp::JumpTween(int from, bool playerPasses) {
    Engine::Sequence jump;
    jump.SetTarget(*this);
    if (from >= STAGE_AMOUNT || !playerGroupMovement) {
        // An empty sequence that callers can still await or extend; nobody is cut in this case.
        return jump;
    }
    // The + 1 is the player. With 40 others of whom 10 drop out, the counter goes from 41 to 31 if
    // the player passes, and to 30 if not.
    const int before = static_cast<int>(participants.size()) + 1;
    StageCut cut = CutStage(playerRange, from + 1, participants);
    participants = cut.goOn;
    const int after = (playerPasses ? 1 : 0) + static_cast<int>(participants.size());
    const size_t fallers = std::min<size_t>(cut.failed.size(), MAX_PLAYER_FAILED_AMOUNT);
    // Fallers take their preview places first and jumpers get the rest. PREVIEW_PLAYER_AMOUNT must
    // be at least MAX_PLAYER_FAILED_AMOUNT, or this unsigned difference wraps round to a huge
    // number.
    const size_t jumpers = std::min<size_t>(participants.size(), PREVIEW_PLAYER_AMOUNT - fallers);
    const auto [going, falling] =
        playerGroupMovement->SetupGroupStanding(from, PlayerInfos(participants.begin(), participants.begin() + jumpers),
                                                PlayerInfos(cut.failed.begin(), cut.failed.begin() + fallers));
    jump.Append(playerGroupMovement->GroupJump(from, going, falling, playerPasses));
    jump.AppendCallback([this, before, after] { UpdateAmountText(before, after, 1); });
    return jump;
}

void EventStreakQuestPopUp::CheckWin() {
    if (recentStage < STAGE_AMOUNT) {
        ShowPlayButton(true);
        return;
    }
    ShowPlayButton(false);
    // The reward is paid once a quest: a popup that reaches the last stage again (from its cached rows and then from
    // the rows that arrive) finds the quest already over.
    if (StreakQuestDataController::Data().eventState != StreakQuestState::INPROGRESS) {
        ShowTapContinue(true);
        return;
    }
    // Closes the quest before the delay, so another CheckWin during the half second stops at the
    // state test above.
    FinishQuest();
    // Takes the close action off this popup, so that hiding it does not run the action;
    // ShowWinReward passes it on to the reward popup.
    std::function<void()> action = closePopUpAction ? std::exchange(closePopUpAction->onClosePopUp, nullptr) : nullptr;
    Engine::Sequence toReward;
    toReward.SetTarget(*this);
    toReward.AppendInterval(0.5f);
    toReward.AppendCallback([this, action = std::move(action)]() mutable {
        Brackwell::Runtime::PopUp::Hide(GetObject());
        ShowWinReward(std::move(action));
    });
}

void EventStreakQuestPopUp::ShowWinReward(std::function<void()> action) {
    RewardStreakQuestPopUp* reward = nullptr;
    ClosePopUpAction* close = ActionHelper::OpenPopUp<RewardStreakQuestPopUp>(reward);
    if (close && action) {
        ActionHelper::AddOnClose(*close, std::move(action));
    } else if (action) {
        // With no close hook to hang it on, the action runs at once, so whatever waits for it
        // still goes on.
        action();
    }
    if (reward) {
        reward->ShowAndClaimReward(participants);
    }
    StreakQuestDataController::FinishQuest();
}

void EventStreakQuestPopUp::OnExpireTime() {
    // The quest is over: a catch-up still running would write its stages into the next quest's record.
    jumping.Stop();
    // INFO needs both the shown and the reached stage at STAGE_AMOUNT. A catch-up cut short before
    // the last stage therefore shows FAILED.
    TopBarSetting(recentStage <= STAGE_AMOUNT - 1 || targetStage < STAGE_AMOUNT ? TopBarState::FAILED
                                                                                : TopBarState::INFO);
    ShowPlayButton(false);
    ShowTapContinue(true);
    if (monoCountdown) {
        monoCountdown->GetObject().SetActive(false);
    }
    Show(finishText, true);
    FinishQuest();
}

void EventStreakQuestPopUp::Finished() {
    FinishQuest();
    TopBarSetting(TopBarState::FAILED);
    ShowPlayButton(false);
    ShowTapContinue(true);
}

void RewardStreakQuestPopUp::ShowAndClaimReward(const PlayerInfos& winners) {
    if (previewProfileGroup) {
        previewProfileGroup->SetupPreview(winners);
        Engine::UI::RebuildLayouts();
    }
    if (description) {
        description->SetText(
            fmt::format("You are sharing the reward with {0} other winners!", static_cast<int>(winners.size())));
    }
    // `winners` holds the others, so the player is added here and taken off again for RewardShare:
    // 4 others give 5 winners and RewardShare(4).
    ShowAndClaimGift(static_cast<int>(winners.size()) + 1);
}

void RewardStreakQuestPopUp::ShowAndClaimGift(int winnerAmount) {
    const int coins = RewardShare(winnerAmount - 1);
    // Claimed before the label is touched, so the payment depends neither on a label being set nor
    // on the count-up running to its end.
    CoinGift(coins).ClaimGift(REWARD_WHERE);
    if (!amountReward) {
        return;
    }
    amountReward->SetText("0");
    auto value = std::make_shared<float>(0.0f);
    Engine::Tweens::To([value] { return *value; },
                       [label = amountReward, value](float v) {
                           *value = v;
                           // The label is held by reference and tested at each step, as it may be
                           // gone while the tween still runs.
                           if (label) {
                               label->SetText(Brackwell::Runtime::GroupedNumber(static_cast<int>(std::lround(v))));
                           }
                       },
                       static_cast<float>(coins), 1)
        .SetTarget(*this)
        .OnComplete([label = amountReward] {
            if (label) {
                Presenter::RewardEffector::EffectHelper::BlinkImpactEffect(label->GetTransform(), 1);
            }
        });
}

// The count-up has this popup as its target, so it is ended here. The coin manager is told on each
// disable, whether or not a reward was claimed.
void RewardStreakQuestPopUp::OnDisable() {
    Engine::Tweens::Complete(*this, false);
    Brackwell::Runtime::Service<ICoinManager>::Impl().OnCoinChange();
}

bool StreakQuestOpenAction::Available() {
    return StreakQuestDataController::Data().eventState == StreakQuestState::INPROGRESS;
}

void StreakQuestPlayButton::OnClick() {
    if (!isPlaying) {
        UILevel::OnClick();
        return;
    }
    // With isPlaying set, the click just closes the quest popup, if there is one, and starts no
    // level through UILevel.
    if (auto* popUp = Brackwell::Runtime::PopUp::GetDefault<EventStreakQuestPopUp>()) {
        Brackwell::Runtime::PopUp::Hide(popUp->GetObject());
    }
}

}  // namespace Tavimo::Runtime::StreakQuest
