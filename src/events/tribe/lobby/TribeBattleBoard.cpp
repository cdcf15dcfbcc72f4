/*
 * Fills the lobby's two ranking lists and starts a match search. TribeBattleBoard::Setup splits
 * one ranking signal: tribes go to TribeRankingBoard, which keeps their order and clones rows as
 * needed, and participants go to TribeMemberRankingBoard, which sorts them by score. Rows take a
 * position counted from 0 and add 1 where they hand it on as a rank to the presenter and the
 * reward previewer. References to scene objects are tested before use, so a part left unset is
 * passed over.
 */
#include "events/tribe/lobby/TribeBattleBoard.h"

#include "engine/scene/Object.h"
#include "engine/templates/Template.h"
#include "events/tribe/lobby/TribeFindMatch.h"
#include "events/tribe/lobby/TribeLobby.h"
#include "events/tribe/lobby/TribeRewardPreview.h"
#include "events/tribe/lobby/TribeSelectBoard.h"
#include "events/tribe/match/TribeMatchHUD.h"
#include "framework/popups/PopUp.h"
#include "net/userdata/PlayerProfile.h"
#include "social/leaderboard/PlayerProfilePreview.h"
#include "social/leaderboard/RankPresenter.h"

#include <algorithm>

namespace Tavimo::Runtime::Event::TribeBattle {

void TribeRankingElement::SetupElement(const TribeRankingData& data, int rank) {
    if (tribeLogo) {
        tribeLogo->SetSprite(TribeLogoManifest::Sprite(data.tribe_id));
    }
    if (leaderName) {
        // A tribe without a leader name is shown under its own name.
        leaderName->SetText(data.leader_name.empty() ? TribeLogoManifest::Name(data.tribe_id) : data.leader_name);
    }
    if (rankPresenter) {
        rankPresenter->SetRank(rank + 1);
    }
    if (tribeScore) {
        tribeScore->SetText(std::to_string(data.tribe_score));
    }
    if (rewardPreviewer) {
        rewardPreviewer->SetupRewards(rank + 1);
    }
}

void TribeRankingElement::SetHighlighted(bool isHighlighted) {
    if (elementFrame) {
        elementFrame->SetSprite(isHighlighted ? highlightedFrame : normalFrame);
    }
}

// Rows are matched to tribes by index and reused: after five tribes, a list of three hides the
// rows at 3 and 4, and a later list of five shows them again without cloning.
void TribeRankingBoard::Setup(const std::vector<TribeRankingData>& rankingData, int myTribeId) {
    for (size_t i = 0; i < rankingData.size(); ++i) {
        if (i >= rankingElements.size()) {
            if (!rowTemplate || !boardContent) {
                // No surplus row is left showing by this early return, because the rows have run
                // out before the data.
                return;
            }
            Engine::Object& made = Engine::Templates::Clone(rowTemplate->GetObject(), &*boardContent);
            rankingElements.emplace_back(made.GetComponent<TribeRankingElement>());
        }
        TribeRankingElement* row = rankingElements[i].Get();
        if (!row) {
            // An empty slot still counts, so the rows after it keep the index of their tribe.
            continue;
        }
        row->SetupElement(rankingData[i], static_cast<int>(i));
        row->GetObject().SetActive(true);
        row->SetHighlighted(rankingData[i].tribe_id == myTribeId);
    }
    for (size_t i = rankingData.size(); i < rankingElements.size(); ++i) {
        if (rankingElements[i]) {
            rankingElements[i]->GetObject().SetActive(false);
        }
    }
}

void TribeMemberRankingElement::Setup(const TribeMemberRankingInfo& info, int rank) {
    if (rankPresenter) {
        rankPresenter->SetRank(rank + 1);
    }
    if (profilePreview) {
        profilePreview->Setup(TribeMatchHUD::ProfileOf(info), info.code);
    }
    if (clanName) {
        clanName->SetText(info.clan_name);
    }
    if (scoreText) {
        scoreText->SetText(std::to_string(info.score));
    }
    if (rewardPreviewer) {
        rewardPreviewer->SetupMemberRewards(rank + 1, info.num_match);
    }
    SetHighlighted(info.IsHighlighted);
}

void TribeMemberRankingElement::SetHighlighted(bool isHighlighted) {
    if (elementFrame) {
        elementFrame->SetSprite(isHighlighted ? highlightedFrame : normalFrame);
    }
}

// The list is taken by value, so the sort leaves the caller's order alone. Equal scores keep the
// order they came in: 40, 70, 40 becomes 70, the first 40, then the second.
std::vector<TribeMemberRankingInfo>
TribeMemberRankingBoard::Rank(std::vector<TribeParticipantRankingData> data,
                              const std::optional<TribeParticipantRankingData>& myRanking) {
    std::stable_sort(data.begin(), data.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
    std::vector<TribeMemberRankingInfo> rows;
    rows.reserve(data.size());
    for (const auto& participant : data) {
        TribeMemberRankingInfo row;
        // Assigns only the participant part of the row. The highlight is set apart from it, and
        // stays false for every row when myRanking is empty.
        static_cast<TribeParticipantRankingData&>(row) = participant;
        row.IsHighlighted = myRanking && participant.code == myRanking->code;
        rows.push_back(std::move(row));
    }
    return rows;
}

void TribeMemberRankingBoard::Setup(const std::vector<TribeParticipantRankingData>& data,
                                    const std::optional<TribeParticipantRankingData>& myRanking) {
    rankingInfos = Rank(data, myRanking);
    // The rows are stored in either case, but OnDataLoaded is not called for an inactive board or
    // an empty list.
    if (GetObject().ActiveInHierarchy() && !rankingInfos->empty()) {
        OnDataLoaded();
    }
}

void TribeBattleBoard::OnEnable() {
    if (quitButton) {
        quitButton->SetActive(true);
    }
}

void TribeBattleBoard::Setup(const Signals::TribeBattleRankingSignal& data) {
    if (tribeRankingBoard) {
        tribeRankingBoard->Setup(data.rankingTribes, data.myTribeId);
    }
    if (memberRankingBoard) {
        memberRankingBoard->Setup(data.rankingParticipants, data.myRanking);
    }
}

void TribeBattlePlayButton::OnCreate() {
    OnTap(*this, GetObject(), [] {
        auto* popup = Brackwell::Runtime::PopUp::GetDefault<TribeBattleFindMatchPopUp>();
        if (!popup) {
            return;
        }
        // A Ref and not the bare pointer, since the popup may be gone before its showing
        // completes; the search then does not start.
        Engine::Ref<TribeBattleFindMatchPopUp> search(popup);
        Brackwell::Runtime::DoShow(*popup).OnComplete([search] {
            if (search) {
                search->FindMatch();
            }
        });
    });
}

}  // namespace Tavimo::Runtime::Event::TribeBattle
