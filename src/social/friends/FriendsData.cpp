/*
 * Turns server users into shared rows and keeps them in one cache that is held in memory and
 * stored on the device. FriendsData holds the lists, while FriendsDatabase creates it on first
 * use, saves it after list changes and hands out copies. Loading replaces the memory copy as a
 * whole, so rows handed out earlier are no longer the cache's own.
 */
#include "social/friends/FriendsData.h"

#include "framework/resources/Resource.h"
#include "home/profile/ProfileDataManager.h"

#include <algorithm>

namespace Tavimo::Runtime::Leaderboard::Friends {

// AvatarUrl reads the member PlayerProfile, since the parameter has been moved from by then. This
// relies on PlayerProfile being declared before AvatarUrl in the struct.
FriendsParticipantInfo::FriendsParticipantInfo(const UserRank& user, std::shared_ptr<::PlayerProfile> profile,
                                               FriendsElementType type)
    : Code(user.code),
      PlayerProfile(std::move(profile)),
      AvatarUrl(PlayerProfile ? PlayerProfile->avatarURL : std::string()),
      Score(user.star),
      Level(user.level),
      Rank(user.rank),
      Type(type),
      ClanName(user.clan_name),
      ClanAvatarID(user.clan_avatar_id),
      ClanCode(user.clan_code) {}

void FriendsData::AddData(const std::vector<UserRank>& users, FriendsElementType type) {
    Rows rows;
    rows.reserve(users.size());
    for (const UserRank& user : users) {
        auto profile = user.user_profile ? user.user_profile : std::make_shared<::PlayerProfile>();
        rows.push_back(std::make_shared<FriendsParticipantInfo>(user, std::move(profile), type));
    }
    // An empty answer still sets its list, which then counts as given: no users for Friend leaves
    // FriendsInfos present with 0 rows, not null.
    switch (type) {
    case FriendsElementType::Suggest:
        SuggestInfos = std::move(rows);
        break;
    case FriendsElementType::Request:
        RequestInfos = std::move(rows);
        break;
    case FriendsElementType::Friend:
        FriendsInfos = std::move(rows);
        break;
    }
}

void FriendsData::AddMainPlayer(const UserRank& myRank) {
    auto own = std::make_shared<MainPlayerProfile>(ProfileDataManager::MainPlayerProfile());
    MainInfo = std::make_shared<FriendsParticipantInfo>(myRank, std::move(own), FriendsElementType::Friend);
}

void FriendsData::RemoveSuggestInfo(int code) {
    if (!SuggestInfos) {
        return;
    }
    auto found = std::find_if(SuggestInfos->begin(), SuggestInfos->end(),
                              [code](const Row& row) { return row && row->Code == code; });
    if (found != SuggestInfos->end()) {
        SuggestInfos->erase(found);
    }
}

void FriendsDatabase::LoadCacheData() {
    Data = Brackwell::Runtime::Resource<std::optional<FriendsData>>::LoadAndDeserialize(KEY, std::nullopt);
}

// With no cache in memory nothing is written, so the stored one stays as it was.
void FriendsDatabase::SaveCacheData() {
    if (Data) {
        Brackwell::Runtime::Resource<FriendsData>::SaveAndSerialized(KEY, *Data);
    }
}

void FriendsDatabase::AddData(const std::vector<UserRank>& users, FriendsElementType type) {
    if (!Data) {
        Data.emplace();
    }
    Data->AddData(users, type);
    SaveCacheData();
}

void FriendsDatabase::AddMyRank(const UserRank& myRank) {
    if (!Data) {
        Data.emplace();
    }
    Data->AddMainPlayer(myRank);
}

namespace {

// Copies the list but not the rows: erasing from the result leaves the cache alone, while a
// changed row shows in both.
Rows Copy(const std::optional<Rows>& rows) {
    return rows ? *rows : Rows();
}

}  // namespace

Rows FriendsDatabase::FriendsInfos() {
    return Data ? Copy(Data->FriendsInfos) : Rows();
}

Rows FriendsDatabase::RequestInfos() {
    return Data ? Copy(Data->RequestInfos) : Rows();
}

Rows FriendsDatabase::SuggestInfos() {
    return Data ? Copy(Data->SuggestInfos) : Rows();
}

Row FriendsDatabase::MainPlayerInfo() {
    return Data ? Data->MainInfo : nullptr;
}

bool FriendsDatabase::HasOpenSuggestion() {
    const Rows rows = SuggestInfos();
    return std::any_of(rows.begin(), rows.end(),
                       [](const Row& row) { return row && row->Type == FriendsElementType::Suggest; });
}

// The row is removed and the cache saved before the notice is raised, so a listener that reads the
// cache no longer finds it.
void FriendsDatabase::CancelSuggest(const Row& info) {
    if (!info) {
        return;
    }
    if (!Data) {
        Data.emplace();
    }
    Data->RemoveSuggestInfo(info->Code);
    SaveCacheData();
    OnSuggestCancelled(info);
}

}  // namespace Tavimo::Runtime::Leaderboard::Friends
