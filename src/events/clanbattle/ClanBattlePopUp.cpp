/*
 * Runs the clan battle's popups: an intro board to join, a matching screen that shows the
 * opponents, and a progress board with both rankings and the final claim. The status in the
 * service's client data decides which board the main popup shows. Joining asks for a match, hides
 * the main popup, plays the matching screen and returns to the main popup. A ranking that is no
 * longer ongoing leads to the claim button, or ends the battle directly if there is nothing to
 * hand out. Service answers may come late, so their callbacks hold a Ref and test it.
 */
#include "events/clanbattle/ClanBattlePopUp.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/clanbattle/ClanBattleHome.h"
#include "events/clanbattle/ClanBattleRewards.h"
#include "events/clanbattle/IClanBattleService.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "home/profile/UIPlayerProfile.h"
#include "rewards/time/MonoCountdown.h"
#include "social/clans/ClanLogoManifest.h"
#include "social/clans/ui/UIClanInfo.h"
#include "social/leaderboard/PlayerProfilePreview.h"
#include "social/leaderboard/RankPresenter.h"

namespace Tavimo::Runtime::Event::ClanBattle {

using Brackwell::Runtime::PopUp;
using Status = ClanBattleData::ClanBattleEventStatus;

namespace {

IClanBattleService& Battle() {
    return Brackwell::Runtime::Service<IClanBattleService>::Impl();
}

// Tolerates an empty reference, so a board can be built without some of its optional parts.
// SetText does the same for labels.
void Show(const Engine::Ref<Engine::Object>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void SetText(const Engine::Ref<Engine::UI::Label>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

void ShowLogo(const Engine::Ref<Engine::UI::Image>& image, int avatarId) {
    if (!image) {
        return;
    }
    // An id without a logo leaves the image as it was, which on a reused row is the previous
    // clan's picture.
    if (const auto logo = Clan::ClanLogoManifest::Default().Get(avatarId)) {
        image->SetSprite(logo->sprite);
    }
}

/// Makes row `index` from the template, or takes the one made before.
template <class Row>
Row* RowAt(std::vector<Engine::Ref<Row>>& rows, size_t index, const Engine::Ref<Engine::Object>& rowTemplate,
           const Engine::Ref<Engine::Transform>& content) {
    // Fills the list up to the wanted index: with 3 rows and index 3, one clone is made. Rows are
    // kept between calls, so a refresh reuses them.
    while (rows.size() <= index) {
        // Without a template or a parent no row can be made, and callers have to handle the null.
        if (!rowTemplate || !content) {
            return nullptr;
        }
        Engine::Object& made = Engine::Templates::Clone(*rowTemplate, &content->GetObject());
        // The clone's component is stored even if it is null, so that list positions keep matching
        // row indices.
        rows.emplace_back(made.GetComponent<Row>());
    }
    Row* row = rows[index].Get();
    if (row) {
        // A reused row may have been hidden by HideFrom after a shorter list.
        row->GetObject().SetActive(true);
    }
    return row;
}

template <class Row>
void HideFrom(std::vector<Engine::Ref<Row>>& rows, size_t count) {
    // Surplus rows are hidden and not destroyed: after 10 rows, a list of 8 hides indices 8 and 9.
    for (size_t index = count; index < rows.size(); ++index) {
        if (rows[index]) {
            rows[index]->GetObject().SetActive(false);
        }
    }
}

}  // namespace

void ClanBattlePopUp::Open() {
    if (auto* popup = PopUp::GetDefault<ClanBattlePopUp>()) {
        // A fresh opening allows Close to bring the popup back once more. The reopening in Close
        // calls DoShow directly, which leaves this flag alone.
        popup->reopenedAfterEnd = false;
        Brackwell::Runtime::DoShow(*popup);
    }
}

// Shows exactly one of the two boards where both are set; Starting and Ended both lead to the
// intro board.
void ClanBattlePopUp::OnEnable() {
    const bool inProgress = Battle().ClientData().eventStatus == Status::InProgress;
    if (inProgress && inProgressBoard) {
        // The board is activated before it is refreshed. Its OnEnable hides the claim button,
        // which would undo the result of a refresh that was answered at once.
        inProgressBoard->GetObject().SetActive(true);
        inProgressBoard->Refresh();
    } else if (inProgressBoard) {
        inProgressBoard->GetObject().SetActive(false);
    }
    if (!inProgress && introBoard) {
        introBoard->GetObject().SetActive(true);
        introBoard->Refresh();
    } else if (introBoard) {
        introBoard->GetObject().SetActive(false);
    }
}

// Closing after the battle has ended brings the popup back one time, now with the intro board.
// First close: ended and not yet reopened, so `reopen` is true and the flag is set. Second close:
// the flag is set, `reopen` is false and the popup stays hidden.
void ClanBattlePopUp::Close() {
    const bool ended = Battle().ClientData().eventStatus == Status::Ended;
    const bool reopen = ended && !reopenedAfterEnd;
    reopenedAfterEnd = reopenedAfterEnd || reopen;
    Engine::Sequence hiding = Brackwell::Runtime::DoHide(*this);
    if (reopen) {
        const Engine::Ref<ClanBattlePopUp> self(this);
        // Showing waits until the hiding has finished, so the two animations do not run against
        // each other.
        hiding.OnComplete([self] {
            if (self) {
                Brackwell::Runtime::DoShow(*self);
            }
        });
    }
}

void ClanBattleIntroBoard::OnCreate() {
    if (timer) {
        // When the countdown runs out the board asks again whether a battle exists, which swaps
        // the start button for the ended notice if none does.
        timer->RegistryExpireTime(*this, [this] { Refresh(); });
    }
}

void ClanBattleIntroBoard::OnDestroy() {
    if (timer) {
        timer->UnRegistryExpireTime(*this);
    }
}

void ClanBattleIntroBoard::OnEnable() {
    Show(matchingNotify, false);
    if (timer) {
        timer->SetupTargetTime(std::make_shared<ClanBattleTargetTime>());
    }
}

void ClanBattleIntroBoard::Refresh() {
    // Both are hidden until the answer is there, so an old answer cannot be tapped in the
    // meantime.
    Show(startEventButton, false);
    Show(eventEndedNotify, false);
    const Engine::Ref<ClanBattleIntroBoard> self(this);
    Battle().CheckEventExist(
        [self] {
            if (self) {
                Show(self->startEventButton, true);
                Show(self->eventEndedNotify, false);
            }
        },
        [self] {
            if (self) {
                SetText(self->timerText, "Finished");
                Show(self->startEventButton, false);
                Show(self->eventEndedNotify, true);
            }
        },
        this);
}

// Shows the waiting notice, then asks for a match while WaitForMatch runs beside it. The answer
// removes the notice and stops the wait; if the wait ends first, the player gets a close button
// and may try again.
void ClanBattleIntroBoard::StartEvent() {
    SetText(matchingNotifyText, "Getting data...");
    Show(matchingNotify, true);
    Show(matchingCloseButton, false);
    // A tap during a running search only brings the notice back and sends no second request.
    if (matching) {
        return;
    }
    // The flag and the wait are set before the request, because an answer given within the call
    // resets the one and stops the other.
    matching = true;
    waiting = StartRoutine(WaitForMatch());
    const Engine::Ref<ClanBattleIntroBoard> self(this);
    Battle().FindMatch([self](const ClanBattleRankingData& ranking) {
        if (!self) {
            return;
        }
        Show(self->matchingNotify, false);
        self->matching = false;
        self->waiting.Stop();
        auto* battle = PopUp::GetDefault<ClanBattlePopUp>();
        if (!battle) {
            return;
        }
        // Copied because the hiding animation ends after this callback has returned, when the
        // `ranking` reference may no longer be valid.
        const std::vector<ClanRankingData> clans = ranking.rankingClansData;
        Brackwell::Runtime::DoHide(*battle).OnComplete([clans] {
            if (auto* show = PopUp::GetDefault<ClanMatchingPopUp>()) {
                show->SetupMatching(clans);
                Brackwell::Runtime::DoShow(*show);
            }
        });
    });
}

Engine::Routine ClanBattleIntroBoard::WaitForMatch() {
    // An answer stops the routine during this pause, so the lines below run only when none came in
    // time.
    co_await Engine::Seconds(NoMatchSeconds);
    SetText(matchingNotifyText, "No match found!");
    Show(matchingCloseButton, true);
    // Lets StartEvent send a new request after the failed search.
    matching = false;
}

// Takes 0-based list places and keeps 1-based ranks: index 2 becomes rank 3. Index -1, from an
// empty list, becomes rank 0, for which no reward exists.
void ClanBattleClaimButton::SetRewards(int clanIndex, int memberIndex) {
    clanRank = clanIndex + 1;
    memberRank = memberIndex + 1;
    const ClanBattleHomeManager* manager = ClanBattleHomeManager::Instance.Get();
    if (!manager) {
        return;
    }
    if (const auto* reward = manager->GetClanReward(clanRank)) {
        clanRewards = reward->gift;
    }
    if (const auto* reward = manager->GetMemberReward(memberRank)) {
        memberRewards = reward->gift;
    }
}

void ClanBattleClaimButton::Claim() {
    // Hidden before any check, so each way out of this method leaves the button away.
    Show(claimButtonBoard, false);
    // A battle already ended on this device pays nothing more, whatever the board shows.
    if (Battle().ClientData().eventStatus == Status::Ended) {
        return;
    }
    // Already paid on this device means that only the claim message is repeated, without handing
    // out the gifts again.
    if (ClanBattleClaim::Paid()) {
        ClanBattleClaim::Resend();
    } else {
        ClanBattleClaim::Pay(clanRewards, "Your clan finished at\n" + GetRankCount(clanRank) + " position!",
                             memberRewards, "Player finished at " + GetRankCount(memberRank) + " position!");
    }
    // The gifts are dropped once used, so they are not kept for a later battle.
    clanRewards.reset();
    memberRewards.reset();
}

// Expects a 1-based rank; `member` selects the member rewards over the clan rewards.
void ClanBattleRewardPreview::SetupReward(int rank, int score) {
    const ClanBattleHomeManager* manager = ClanBattleHomeManager::Instance.Get();
    const ClanBattleRewardData* reward =
        manager ? (member ? manager->GetMemberReward(rank) : manager->GetClanReward(rank)) : nullptr;
    // A score of 0 shows no reward even on a paying rank. The later uses of `reward` depend on
    // this test, since it is null when the rank pays nothing.
    const bool shown = score != 0 && reward;
    if (rewardPreview) {
        rewardPreview->GetObject().SetActive(shown);
        if (shown && !reward->sprite.empty()) {
            rewardPreview->SetSprite(reward->sprite);
        }
    }
    if (rewardValue) {
        rewardValue->GetObject().SetActive(shown);
        if (shown) {
            rewardValue->SetText(reward->AmountText());
        }
    }
}

// `rank` is 0-based here, while the presenter and the preview take it from 1. The score is passed
// separately because the board may combine one row's name and logo with another row's score.
void ClanRankingElement::SetupElement(const ClanRankingData& clan, int score, int rank) {
    // Remembered for the tap, which opens the info popup of the clan this row shows at that
    // moment.
    clanCode = clan.code;
    ShowLogo(clanLogo, clan.avatar_id);
    SetText(clanName, clan.name);
    SetText(clanScore, std::to_string(score));
    if (rankPresenter) {
        rankPresenter->SetRank(rank + 1);
    }
    if (rewardPreview) {
        rewardPreview->SetupReward(rank + 1, score);
    }
}

void ClanRankingElement::OnPointerClick(const Engine::UI::PointerData& /*pointer*/) {
    if (auto* info = PopUp::GetDefault<Clan::UIClanInfo>()) {
        info->Setup(clanCode);
        Brackwell::Runtime::DoShow(*info);
    }
}

// Copies the server's row into the general profile type so that the shared preview can draw it. As
// with clans, `rank` counts from 0.
void MemberRankingElement::SetupElement(const ClanBattleUserParticipant& member, int score, int rank) {
    memberCode = member.code;
    if (profilePreview) {
        PlayerProfile profile;
        profile.playerName = member.name;
        profile.avatarURL = member.avatar_url;
        profile.avatarId = member.avatar_id;
        profile.frameId = member.frame_id;
        profilePreview->Setup(profile, member.code);
    }
    SetText(memberScore, std::to_string(score));
    if (rankPresenter) {
        rankPresenter->SetRank(rank + 1);
    }
    if (rewardPreview) {
        rewardPreview->SetupReward(rank + 1, score);
    }
}

void ClanRankingBoard::SetupBoard(const std::vector<ClanRankingData>& clans,
                                  const std::shared_ptr<ClanRankingData>& myClan) {
    for (size_t index = 0; index < clans.size(); ++index) {
        // A code listed twice shows the last row of that code.
        const auto last = std::find_if(clans.rbegin(), clans.rend(),
                                       [&](const ClanRankingData& clan) { return clan.code == clans[index].code; });
        // Take code 7 at index 0 with score 40 and again at index 1 with score 30: both rows show
        // the name and logo from index 1, but keep the scores 40 and 30 and the ranks 1 and 2. The
        // search cannot fail, because the current row always matches itself.
        const int rank = static_cast<int>(index);
        if (auto* row = RowAt(rankingElements, index, rowTemplate, boardContent)) {
            row->SetupElement(*last, clans[index].score, rank);
        }
        // Does not depend on the row above: the highlight is filled even if no row could be made.
        // If the own clan is not listed, it keeps its former content.
        if (myClan && clans[index].code == myClan->code && highlightElement) {
            highlightElement->SetupElement(*last, clans[index].score, rank);
        }
    }
    HideFrom(rankingElements, clans.size());
}

void MemberRankingBoard::SetupBoard(const std::vector<ClanBattleUserParticipant>& members,
                                    const std::shared_ptr<ClanBattleUserParticipant>& myData) {
    for (size_t index = 0; index < members.size(); ++index) {
        if (auto* row = RowAt(rankingElements, index, rowTemplate, boardContent)) {
            row->SetupElement(members[index], members[index].score, static_cast<int>(index));
        }
    }
    HideFrom(rankingElements, members.size());
    for (size_t index = 0; index < members.size(); ++index) {
        // Identity comes from the player's own row, but score and place come from the list, so the
        // highlight agrees with the ranking shown.
        if (myData && members[index].code == myData->code && highlightElement) {
            highlightElement->SetupElement(*myData, members[index].score, static_cast<int>(index));
        }
    }
}

void ClanBattleProgressBoard::OnCreate() {
    if (timer) {
        timer->RegistryExpireTime(*this, [this] { Refresh(); });
    }
}

void ClanBattleProgressBoard::OnDestroy() {
    if (timer) {
        timer->UnRegistryExpireTime(*this);
    }
}

void ClanBattleProgressBoard::OnEnable() {
    // The loading sign appears only before the first ranking. Afterwards the last boards stay
    // visible while a refresh is under way.
    Show(loading, !rankingData);
    // Kept away until ShowEnd has found something to claim.
    Show(claimButtonBoard, false);
    if (timer) {
        timer->SetupTargetTime(std::make_shared<ClanBattleTargetTime>());
    }
}

// Asks for the ranking and rebuilds both boards from the answer. It also runs when the countdown
// expires, which is how an open board learns that the battle is over.
void ClanBattleProgressBoard::Refresh() {
    const Engine::Ref<ClanBattleProgressBoard> self(this);
    Battle().GetRankingData([self](const ClanBattleRankingData& ranking) {
        if (!self) {
            return;
        }
        // Stored before ShowEnd is called, which works out the places from this copy.
        self->rankingData = ranking;
        if (self->clanRankingBoard) {
            self->clanRankingBoard->SetupBoard(ranking.rankingClansData, ranking.myClan);
        }
        if (self->memberRankingBoard) {
            self->memberRankingBoard->SetupBoard(ranking.rankingMembersData, ranking.myData);
        }
        Show(self->loading, false);
        if (!ranking.isOnGoing) {
            self->ShowEnd();
        }
    });
}

void ClanBattleProgressBoard::ShowEnd() {
    SetText(timerText, "Finished");
    // Once ended on this device, a refresh never offers the rewards again.
    if (!rankingData || Battle().ClientData().eventStatus == Status::Ended) {
        Show(claimButtonBoard, false);
        return;
    }
    // A missing own row is looked up as code 0. If that is not listed, the last place is taken:
    // index 9 of 10 clans, so rank 10.
    const int clanIndex = rankingData->GetClanRank(rankingData->myClan ? rankingData->myClan->code : 0);
    const int memberIndex = rankingData->GetMemberRank(rankingData->myData ? rankingData->myData->code : 0);
    const ClanBattleHomeManager* manager = ClanBattleHomeManager::Instance.Get();
    // One paying rank is enough, for the clan or for the member; the other gift may be missing.
    const bool pays = manager && (manager->GetClanReward(clanIndex + 1) || manager->GetMemberReward(memberIndex + 1));
    if (pays && claimReward) {
        claimReward->SetRewards(clanIndex, memberIndex);
        Show(claimButtonBoard, true);
    } else {
        // With nothing to hand out, or no claim button to do it, the battle is ended at once
        // without waiting for a tap.
        Battle().ClaimRewardAndEndEvent();
        Show(claimButtonBoard, false);
    }
}

void ClanMatchingItem::SetupItem(const ClanRankingData& clan) {
    ShowLogo(logoImage, clan.avatar_id);
}

// Lets the opponents pop up one after another. Items from an earlier showing are reused, and
// surplus ones are hidden.
void ClanMatchingPopUp::SetupMatching(const std::vector<ClanRankingData>& clans) {
    completeShowParticipants = false;
    Engine::Sequence show;
    for (size_t index = 0; index < clans.size(); ++index) {
        ClanMatchingItem* item = RowAt(itemsCache, index, itemTemplate, matchingSquare);
        if (!item) {
            continue;
        }
        item->SetupItem(clans[index]);
        Engine::Transform& shown = item->GetTransform();
        // Scaled to nothing until its turn comes, so the item is active but not visible during the
        // delay.
        shown.SetLocalScale({0, 0, 1});
        Engine::Sequence pop;
        // Delays grow by 0.08 s per item: index 0 waits 0.08 s and index 4 waits 0.40 s. The
        // sequences are joined and start together, so these delays alone create the stagger.
        pop.AppendInterval(static_cast<float>(index + 1) * 0.08f);
        pop.AppendCallback([item = Engine::Ref<ClanMatchingItem>(item)] {
            if (item) {
                // Growth starts from 0.3 and not from 0, and OutBack overshoots the full size
                // slightly before settling.
                item->GetTransform().SetLocalScale({0.3f, 0.3f, 1});
            }
        });
        pop.Append(Engine::Tweens::Scale(shown, 1, 0.2f).SetEase(Engine::Ease::OutBack));
        show.Join(pop);
    }
    HideFrom(itemsCache, clans.size());
    const Engine::Ref<ClanMatchingPopUp> self(this);
    show.AppendCallback([self] {
        if (self) {
            self->completeShowParticipants = true;
        }
    });
    // Ties the sequence to this popup's transform, the key by which OnPointerClick finds and
    // completes it.
    show.SetTarget(GetTransform());
}

// The first tap during the animation only finishes it; a tap after that leaves for the battle
// popup.
void ClanMatchingPopUp::OnPointerClick(const Engine::UI::PointerData& /*pointer*/) {
    if (!completeShowParticipants) {
        Engine::Tweens::Complete(GetTransform());
        // Set here as well, so the next tap goes on without depending on the sequence's own
        // callback.
        completeShowParticipants = true;
        return;
    }
    Brackwell::Runtime::DoHide(*this).OnComplete([] {
        if (auto* battle = PopUp::GetDefault<ClanBattlePopUp>()) {
            // Shown anew, the battle popup picks its board from the current status in its
            // OnEnable.
            Brackwell::Runtime::DoShow(*battle);
        }
    });
}

}  // namespace Tavimo::Runtime::Event::ClanBattle
