/*
 * Fills and drives the friends list and the add-friends list, from stored cache to server answer
 * to row view. A board loads the cache through FriendsDatabase, shows it or a loading state, and
 * writes server answers to the cache before it copies the lists out and builds row data from them.
 * Cache, boards and views share the row objects, so a button's callback changes a row's Type and
 * then has the view redraw its status. Cancelled suggestions come back to the add-friends board
 * through a notice.
 */
#include "social/friends/FriendsBoards.h"

#include "engine/records/Types.h"
#include "engine/scene/Object.h"
#include "engine/signals/Signals.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/services/Service.h"
#include "home/profile/SocialLogin.h"
#include "home/profile/UIPlayerProfile.h"
#include "platform/Log.h"
#include "social/clans/ClanLogoManifest.h"
#include "social/clans/ui/ClanKit.h"
#include "social/friends/FriendService.h"
#include "social/leaderboard/LeaderboardService.h"
#include "social/leaderboard/LeaderboardSignals.h"
#include "social/leaderboard/PlayerProfilePreview.h"
#include "social/leaderboard/RankPresenter.h"

#include <algorithm>

namespace Tavimo::Runtime::Leaderboard::Friends {

namespace {

using Brackwell::Runtime::Service;

constexpr size_t LONGEST_NAME_SHOWN = 15;
constexpr const char* NO_CLAN_TEXT = "No clan";

// An unbound label is skipped, so a row layout may leave out a field without breaking Setup.
void SetText(const Engine::Ref<Engine::UI::Label>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

void Show(const Engine::Ref<Engine::Object>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void Show(const Engine::Ref<Engine::UI::Label>& label, bool shown) {
    if (label) {
        label->GetObject().SetActive(shown);
    }
}

/// The row's profile with its name cut to what a row shows.
PlayerProfile ShownProfile(const FriendsParticipantInfo& info) {
    // Works on a copy, because the profile is shared with the cache and cutting the name in place
    // would store the short one. A row without a profile gives a default one.
    PlayerProfile shown = info.PlayerProfile ? *info.PlayerProfile : PlayerProfile();
    if (shown.playerName) {
        shown.playerName = Clan::Shortened(*shown.playerName, LONGEST_NAME_SHOWN);
    }
    return shown;
}

Services::ILeaderboardService& Boards() {
    return Service<Services::ILeaderboardService>::Impl();
}

}  // namespace

// Stores the row before the null check, so OpenCard and the buttons that read Info() do not act
// for the player this view showed before.
void FriendsElement::Setup(const Row& info, int rank) {
    participantInfo = info;
    ShowRank(rank);
    if (!info) {
        return;
    }
    SetText(participantStar, std::to_string(info->Score));
    SetText(participantLevel, std::to_string(info->Level));
    // A null logo ends in noClanLogo below, so a clan whose logo is not found still shows its
    // name, beside that fallback picture.
    const Clan::LogoPtr logo =
        info->ClanName.empty() ? nullptr : Clan::ClanLogoManifest::Default().Get(info->ClanAvatarID);
    SetText(clanName, info->ClanName.empty() ? std::string(NO_CLAN_TEXT) : Clan::Shortened(info->ClanName, 18));
    if (clanAvatar) {
        clanAvatar->SetSprite(logo ? logo->sprite : noClanLogo);
    }
    SetupPlayer();
}

// Ranks count from 0 here and from 1 on screen: rank 0 is passed on as 1, rank 4 as 5.
void FriendsElement::ShowRank(int rank) {
    if (participantRank) {
        participantRank->SetRank(rank + 1);
    }
}

// Reads the stored participantInfo, so that must be set first. A row with no profile counts as
// another player's and gets otherBg.
void FriendsElement::SetupPlayer() {
    if (!participantInfo) {
        return;
    }
    const bool own = participantInfo->PlayerProfile && participantInfo->PlayerProfile->IsMainPlayer();
    if (bg) {
        bg->SetSprite(own ? mainBg : otherBg);
    }
    if (participantProfilePreview) {
        participantProfilePreview->Setup(ShownProfile(*participantInfo), participantInfo->Code);
    }
}

void FriendsElement::OpenCard() {
    if (participantInfo) {
        UI::UIPlayerProfile::ShowPlayer(participantInfo->Code);
    }
}

// Does not call FriendsElement::Setup, so stars, level and clan are not filled for a request row.
void RequestsElement::Setup(const Row& info, int rank) {
    participantInfo = info;
    ShowRank(rank);
    SetupStatus();
    SetupPlayer();
}

// The row's Type decides what shows: Request gives the buttons, Friend reads "Friend", and
// Suggest, the type a refused request takes, reads "Cancelled". A null row counts as unanswered.
void RequestsElement::SetupStatus() {
    const FriendsElementType type = participantInfo ? participantInfo->Type : FriendsElementType::Request;
    Show(buttons, type == FriendsElementType::Request);
    Show(status, type != FriendsElementType::Request);
    SetText(status, type == FriendsElementType::Friend ? "Friend" : "Cancelled");
}

void RequestsElement::AcceptRequest() {
    if (participantInfo) {
        participantInfo->Type = FriendsElementType::Friend;
    }
    SetupStatus();
}

void RequestsElement::CancelRequest() {
    if (participantInfo) {
        participantInfo->Type = FriendsElementType::Suggest;
    }
    SetupStatus();
}

void SuggestElement::Setup(const Row& info, int rank) {
    FriendsElement::Setup(info, rank);
    SetupStatus();
}

void SuggestElement::SetupStatus() {
    const bool requested = participantInfo && participantInfo->Type == FriendsElementType::Request;
    Show(requestButton, !requested);
    // Cancel stays on an asked row, where it takes the request back.
    Show(cancelButton, true);
    Show(status, requested);
    SetText(status, "Requested");
}

void SuggestElement::RequestSuggest() {
    if (participantInfo) {
        participantInfo->Type = FriendsElementType::Request;
    }
    SetupStatus();
}

void SuggestElement::CancelSuggest() {
    FriendsDatabase::CancelSuggest(participantInfo);
}

void TextElement::SetText(const std::string& text) {
    // The qualifier picks the free helper; a plain SetText would find this member instead.
    Friends::SetText(title, text);
}

void TextElementData::Setup(TextElement* cellView) {
    if (cellView) {
        cellView->SetText(TextValue);
    }
}

// Subscribes before it asks, so a list that arrives while the request is under way is not missed.
// OnDisable must drop these subscriptions, since each enable makes new ones.
void FriendsBoard::OnEnable() {
    updates = FriendsDatabase::OnDataUpdate.Subscribe(*this, [this] { RequestData(); });
    // The server also sends the lists unasked when another player's doing changes them.
    told = Engine::Signals::Subscribe<Signals::FriendListSignal>(*this, [this](const Signals::FriendListSignal& s) {
        FriendsDatabase::AddData(s.friends, FriendsElementType::Friend);
        if (s.myRank) {
            FriendsDatabase::AddMyRank(*s.myRank);
        }
        ShowWhenBothKnown();
    });
    toldRequests =
        Engine::Signals::Subscribe<Signals::UsersResponseSignal>(*this, [this](const Signals::UsersResponseSignal& s) {
            if (s.event == ScFriendRequests::EVENT) {
                FriendsDatabase::AddData(s.users, FriendsElementType::Request);
                ShowWhenBothKnown();
            }
        });
    RequestData();
}

void FriendsBoard::OnDisable() {
    updates.Unsubscribe();
    told.Unsubscribe();
    toldRequests.Unsubscribe();
}

// Tests whether the lists were given, not whether they hold rows: a player with no friends has an
// empty but present list and still gets a board, reading "0 Friends".
void FriendsBoard::ShowWhenBothKnown() {
    const auto& cache = FriendsDatabase::Data;
    if (cache && cache->FriendsInfos && cache->RequestInfos) {
        GetLoadedDataAndShow();
    }
}

// Shows what the cache has, then asks the server in either case. The answers form a chain:
// GetFriends, OnListFriendsResponded, GetFriendRequests, OnFriendRequestsResponded, which redraws
// the board and hides the loading state.
void FriendsBoard::RequestData() {
    FriendsDatabase::LoadCacheData();
    const auto& cache = FriendsDatabase::Data;
    if (cache && cache->FriendsInfos && cache->RequestInfos) {
        GetLoadedDataAndShow();
    } else {
        ShowLoading();
    }
    Engine::Ref<FriendsBoard> self(this);
    Boards().GetFriends([self](const std::vector<UserRank>& users, const std::optional<UserRank>& myRank) {
        if (self) {
            self->OnListFriendsResponded(users, myRank);
        }
    });
}

void FriendsBoard::OnListFriendsResponded(const std::vector<UserRank>& users, const std::optional<UserRank>& myRank) {
    FriendsDatabase::AddData(users, FriendsElementType::Friend);
    if (myRank) {
        // AddMyRank does not save; the own row reaches storage with the AddData that follows the
        // requests answer.
        FriendsDatabase::AddMyRank(*myRank);
    }
    Engine::Ref<FriendsBoard> self(this);
    Boards().GetFriendRequests([self](const std::vector<UserRank>& requests) {
        if (self) {
            self->OnFriendRequestsResponded(requests);
        }
    });
}

void FriendsBoard::OnFriendRequestsResponded(const std::vector<UserRank>& users) {
    FriendsDatabase::AddData(users, FriendsElementType::Request);
    GetLoadedDataAndShow();
}

// Takes fresh copies, since AddData replaces the cached lists and a copy taken earlier would keep
// showing the old rows.
void FriendsBoard::GetLoadedDataAndShow() {
    friendsInfos = FriendsDatabase::FriendsInfos();
    requestInfos = FriendsDatabase::RequestInfos();
    OnDataLoaded();
    HideLoading();
}

// Rebuilds the entries from nothing, so it can run again after a change. With two requests and no
// friends the list gets five entries: "Pending Request", the two rows, the line and "0 Friends".
void FriendsBoard::InitListViewData() {
    if (!listView) {
        return;
    }
    auto& data = listView->data;
    data.clear();
    if (requestInfos.empty()) {
        data.push_back(std::make_shared<TextElementData>("0 Friend Requests"));
    } else {
        data.push_back(std::make_shared<TextElementData>("Pending Request"));
        for (const Row& request : requestInfos) {
            auto row = std::make_shared<RequestsElementData>();
            row->ParticipantInfo = request;
            row->RankID = request ? request->Rank : 0;
            data.push_back(std::move(row));
        }
    }
    data.push_back(std::make_shared<LineElementData>());
    if (friendsInfos.empty()) {
        data.push_back(std::make_shared<TextElementData>("0 Friends"));
        return;
    }
    data.push_back(std::make_shared<TextElementData>("Your Friends"));
    for (const Row& friendRow : friendsInfos) {
        auto row = std::make_shared<FriendsElementData>();
        row->ParticipantInfo = friendRow;
        row->RankID = friendRow ? friendRow->Rank : 0;
        data.push_back(std::move(row));
    }
}

void AddFriendsBoard::OnEnable() {
    cancels =
        FriendsDatabase::OnSuggestCancelled.Subscribe(*this, [this](const Row& info) { OnSuggestCancelled(info); });
    RequestData();
}

void AddFriendsBoard::OnDisable() {
    cancels.Unsubscribe();
}

// Cached suggestions are shown without a server call as long as one is still of type Suggest. With
// 8 cached and 7 asked the same list comes back; once the eighth is asked too, the next call
// fetches new strangers.
void AddFriendsBoard::RequestData() {
    FriendsDatabase::LoadCacheData();
    if (FriendsDatabase::HasOpenSuggestion()) {
        Show();
        return;
    }
    ShowLoading();
    Engine::Ref<AddFriendsBoard> self(this);
    Boards().GetRandomStrangers(STRANGERS, [self](const std::vector<UserRank>& users) {
        if (self) {
            self->OnSuggestFriendsResponded(users);
        }
    });
}

void AddFriendsBoard::OnSuggestFriendsResponded(const std::vector<UserRank>& users) {
    FriendsDatabase::AddData(users, FriendsElementType::Suggest);
    Show();
}

void AddFriendsBoard::Show() {
    suggestInfos = FriendsDatabase::SuggestInfos();
    HideLoading();
    OnDataLoaded();
}

// CancelSuggest has already changed the cache; this brings the board's own copy in line. Rows are
// matched by Code, because reloading the cache makes new row objects, so pointers for the same
// player can differ.
void AddFriendsBoard::OnSuggestCancelled(const Row& info) {
    auto found = std::find_if(suggestInfos.begin(), suggestInfos.end(),
                              [&info](const Row& row) { return row && info && row->Code == info->Code; });
    if (found == suggestInfos.end()) {
        return;
    }
    suggestInfos.erase(found);
    if (!listView) {
        return;
    }
    // Read before the entries are rebuilt and set again after Initialize, so that the rebuild does
    // not lose the player's place in the list.
    const float position = listView->Position();
    listView->GetObject().SetActive(false);
    InitListViewData();
    listView->GetObject().SetActive(true);
    listView->Initialize();
    listView->SetPosition(position);
}

// The login offer is present only while logged out. With 8 suggestions that makes 12 entries:
// offer, line, header, the 8 rows and the search row; logged in, it makes 11.
void AddFriendsBoard::InitListViewData() {
    if (!listView) {
        return;
    }
    auto& data = listView->data;
    data.clear();
    if (!UI::SocialLoginManager::IsLoggedIn()) {
        data.push_back(std::make_shared<FbLoginElementData>());
    }
    data.push_back(std::make_shared<LineElementData>());
    data.push_back(std::make_shared<TextElementData>("Suggested Friends"));
    for (const Row& suggestion : suggestInfos) {
        auto row = std::make_shared<SuggestElementData>();
        row->ParticipantInfo = suggestion;
        row->RankID = suggestion ? suggestion->Rank : 0;
        data.push_back(std::move(row));
    }
    data.push_back(std::make_shared<FindFriendElementData>());
}

namespace {

/// Sends the answer to the request of `element`'s row; the row takes `after` once the server has it. A recycled view
/// may show another row by then, and the row itself keeps its answer.
void Answer(const Engine::Ref<RequestsElement>& element, bool accept, FriendsElementType after) {
    if (!element || !element->Info()) {
        return;
    }
    Engine::Ref<RequestsElement> view = element;
    const Row info = element->Info();
    Service<Social::IFriendService>::Impl().ResponseFriendRequest(info->Code, accept, [view, info, after] {
        info->Type = after;
        if (view && view->Info() == info) {
            view->SetupStatus();
        }
    });
}

}  // namespace

void AcceptRequestButton::OnClick() {
    Answer(Element, true, FriendsElementType::Friend);
}

void CancelRequestButton::OnClick() {
    Answer(Element, false, FriendsElementType::Suggest);
}

// With DummyFriendService the callback runs inside this click, right after the message is sent;
// with no session the row stays open to ask.
void RequestFriendButton::OnClick() {
    if (!Element || !Element->Info()) {
        return;
    }
    Engine::Ref<SuggestElement> row = Element;
    const Row info = Element->Info();
    Service<Social::IFriendService>::Impl().RequestAddFriend(info->Code, [row, info] {
        info->Type = FriendsElementType::Request;
        // Saved at once, because the next LoadCacheData replaces memory with the stored lists and
        // would bring the row back as not asked.
        FriendsDatabase::SaveCacheData();
        if (row && row->Info() == info) {
            row->SetupStatus();
        }
        Platform::Log::Warning("Requested code: {}", info->Code);
    });
}

// A suggestion not yet asked is dropped on the device alone, with no message to the server. An
// asked one goes through RemoveFriend, and if that cannot be handed over the row stays.
void CancelSuggestButton::OnClick() {
    if (!Element || !Element->Info()) {
        return;
    }
    const Row info = Element->Info();
    if (info->Type != FriendsElementType::Request) {
        FriendsDatabase::CancelSuggest(info);
        return;
    }
    // An asked stranger: the request is taken back before the row goes.
    Service<Social::IFriendService>::Impl().RemoveFriend(info->Code, [info] { FriendsDatabase::CancelSuggest(info); });
}

void RegisterFriendsBoards() {
    using Engine::Types;
    Types::Component<FriendsElement>("FriendsElement");
    Types::Component<RequestsElement>("RequestsElement");
    Types::Component<SuggestElement>("SuggestElement");
    Types::Component<TextElement>("TextElement");
    Types::Component<LineElement>("LineElement");
    Types::Component<FbLoginElement>("FbLoginElement");
    Types::Component<FindFriendElement>("FindFriendElement");
    Types::Component<FriendsBoard>("FriendsBoard");
    Types::Component<AddFriendsBoard>("AddFriendsBoard");
    Types::Component<AcceptRequestButton>("AcceptRequestButton");
    Types::Component<CancelRequestButton>("CancelRequestButton");
    Types::Component<RequestFriendButton>("RequestFriendButton");
    Types::Component<CancelSuggestButton>("CancelSuggestButton");
}

}  // namespace Tavimo::Runtime::Leaderboard::Friends
