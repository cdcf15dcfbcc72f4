/*
 * Fills the clan board, the rows of clans and the player's own clan apart from them. Opening draws
 * what the previous answer left in rankingInfos, mainClanInfo and mainClanRank, then requests a
 * new answer; SetupLeaderboard replaces all three and redraws from them. Ranks arrive counted from
 * 1, with 0 for none, while a row's Setup takes them counted from 0.
 */
#include "social/leaderboard/ClanLeaderboard.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/services/Service.h"
#include "social/clans/ClanLogoManifest.h"
#include "social/clans/ui/UIClanInfo.h"
#include "social/leaderboard/LeaderboardConfig.h"
#include "social/leaderboard/LeaderboardService.h"
#include "social/leaderboard/RankPresenter.h"

#include <algorithm>

namespace Tavimo::Runtime::Leaderboard::Clan {

ClanRankParticipantInfo ClanRankParticipantInfo::From(const Event::ClanBattle::ClanRankingData& row, bool mine) {
    return {row.code, row.avatar_id, row.name, row.capacity, row.score, mine};
}

void ClanRankElement::Setup(const ClanRankParticipantInfo& info, int rank) {
    if (bg) {
        bg->SetSprite(info.IsMyClan ? mainBg : otherBg);
    }
    // Kept for OnPointerClick, so a tap opens the clan that this row was last set up with.
    clanCode = info.Code;
    if (clanLogo) {
        if (const Runtime::Clan::LogoPtr logo = Runtime::Clan::ClanLogoManifest::Default().Get(info.AvatarId)) {
            clanLogo->SetSprite(logo->sprite);
        }
    }
    if (clanName) {
        clanName->SetText(info.ClanName);
    }
    if (clanScore) {
        clanScore->SetText(std::to_string(info.Score));
    }
    if (clanCapacity) {
        clanCapacity->SetText(std::to_string(info.Capacity) + CAPACITY_SUFFIX);
    }
    if (rankPresenter) {
        rankPresenter->SetRank(rank + 1);
    }
}

void ClanRankElement::OnPointerClick(const Engine::UI::PointerData& /*pointer*/) {
    Runtime::Clan::UIClanInfo::Open(clanCode);
}

void ClanLeaderboardGlobal::OnEnable() {
    if (noClanNotify) {
        noClanNotify->SetActive(false);
    }
    // An answer without rows also counts as loaded: rankingInfos is then set, only empty.
    if (rankingInfos) {
        OnDataLoaded();
    } else {
        ShowLoading();
    }
    SetupMyRank();
    RequestData();
}

void ClanLeaderboardGlobal::OnDisable() {
    if (listView) {
        listView->GetObject().SetActive(false);
    }
}

void ClanLeaderboardGlobal::RequestData() {
    // The answer may come after this board is gone, so the callback holds a reference that it can
    // test.
    Engine::Ref<ClanLeaderboardGlobal> self = this;
    Brackwell::Runtime::Service<Services::ILeaderboardService>::Impl().GetTopClans(
        LeaderboardConfig::Get()->leaderboardMaxMemberShow, [self](const auto& rows, const auto& mine, int rank) {
            if (self) {
                self->SetupLeaderboard(rows, mine, rank);
            }
        });
}

void ClanLeaderboardGlobal::SetupLeaderboard(const std::vector<Event::ClanBattle::ClanRankingData>& rankingData,
                                             const std::optional<Event::ClanBattle::ClanRankingData>& myClan,
                                             int myClanRank) {
    // With rank 0 the player's clan gets no row of its own, and no list row is marked as its clan
    // either.
    const bool ranked = myClan.has_value() && myClanRank > 0;
    std::vector<ClanRankParticipantInfo> rows;
    rows.reserve(rankingData.size());
    for (const auto& row : rankingData) {
        rows.push_back(ClanRankParticipantInfo::From(row, ranked && row.code == myClan->code));
    }
    // Stable, so clans with equal scores keep the order of the answer: 50, 80, 50 becomes 80, then
    // the first 50, then the second.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.Score > b.Score; });
    rankingInfos = std::move(rows);
    mainClanRank = myClanRank;
    mainClanInfo = ranked ? std::optional(ClanRankParticipantInfo::From(*myClan, true)) : std::nullopt;
    // Reads mainClanRank and mainClanInfo, and the scroll buttons read rankingInfos, so both calls
    // come after the assignments.
    SetupMyRank();
    UpdateScrollButton();
    OnDataLoaded();
    HideLoading();
}

void ClanLeaderboardGlobal::SetupMyRank() {
    const bool shown = mainClanRank > 0 && mainClanInfo.has_value();
    if (shown && mainClanElement) {
        // Setup adds the one back: rank 3 goes in as 2 and is shown as 3.
        mainClanElement->Setup(*mainClanInfo, mainClanRank - 1);
    }
    if (mainClanElement) {
        mainClanElement->GetObject().SetActive(shown);
    }
    if (noClanNotify) {
        noClanNotify->SetActive(!shown);
    }
}

void ClanLeaderboardGlobal::UpdateScrollButton() {
    // Five rows leave the buttons hidden, six show them; before the first answer they count as not
    // needed.
    const bool shown = rankingInfos && static_cast<int>(rankingInfos->size()) > SCROLL_BUTTONS_FROM;
    for (const auto& button : {scrollTopButton, scrollBotButton}) {
        if (button) {
            button->SetActive(shown);
        }
    }
}

}  // namespace Tavimo::Runtime::Leaderboard::Clan
