/*
 * Shows the outcome of a contest week and leads the player into the next one. The checker asks for
 * the group's rows when it is enabled and when a week starts or ends; the answer is stored and,
 * once the week has ended, brings up the claim or the continue button. Either tap closes the week,
 * which drops the stored group and asks for a new one. The board then turns over, at once after a
 * continue and after the reward display's notice on a claim, and the rows are requested again in
 * its middle and at its end.
 */
#include "social/weekly/WeeklyContestResultChecker.h"

#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/ParticleSystem.h"
#include "framework/lists/SimpleListView.h"
#include "framework/widgets/InputBlockers.h"
#include "net/config/VeltraConfig.h"
#include "rewards/display/GiftPackageDisplay.h"
#include "rewards/display/RewardDisplayUtility.h"
#include "social/leaderboard/LeaderboardConfig.h"
#include "social/weekly/WeeklyContestDatabase.h"
#include "social/weekly/WeeklyContestEventManager.h"

namespace Tavimo::Runtime::Leaderboard::WeeklyContest {

void ContinueEventButton::OnClick() {
    if (onClickAction) {
        // The action may hide this button, which clears it.
        const std::function<void()> action = onClickAction;
        action();
    }
}

void ContinueEventButton::SetShown(bool shown) {
    if (buttonObject) {
        buttonObject->SetActive(shown);
    }
}

void ChangeWeekAnimator::Completed() {
    if (listView) {
        Engine::Tweens::Complete(*listView, false);
    }
    if (topBoard) {
        Engine::Tweens::Complete(*topBoard, false);
    }
    // The slides are tweens of their own, targeted at each rect, so completing the sequence alone
    // would not reach them.
    for (const auto& element : elements) {
        if (element) {
            Engine::Tweens::Complete(*element, false);
        }
    }
    Engine::Tweens::Complete(*this, true);
}

Engine::Sequence ChangeWeekAnimator::DoChangeBoard() {
    Completed();
    // The positions recorded here are both where the slide out starts and where the slide in ends,
    // so a row caught in mid-move would come to rest in the wrong place.
    topBoardStartPos = topBoard ? topBoard->AnchoredPosition() : Engine::Vector2{};
    elements.clear();
    startPositions.clear();
    if (listView) {
        for (ElementContentContainer* row : listView->GetObject().GetComponentsInChildren<ElementContentContainer>()) {
            auto* rect = row->GetObject().GetComponent<Engine::UI::RectTransform>();
            if (rect && row->GetObject().ActiveInHierarchy()) {
                // Both lists grow together, so that index i names a row and its resting position.
                // Inactive rows are left out and cost no waiting time.
                elements.emplace_back(rect);
                startPositions.push_back(rect->AnchoredPosition());
            }
        }
    }
    Engine::Sequence sequence;
    // Completed() finds the running sequence by this target.
    sequence.SetTarget(*this);
    sequence.AppendCallback([this] {
        if (auto* blocker = UI::BlockUI::Instance()) {
            blocker->Block();
            blocking = true;
        }
    });
    CloseBoard(sequence);
    sequence.AppendCallback([this] { OnChangeBoard(); });
    OpenBoard(sequence);
    sequence.AppendCallback([this] {
        // Unlocks only what this turn-over has blocked: without a blocker at the start there is no
        // block to give back.
        if (auto* blocker = UI::BlockUI::Instance(); blocker && blocking) {
            blocker->Unlock();
        }
        blocking = false;
    });
    sequence.Play();
    return sequence;
}

// Appends the slide out, with the podium first and each row one interval after the one before. By
// the default values, ten rows start at 0.1 to 1.0 seconds, and the closing wait of 0.32 lets the
// last one finish, so the part takes 1.32 seconds.
void ChangeWeekAnimator::CloseBoard(Engine::Sequence& sequence) {
    const float w = screenWidth;
    // The moves run beside the sequence, which only waits the stated intervals.
    const auto slideOut = [this, w](Engine::Ref<Engine::UI::RectTransform> rect, Engine::Vector2 from) {
        if (!rect) {
            return;
        }
        Engine::Tweens::To(rect->AnchoredPositionProperty(), Engine::Vector2{from.x - w, from.y}, timeMove)
            .SetEase(easeMove)
            .SetTarget(*rect)
            .OnComplete([rect, from, w] {
                // Once out on the left, the rect jumps to the same distance on the right, from
                // where OpenBoard brings it back: a rest at x = 0 goes to -1400 and then to 1400.
                // It is checked again because it may be gone by the time the move ends.
                if (rect) {
                    rect->SetAnchoredPosition({from.x + w, from.y});
                }
            })
            .Play();
    };
    sequence.AppendCallback([slideOut, this] { slideOut(topBoard, topBoardStartPos); });
    for (size_t index = 0; index < elements.size(); ++index) {
        sequence.AppendInterval(interval);
        sequence.AppendCallback([slideOut, this, index] { slideOut(elements[index], startPositions[index]); });
    }
    sequence.AppendInterval(timeMove);
}

void ChangeWeekAnimator::OpenBoard(Engine::Sequence& sequence) {
    const auto slideIn = [this](Engine::Ref<Engine::UI::RectTransform> rect, Engine::Vector2 to) {
        if (rect) {
            Engine::Tweens::To(rect->AnchoredPositionProperty(), to, timeMove)
                .SetEase(easeMove)
                .SetTarget(*rect)
                .Play();
        }
    };
    sequence.AppendCallback([slideIn, this] { slideIn(topBoard, topBoardStartPos); });
    for (size_t index = 0; index < elements.size(); ++index) {
        sequence.AppendInterval(interval);
        sequence.AppendCallback([slideIn, this, index] { slideIn(elements[index], startPositions[index]); });
    }
    // The last row's slide is split so that the particles start while it still moves: 0.176
    // seconds before the burst and 0.144 after it add up to the default 0.32.
    sequence.AppendInterval(0.55f * timeMove);
    sequence.AppendCallback([this] {
        if (particle) {
            particle->Play();
        }
    });
    sequence.AppendInterval(0.45f * timeMove);
    // The slide callbacks look up their row by index when they run, so the lists may be emptied
    // only after the last of them.
    sequence.AppendCallback([this] {
        elements.clear();
        startPositions.clear();
    });
}

void WeeklyContestResultChecker::OnCreate() {
    // Places count from 0 here, so index 0 holds the first place's gifts. ShowButtons and
    // CheckAndClaimReward take the list's size as the number of rewarded places.
    rewardList = {rank1Reward, rank2Reward, rank3Reward};
}

void WeeklyContestResultChecker::OnEnable() {
    endNotice = WeeklyContestDatabase::onEndEvent.Subscribe(*this, [this] { RequestUpdateData(); });
    // A first visit has no group until the new week starts: its rows are asked for then.
    startNotice = WeeklyContestDatabase::onStartEvent.Subscribe(*this, [this] { RequestUpdateData(); });
    // Registered before the request at the end of this method, so that its answer finds a handler.
    answers = DataReceiverWeeklyContestRank::Subscribe(
        *this, [this](const ScWeeklyContestRank& answer) { OnParticipantsResponse(answer); });
    if (continueButton) {
        continueButton->SetupButtonEvent([this] { OnContinueButtonClick(); });
    }
    if (claimButton) {
        claimButton->SetupButtonEvent([this] { OnClaimButtonClick(); });
    }
    HideButtons();
    if (WeeklyContestDatabase::IsInitDataEmpty()) {
        WeeklyContestDatabase::LoadInitData();
    }
    RequestUpdateData();
}

void WeeklyContestResultChecker::OnDisable() {
    endNotice.Unsubscribe();
    startNotice.Unsubscribe();
    answers.Unsubscribe();
}

void WeeklyContestResultChecker::RequestUpdateData() {
    if (WeeklyContestDatabase::IsInitDataEmpty()) {
        return;
    }
    CsWeeklyContestRank(WeeklyContestDatabase::GetParticipantsCodes()).Send();
}

void WeeklyContestResultChecker::OnParticipantsResponse(const ScWeeklyContestRank& answer) {
    // Between a claim and the next week there is no group, and the solo events ask with codes of their own: neither
    // answer is this table's, nor may it offer a claim.
    if (!WeeklyContestDatabase::IsGroupAnswer(answer)) {
        return;
    }
    if (WeeklyContestDatabase::IsEventEnded()) {
        WeeklyContestDatabase::AddScoreData(answer.users);
        WeeklyContestDatabase::UpdateEvent();
        WeeklyContestDatabase::GetResult();
        // Picks the button by the cached rank, so it comes after the rows are stored and the
        // result is fetched. Each further answer for the ended week runs this again, which leaves
        // the buttons and the list as they are.
        ShowButtons();
    } else {
        WeeklyContestDatabase::AddData(answer.users);
        WeeklyContestDatabase::UpdateEvent();
    }
}

void WeeklyContestResultChecker::ShowButtons() {
    const int rank = WeeklyContestDatabase::RankCache();
    // Ranks 0 to 2 get the claim button; rank 3 and beyond, or a negative one, get the continue
    // button.
    const bool rewarded = rank >= 0 && rank < static_cast<int>(rewardList.size());
    if (continueButton) {
        continueButton->SetShown(!rewarded);
    }
    if (claimButton) {
        claimButton->SetShown(rewarded);
    }
    if (buttonBoard) {
        buttonBoard->GetObject().SetActive(true);
        LiftList(buttonBoard->SizeDelta().y - BUTTON_BOARD_OVERLAP);
    }
}

void WeeklyContestResultChecker::HideButtons() {
    if (buttonBoard) {
        buttonBoard->GetObject().SetActive(false);
    }
    LiftList(0);
}

void WeeklyContestResultChecker::LiftList(float height) {
    // By the difference only: the list keeps its own lower edge clear of a banner the same way.
    if (scrollMask) {
        Engine::Vector2 offset = scrollMask->OffsetMin();
        // Repeated calls do not add up: a first call with 166 raises the edge by 166, a second one
        // by 0, and a call with 0 lowers it by 166 again.
        offset.y += height - lifted;
        scrollMask->SetOffsetMin(offset);
    }
    lifted = height;
}

// Leaves the stored result alone; both tap handlers reset it themselves afterwards. Until the new
// group arrives, RequestUpdateData sends nothing.
void WeeklyContestResultChecker::CloseWeek() {
    WeeklyContestDatabase::ResetInitData();
    // The flag would otherwise stay until the next week's start, and a rank answer meanwhile offer the claim again.
    WeeklyContestDatabase::SetEventEnded(false);
    if (eventManager) {
        eventManager->RequestInitData();
    }
}

void WeeklyContestResultChecker::OnClaimButtonClick() {
    // Read before the week is closed, because the reward depends on the place in the old week.
    const int rank = WeeklyContestDatabase::RankCache();
    CloseWeek();
    HideButtons();
    CheckAndClaimReward(rank);
    WeeklyContestDatabase::SetResult(WeeklyContestDatabase::NO_RESULT);
    WeeklyContestDatabase::GetResult();
}

void WeeklyContestResultChecker::OnContinueButtonClick() {
    CloseWeek();
    WeeklyContestDatabase::SetResult(WeeklyContestDatabase::NO_RESULT);
    WeeklyContestDatabase::GetResult();
    HideButtons();
    ResetBoardOnEventStart();
}

void WeeklyContestResultChecker::CheckAndClaimReward(int rank) {
    if (rank < 0 || rank >= static_cast<int>(rewardList.size())) {
        return;
    }
    // Keeps a single handler for the notice, and registers it before the display opens so that the
    // notice cannot be missed.
    claimShown.Unsubscribe();
    claimShown = ::GiftPackageDisplay::OnClaimReward.Subscribe(*this, [this] { ResetBoardOnEventStart(); });
    Reward::RewardDisplayUtility::Claim(rewardList[rank], REWARD_REASON);
    Reward::RewardDisplayUtility::Show(rewardList[rank]);
}

void WeeklyContestResultChecker::ResetBoardOnEventStart() {
    // The notice is shared by all gift displays, so a handler left in place would turn the board
    // over after an unrelated reward.
    claimShown.Unsubscribe();
    if (!changeWeekAnimator) {
        RequestUpdateData();
        return;
    }
    // Asks for the rows while the old ones are off the screen. If the new group has not arrived by
    // then, the request does nothing, and the one at the end of the turn-over tries again.
    Engine::Subscription halfway = changeWeekAnimator->OnChangeBoard.Subscribe(*this, [this] { RequestUpdateData(); });
    changeWeekAnimator->DoChangeBoard().OnComplete([this, halfway]() mutable {
        halfway.Unsubscribe();
        RequestUpdateData();
    });
}

void WeeklyContestTimer::OnEnable() {
    if (timer) {
        // The setting is read only here, so a change shows the next time the component is enabled.
        timer->SetActive(Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig::Instance<LeaderboardConfig>()
                             ->enableWeeklyContest);
    }
}

void WeeklyContestPreviewReward::OnEnable() {
    // The notice reports taps on any button, so the handler picks out its own by address. Preview
    // buttons are tried first, up to the shorter of the two lists, and a match returns before the
    // component's own button is considered.
    clicks = Engine::UI::Button::Clicked.Subscribe(*this, [this](Engine::UI::Button& clicked) {
        for (size_t index = 0; index < previewRewards.size() && index < previewRewardButtons.size(); ++index) {
            if (previewRewardButtons[index].Get() == &clicked) {
                ShowReward(static_cast<int>(index));
                return;
            }
        }
        if (&clicked.GetObject() == &GetObject()) {
            HideAll();
        }
    });
}

void WeeklyContestPreviewReward::OnDisable() {
    clicks.Unsubscribe();
    // Closes an open preview, so that the next visit starts with none showing.
    HideAll();
}

void WeeklyContestPreviewReward::ShowReward(int index) {
    if (index < 0 || index >= static_cast<int>(previewRewards.size())) {
        return;
    }
    // Read before the loop, which changes the very state it asks about. With preview 1 open, a tap
    // on 1 hides everything, while a tap on 2 hides 1 and shows 2, so at most one is open.
    const bool showing = previewRewards[index] && previewRewards[index]->ActiveSelf();
    for (size_t other = 0; other < previewRewards.size(); ++other) {
        if (previewRewards[other]) {
            previewRewards[other]->SetActive(!showing && static_cast<int>(other) == index);
        }
    }
}

void WeeklyContestPreviewReward::HideAll() {
    for (const auto& preview : previewRewards) {
        if (preview) {
            preview->SetActive(false);
        }
    }
}

}  // namespace Tavimo::Runtime::Leaderboard::WeeklyContest
