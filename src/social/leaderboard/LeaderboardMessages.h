#pragma once

#include "net/messages/CSMessageWaitLoginSuccess.h"
#include "net/messages/DataReceiver.h"
#include "net/messages/VMessage.h"
#include "net/userdata/DateTimeData.h"
#include "net/userdata/PlayerProfile.h"
#include "social/clans/TeamData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The game server's messages of the player boards, the top clans and the server's clock. Answers by signal are
/// tagged with the event that raised them (see `LeaderboardSignals.h`); the others reach the static receivers below,
/// whoever asked.

/// One player in a board, friends or suggestion answer.
struct UserRank {
    int code = 0;
    /// The place in the answer's ranking, from 0; screens show it plus one.
    int rank = 0;
    int level = 0;
    int64_t star = 0;
    std::string clan_code;
    /// Null when the answer holds none.
    std::shared_ptr<PlayerProfile> user_profile;
    std::string avatar_url;
    /// Empty when the player has no clan.
    std::string clan_name;
    int clan_avatar_id = 0;

    DESCRIBE(UserRank, (), (code, rank, level, star, clan_code, user_profile, avatar_url, clan_name, clan_avatar_id))
};

class CsTopUsersSortByStar
    : public Net::Message<CsTopUsersSortByStar, Net::CSMessageWaitLoginSuccess, "cs_top_users_sort_by_star"> {
public:
    int amount = 0;

    CsTopUsersSortByStar() = default;
    explicit CsTopUsersSortByStar(int amount) : amount(amount) {}

    DESCRIBE_MESSAGE(CsTopUsersSortByStar, (amount))
};

/// The board of the player's own country.
class CsTopUsersSortByStarLocal : public Net::Message<CsTopUsersSortByStarLocal, Net::CSMessageWaitLoginSuccess,
                                                      "cs_top_users_sort_by_star_local"> {
public:
    int amount = 0;

    CsTopUsersSortByStarLocal() = default;
    explicit CsTopUsersSortByStarLocal(int amount) : amount(amount) {}

    DESCRIBE_MESSAGE(CsTopUsersSortByStarLocal, (amount))
};

class ScTopUsersSortByStar : public Net::Message<ScTopUsersSortByStar, Net::SCMessage, "sc_top_users_sort_by_star"> {
public:
    std::vector<UserRank> users;
    std::optional<UserRank> my_rank;

    void OnData() override;

    DESCRIBE_MESSAGE(ScTopUsersSortByStar, (users, my_rank))
};

class ScTopUsersSortByStarLocal
    : public Net::Message<ScTopUsersSortByStarLocal, Net::SCMessage, "sc_top_users_sort_by_star_local"> {
public:
    std::vector<UserRank> users;
    std::optional<UserRank> my_rank;

    void OnData() override;

    DESCRIBE_MESSAGE(ScTopUsersSortByStarLocal, (users, my_rank))
};

/// The player's friends, with the player's own row.
class CsListFriendsSortByLevel
    : public Net::Message<CsListFriendsSortByLevel, Net::CSMessageWaitLoginSuccess, "cs_list_friends_sort_by_level"> {
public:
    DESCRIBE_MESSAGE(CsListFriendsSortByLevel, ())
};

class ScListFriendsSortByLevel
    : public Net::Message<ScListFriendsSortByLevel, Net::SCMessage, "sc_list_friends_sort_by_level"> {
public:
    std::vector<UserRank> friends;
    std::optional<UserRank> my_rank;

    void OnData() override;

    DESCRIBE_MESSAGE(ScListFriendsSortByLevel, (friends, my_rank))
};

/// The players who asked to be the player's friends.
class CsFriendRequests : public Net::Message<CsFriendRequests, Net::CSMessageWaitLoginSuccess, "cs_friend_requests"> {
public:
    DESCRIBE_MESSAGE(CsFriendRequests, ())
};

class ScFriendRequests : public Net::Message<ScFriendRequests, Net::SCMessage, "sc_friend_requests"> {
public:
    std::vector<UserRank> users;

    void OnData() override;

    DESCRIBE_MESSAGE(ScFriendRequests, (users))
};

/// Players the player might befriend.
class CsListRandomStranger
    : public Net::Message<CsListRandomStranger, Net::CSMessageWaitLoginSuccess, "cs_list_random_stranger"> {
public:
    int amount = 0;

    CsListRandomStranger() = default;
    explicit CsListRandomStranger(int amount) : amount(amount) {}

    DESCRIBE_MESSAGE(CsListRandomStranger, (amount))
};

class ScListRandomStranger : public Net::Message<ScListRandomStranger, Net::SCMessage, "sc_list_random_stranger"> {
public:
    std::vector<UserRank> users;

    void OnData() override;

    DESCRIBE_MESSAGE(ScListRandomStranger, (users))
};

/// Sent at once while a session is active, logged in or not.
class CsTopClans : public Net::Message<CsTopClans, Net::CSMessage, "cs_top_clans"> {
public:
    int amount = 0;

    CsTopClans() = default;
    explicit CsTopClans(int amount) : amount(amount) {}

    DESCRIBE_MESSAGE(CsTopClans, (amount))
};

class ScTopClans : public Net::Message<ScTopClans, Net::SCMessage, "sc_top_clans"> {
public:
    std::vector<Tavimo::Runtime::Event::ClanBattle::ClanRankingData> clans;
    /// Null for a player without a clan.
    std::optional<Tavimo::Runtime::Event::ClanBattle::ClanRankingData> my_clan;
    /// From 1; 0 when the player's clan is not ranked.
    int my_rank = 0;

    void OnData() override;

    DESCRIBE_MESSAGE(ScTopClans, (clans, my_clan, my_rank))
};

class CsCurrentTime : public Net::Message<CsCurrentTime, Net::CSMessageWaitLoginSuccess, "cs_current_time"> {
public:
    DESCRIBE_MESSAGE(CsCurrentTime, ())
};

/// The server's clock, read as UTC.
class ScCurrentTime : public Net::Message<ScCurrentTime, Net::SCMessage, "sc_current_time"> {
public:
    TimeUtility::DateTimeData current_time = TimeUtility::DateTimeData::NotSet();

    void OnData() override;

    DESCRIBE_MESSAGE(ScCurrentTime, (current_time))
};

class CsLastLogin : public Net::Message<CsLastLogin, Net::CSMessageWaitLoginSuccess, "cs_last_login"> {
public:
    DESCRIBE_MESSAGE(CsLastLogin, ())
};

/// The player's previous login on the server's clock; the server sends it after every login.
class ScLastLogin : public Net::Message<ScLastLogin, Net::SCMessage, "sc_last_login"> {
public:
    TimeUtility::DateTimeData last_login = TimeUtility::DateTimeData::NotSet();

    void OnData() override;

    DESCRIBE_MESSAGE(ScLastLogin, (last_login))
};

class CsListRandomUsers
    : public Net::Message<CsListRandomUsers, Net::CSMessageWaitLoginSuccess, "cs_list_random_users"> {
public:
    int amount = 0;

    DESCRIBE_MESSAGE(CsListRandomUsers, (amount))
};

class ScListRandomUsers : public Net::Message<ScListRandomUsers, Net::SCMessage, "sc_list_random_users"> {
public:
    std::vector<UserRank> users;

    void OnData() override;

    DESCRIBE_MESSAGE(ScListRandomUsers, (users))
};

class CsSearchUsersList
    : public Net::Message<CsSearchUsersList, Net::CSMessageWaitLoginSuccess, "cs_search_users_list"> {
public:
    std::vector<int> code;

    DESCRIBE_MESSAGE(CsSearchUsersList, (code))
};

class ScSearchUsersList : public Net::Message<ScSearchUsersList, Net::SCMessage, "sc_search_users_list"> {
public:
    std::vector<UserRank> users;

    void OnData() override;

    DESCRIBE_MESSAGE(ScSearchUsersList, (users))
};

/// The player's own row where an answer brings none: the player's profile, level and star total, nothing else.
UserRank OwnUserRank();

namespace Tavimo::Runtime::Leaderboard {

/// Every handler hears one "sc_current_time" and is then dropped.
struct DataReceiverCurrentTime : Net::DataReceiver<DataReceiverCurrentTime, true, ScCurrentTime> {};
/// Every handler hears one "sc_last_login" and is then dropped.
struct DataReceiverLastLogin : Net::DataReceiver<DataReceiverLastLogin, true, ScLastLogin> {};
/// The users and the player's own row of every "sc_list_random_users".
struct DataReceiverRandomUsers : Net::DataReceiver<DataReceiverRandomUsers, false, std::vector<UserRank>, UserRank> {};
/// The users and the player's own row of every "sc_search_users_list".
struct DataReceiverSearchUsersList
    : Net::DataReceiver<DataReceiverSearchUsersList, false, std::vector<UserRank>, UserRank> {};

void RegisterMessages();

}  // namespace Tavimo::Runtime::Leaderboard

namespace Tavimo::Runtime::Leaderboard::WeeklyContest {

/// The player's previous login as the server last told it, for the weekly reset; empty until told. Memory only.
struct LastLoginCache {
    static inline std::optional<TimeUtility::DateTimeData> lastLogin;
};

}  // namespace Tavimo::Runtime::Leaderboard::WeeklyContest
