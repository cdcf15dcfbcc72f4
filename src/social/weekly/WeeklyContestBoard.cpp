/*
 * Fills the contest's rows and podium places and drives the board that shows them. The board takes
 * its rows from `WeeklyContestDatabase`, both when it is enabled and on each update notice, and
 * hands them to the inherited ranking code. Each row keeps a copy of its participant and draws it
 * through two virtual steps, the score text and the player part, which the podium variant
 * replaces.
 */
#include "social/weekly/WeeklyContestBoard.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/popups/PopUp.h"
#include "net/data/Database.h"
#include "social/clans/ClanLogoManifest.h"
#include "social/leaderboard/PlayerProfilePreview.h"
#include "social/weekly/WeeklyContestDatabase.h"
#include "social/weekly/WeeklyContestTutorialPopUp.h"

#include <fmt/format.h>

namespace Tavimo::Runtime::Leaderboard::WeeklyContest {

void WeekContestRankingStrategy::Sort(std::vector<WeeklyContestParticipantInfo>& participantInfos) {
    RankingExtension::SortByScore(participantInfos);
}

void WeeklyContestRankingElement::Setup(const WeeklyContestParticipantInfo& info, int rank) {
    participantInfo = info;
    if (participantRank) {
        // `rank` counts from 0, so the leader's 0 is shown as 1.
        participantRank->SetText(std::to_string(rank + 1));
    }
    const bool hasClan = !info.ClanName.empty();
    if (clanName) {
        clanName->SetText(hasClan ? info.ClanName : "No clan");
    }
    if (clanAvatar) {
        // The empty sprite name is not the fallback: with no clan, or when the manifest returns no
        // logo, the row shows `noClanLogo`.
        const Clan::LogoPtr logo = hasClan ? Clan::ClanLogoManifest::Default().Get(info.ClanAvatarID) : nullptr;
        clanAvatar->SetSprite(logo ? logo->sprite : noClanLogo);
    }
    Setup();
}

void WeeklyContestRankingElement::Setup() {
    if (participantScore) {
        participantScore->SetText(SetScoreText());
    }
    SetupPlayer();
}

std::string WeeklyContestRankingElement::SetScoreText() const {
    return fmt::format("{}", participantInfo.Score);
}

// The profile pointer is tested first because a row may have none; such a row counts as another
// player's.
bool WeeklyContestRankingElement::IsOwnRow() const {
    return participantInfo.PlayerProfile && participantInfo.PlayerProfile->IsMainPlayer();
}

void WeeklyContestRankingElement::SetupPlayer() {
    if (bg) {
        bg->SetSprite(IsOwnRow() ? mainBg : otherBg);
    }
    if (participantProfilePreview && participantInfo.PlayerProfile) {
        participantProfilePreview->Setup(*participantInfo.PlayerProfile, participantInfo.Code);
    }
}

// Place and clan are not drawn here. This override hides the base's overload without arguments,
// hence the qualified call; the virtual calls inside it still reach the podium versions, so a
// score of 12 reads "Score : 12".
void WeeklyContestTopRankingElement::Setup(const WeeklyContestParticipantInfo& info, int /*rank*/) {
    participantInfo = info;
    WeeklyContestRankingElement::Setup();
}

std::string WeeklyContestTopRankingElement::SetScoreText() const {
    return fmt::format("Score : {}", participantInfo.Score);
}

void WeeklyContestTopRankingElement::SetupPlayer() {
    if (mainParticipantFrame) {
        mainParticipantFrame->SetActive(IsOwnRow());
    }
    if (participantProfilePreview && participantInfo.PlayerProfile) {
        participantProfilePreview->Setup(*participantInfo.PlayerProfile, participantInfo.Code);
    }
}

void WeeklyContestBoard::OnCreate() {
    rankingStrategy = std::make_shared<WeekContestRankingStrategy>();
}

void WeeklyContestBoard::OnStart() {
    TutorialGameData tutorial = Database::TutorialData();
    if (tutorial.isCompleteLeaderboardTutorial) {
        return;
    }
    if (auto* popup = Brackwell::Runtime::PopUp::GetDefault<WeeklyContestTutorialPopUp>()) {
        Brackwell::Runtime::DoShow(*popup);
    }
    tutorial.isCompleteLeaderboardTutorial = true;
    // `tutorial` is a local copy, so the flag takes effect for later starts only once it is
    // written back.
    Database::SetTutorialData(tutorial);
}

void WeeklyContestBoard::OnEnable() {
    updates = WeeklyContestDatabase::onUpdateEvent.Subscribe(*this, [this] { RequestData(); });
    // The podium is hidden before the request, not after it, because the stored table may be shown
    // within that same call and hiding must not undo it.
    if (topRankingBoard) {
        topRankingBoard->GetObject().SetActive(false);
    }
    RequestData();
}

void WeeklyContestBoard::OnDisable() {
    updates.Unsubscribe();
}

// The two checks are independent. With no group but a stored table, the loading panel is asked for
// and then hidden again as the table is shown; with a group but no table, neither branch runs and
// the panel stays as it was.
void WeeklyContestBoard::RequestData() {
    if (WeeklyContestDatabase::IsInitDataEmpty()) {
        ShowLoading();
    }
    if (WeeklyContestDatabase::Data()) {
        GetLoadedDataAndShow();
    }
}

void WeeklyContestBoard::GetLoadedDataAndShow() {
    // These rows are a copy, so reordering them for display leaves the stored table alone.
    rankingInfos = WeeklyContestDatabase::ParticipantInfos();
    Ranking();
    OnDataLoaded();
    HideLoading();
}

}  // namespace Tavimo::Runtime::Leaderboard::WeeklyContest
