/*
 * Turns server answers into board rows, stores them and puts them on screen. A request makes the
 * board's cache object, publishes it with its data in the static PlayersRankDatabase, shows what
 * is there and then asks the service. The answer is converted, saved to the board's own cache and
 * shown only if that cache is still the published one. Both boards share the database, so the
 * published object tells whose data it holds.
 */
#include "social/leaderboard/PlayersRank.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/popups/PopUp.h"
#include "framework/resources/Resource.h"
#include "framework/services/Service.h"
#include "home/profile/UIPlayerProfile.h"
#include "social/clans/ClanLogoManifest.h"
#include "social/leaderboard/LeaderboardConfig.h"
#include "social/leaderboard/LeaderboardService.h"
#include "social/leaderboard/PlayerProfilePreview.h"
#include "social/leaderboard/RankPresenter.h"

#include <string>

namespace Tavimo::Runtime::Leaderboard::PlayersRank {

namespace {

using Cache = Brackwell::Runtime::Resource<std::shared_ptr<PlayersRankData>>;

/// The global board's copy in memory: read once per run.
struct GlobalCopy {
    // Tells a store that held nothing from one not yet read, so a null result is remembered too.
    bool loaded = false;
    std::shared_ptr<PlayersRankData> data;
};

// Lives outside the cache objects because RequestData makes a new one each time, and the rows must
// outlast it.
GlobalCopy& Global() {
    static GlobalCopy copy;
    return copy;
}

}  // namespace

PlayersRankParticipantInfo PlayersRankParticipantInfo::From(const UserRank& user, bool own) {
    PlayersRankParticipantInfo row;
    if (user.user_profile) {
        row.PlayerProfile = own ? std::make_shared<MainPlayerProfile>(*user.user_profile)
                                : std::make_shared<::PlayerProfile>(*user.user_profile);
    } else if (own) {
        // With no profile sent, the player's own row gets a blank MainPlayerProfile, while another
        // user's keeps the blank PlayerProfile of the field's initializer; no row made here has a
        // null profile.
        row.PlayerProfile = std::make_shared<MainPlayerProfile>();
    }
    row.Score = StarsShown(user.star);
    row.Level = user.level;
    row.Rank = user.rank;
    row.Code = user.code;
    row.ClanName = user.clan_name;
    row.ClanAvatarID = user.clan_avatar_id;
    row.ClanCode = user.clan_code;
    return row;
}

std::shared_ptr<PlayersRankData> PlayersRankData::From(const std::vector<UserRank>& users,
                                                       const std::optional<UserRank>& mine) {
    // Tested here because the row's From would cover a missing profile with a blank one.
    if (!mine || !mine->user_profile) {
        return nullptr;
    }
    auto data = std::make_shared<PlayersRankData>();
    data->MainParticipantInfo = PlayersRankParticipantInfo::From(*mine, true);
    data->ParticipantInfos.reserve(users.size());
    for (const UserRank& user : users) {
        data->ParticipantInfos.push_back(PlayersRankParticipantInfo::From(user, false));
    }
    return data;
}

std::shared_ptr<PlayersRankData> PlayersRankingGetGlobalData::GetData() {
    GlobalCopy& copy = Global();
    if (!copy.loaded) {
        copy.data = Cache::LoadAndDeserialize(PlayersGlobalDataKey, nullptr);
        copy.loaded = true;
    }
    return copy.data;
}

void PlayersRankingGetGlobalData::SetData(std::shared_ptr<PlayersRankData> data) {
    GlobalCopy& copy = Global();
    copy.data = data;
    // Marks the copy as read, so a later GetData does not replace it with a read from the store.
    copy.loaded = true;
    Cache::SaveAndSerialized(PlayersGlobalDataKey, data);
}

std::shared_ptr<PlayersRankData> PlayersRankingGetLocalData::GetData() {
    return Cache::LoadAndDeserialize(PlayersLocalDataKey, nullptr);
}

void PlayersRankingGetLocalData::SetData(std::shared_ptr<PlayersRankData> data) {
    Cache::SaveAndSerialized(PlayersLocalDataKey, data);
}

std::optional<PlayersRankParticipantInfo> PlayersRankDatabase::MainPlayerInfo() {
    if (!PlayersRankData) {
        return std::nullopt;
    }
    return PlayersRankData->MainParticipantInfo;
}

// Hands out a copy of the rows, so sorting a board's list leaves the order of the shared data
// alone.
std::optional<std::vector<PlayersRankParticipantInfo>> PlayersRankDatabase::ParticipantInfos() {
    if (!PlayersRankData) {
        return std::nullopt;
    }
    return PlayersRankData->ParticipantInfos;
}

void PlayersRankRankingElement::Setup(const PlayersRankParticipantInfo& info, int rank) {
    if (participantRank) {
        participantRank->SetRank(rank + 1);
    }
    // Stored before Setup() runs, which reads the row from here, as do the later taps.
    participantInfo = info;
    const Clan::LogoPtr logo =
        info.ClanName.empty() ? nullptr : Clan::ClanLogoManifest::Default().Get(info.ClanAvatarID);
    if (clanName) {
        clanName->SetText(info.ClanName.empty() ? NO_CLAN : info.ClanName);
    }
    if (clanAvatar) {
        if (info.ClanName.empty()) {
            clanAvatar->SetSprite(noClanLogo);
        } else if (logo) {
            clanAvatar->SetSprite(logo->sprite);
        }
    }
    Setup();
}

void PlayersRankRankingElement::Setup() {
    if (participantStar) {
        participantStar->SetText(std::to_string(participantInfo.Score));
    }
    if (participantLevel) {
        participantLevel->SetText(std::to_string(participantInfo.Level));
    }
    const bool mine = participantInfo.PlayerProfile && participantInfo.PlayerProfile->IsMainPlayer();
    if (bg) {
        bg->SetSprite(mine ? mainBg : otherBg);
    }
    if (participantProfilePreview && participantInfo.PlayerProfile) {
        participantProfilePreview->Setup(*participantInfo.PlayerProfile, participantInfo.Code);
    }
}

void PlayersRankRankingElement::OnPointerClick(const Engine::UI::PointerData& /*pointer*/) {
    UI::UIPlayerProfile::ShowPlayer(participantInfo.Code);
}

void PlayersRankRankingElement::ShowPlayerPreview() {
    if (!participantInfo.PlayerProfile) {
        return;
    }
    if (auto* preview = Brackwell::Runtime::PopUp::GetDefault<PlayerPreviewPopUp>()) {
        preview->Setup(*participantInfo.PlayerProfile, participantInfo.Level, participantInfo.Score);
        Brackwell::Runtime::DoShow(*preview);
    }
}

int PlayersRankBoard::ParticipantAmount() const {
    // The rank badge caps its number with the same setting: at 100, a board asks for 100 rows and
    // a place beyond them reads "100+".
    return LeaderboardConfig::Get()->leaderboardMaxMemberShow;
}

std::shared_ptr<IPlayersRankingGetDataStrategy> PlayersRankBoard::MakeStrategy() const {
    return std::make_shared<PlayersRankingGetGlobalData>();
}

std::shared_ptr<IPlayersRankingGetDataStrategy> PlayersRankLocalBoard::MakeStrategy() const {
    return std::make_shared<PlayersRankingGetLocalData>();
}

void PlayersRankBoard::Ask() {
    // Tested again when the answer comes, so a board that is gone by then is not called.
    Engine::Ref<PlayersRankBoard> self = this;
    Brackwell::Runtime::Service<Services::ILeaderboardService>::Impl().GetTopPlayers(
        ParticipantAmount(), [self](const auto& users, const auto& mine) {
            if (self) {
                self->OnTopUsersResponse(users, mine);
            }
        });
}

void PlayersRankLocalBoard::Ask() {
    Engine::Ref<PlayersRankBoard> self = this;
    Brackwell::Runtime::Service<Services::ILeaderboardService>::Impl().GetTopPlayersLocal(
        ParticipantAmount(), [self](const auto& users, const auto& mine) {
            if (self) {
                self->OnTopUsersResponse(users, mine);
            }
        });
}

void PlayersRankBoard::RequestData() {
    strategy = MakeStrategy();
    PlayersRankDatabase::GetDataStrategy = strategy;
    PlayersRankDatabase::PlayersRankData = strategy->GetData();
    if (PlayersRankDatabase::PlayersRankData) {
        GetLoadedDataAndShow();
    } else {
        ShowLoading();
    }
    // Comes last so that the strategy is set and the kept rows are shown before an answer can
    // arrive; an answer that finds no strategy is dropped.
    Ask();
}

void PlayersRankBoard::OnTopUsersResponse(const std::vector<UserRank>& users, const std::optional<UserRank>& myRank) {
    std::shared_ptr<PlayersRankData> data = PlayersRankData::From(users, myRank);
    if (!data || !strategy) {
        return;
    }
    // Saved before the check below, so an answer that arrives after a switch to the other board
    // still reaches this board's cache.
    strategy->SetData(data);
    // Compares objects, not kinds: this board's field and the database hold the same object until
    // another board makes a request.
    if (PlayersRankDatabase::GetDataStrategy != strategy) {
        // The other board is in use: this one shows its kept rows when it opens again.
        return;
    }
    PlayersRankDatabase::PlayersRankData = data;
    ShowLoading();
    GetLoadedDataAndShow();
    HideLoading();
}

void PlayersRankBoard::GetLoadedDataAndShow() {
    // The base class builds the list from this field, so it must be filled before OnDataLoaded.
    rankingInfos = PlayersRankDatabase::ParticipantInfos();
    if (listView) {
        listView->GetObject().SetActive(false);
    }
    OnDataLoaded();
}

void PlayersRankBoard::OnDataLoaded() {
    if (const auto mine = PlayersRankDatabase::MainPlayerInfo(); mine && mainPlayerElement) {
        // The own row has no list index, so the server's place is passed instead: a Rank of 41
        // reaches the badge as 42.
        mainPlayerElement->Setup(*mine, mine->Rank);
        mainPlayerElement->GetObject().SetActive(true);
    }
    PlayersRankListView::OnDataLoaded();
}

}  // namespace Tavimo::Runtime::Leaderboard::PlayersRank
