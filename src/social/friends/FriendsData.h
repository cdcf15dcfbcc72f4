#pragma once

#include "engine/records/Json.h"
#include "engine/signals/Notice.h"
#include "net/userdata/PlayerProfile.h"
#include "social/leaderboard/LeaderboardMessages.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tavimo::Runtime::Leaderboard::Friends {

enum class FriendsElementType { Suggest = 0, Request = 1, Friend = 2 };
DESCRIBE_ENUM(FriendsElementType, Suggest, Request, Friend)

/// One row of the friends lists, from a `UserRank`. `Type` is the row's state, which its buttons change; the row is
/// shared by the cache and the boards, so a change shows in both and is stored with the cache's next save.
struct FriendsParticipantInfo {
    int Code = 0;
    std::shared_ptr<PlayerProfile> PlayerProfile;
    /// The profile's picture address.
    std::string AvatarUrl;
    int64_t Score = 0;
    int Level = 0;
    /// From 0.
    int Rank = 0;
    FriendsElementType Type = FriendsElementType::Suggest;
    std::string ClanName;
    int ClanAvatarID = 0;
    std::string ClanCode;

    FriendsParticipantInfo() = default;
    FriendsParticipantInfo(const UserRank& user, std::shared_ptr<::PlayerProfile> profile, FriendsElementType type);

    DESCRIBE(FriendsParticipantInfo, (),
             (Code, PlayerProfile, AvatarUrl, Score, Level, Rank, Type, ClanName, ClanAvatarID, ClanCode))
};

using Row = std::shared_ptr<FriendsParticipantInfo>;
using Rows = std::vector<Row>;

/// The friends lists as this device last had them. A list the server has not yet given is empty (null).
struct FriendsData {
    std::optional<Rows> FriendsInfos;
    std::optional<Rows> RequestInfos;
    std::optional<Rows> SuggestInfos;
    Row MainInfo;

    /// Replaces the list of `type` with one row per user, in answer order.
    void AddData(const std::vector<UserRank>& users, FriendsElementType type);
    /// The player's own row, with the player's own profile.
    void AddMainPlayer(const UserRank& myRank);
    /// Drops the first suggestion of `code`, keeping the others' order.
    void RemoveSuggestInfo(int code);

    DESCRIBE(FriendsData, (), (FriendsInfos, RequestInfos, SuggestInfos, MainInfo))
};

/// The friends lists' cache, stored on this device under "FriendsData" and shared by the boards. Main thread only.
class FriendsDatabase {
public:
    static constexpr const char* KEY = "FriendsData";

    /// The cache in memory; empty until loaded or first filled.
    static inline std::optional<FriendsData> Data;
    /// Raised by `UpdateData`: the friends board asks again.
    static inline Engine::Notice<> OnDataUpdate;
    /// Raised with each suggestion taken off the cache.
    static inline Engine::Notice<Row> OnSuggestCancelled;

    /// Reads the stored cache, or none.
    static void LoadCacheData();
    static void SaveCacheData();
    /// Replaces the list of `type` and saves.
    static void AddData(const std::vector<UserRank>& users, FriendsElementType type);
    /// Kept in memory until the next save.
    static void AddMyRank(const UserRank& myRank);
    static Rows FriendsInfos();
    static Rows RequestInfos();
    static Rows SuggestInfos();
    static Row MainPlayerInfo();
    /// Whether any cached suggestion still waits to be asked or cancelled; the add-friends board asks the server for
    /// strangers when none does.
    static bool HasOpenSuggestion();
    /// Takes the suggestion of `info.Code` off the cache, saves, and tells the boards.
    static void CancelSuggest(const Row& info);
    static void UpdateData() { OnDataUpdate(); }
};

}  // namespace Tavimo::Runtime::Leaderboard::Friends
