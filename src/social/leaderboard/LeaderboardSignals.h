#pragma once

#include "framework/signals/ISignal.h"
#include "social/clans/TeamData.h"
#include "social/leaderboard/LeaderboardMessages.h"

#include <optional>
#include <string_view>
#include <vector>

/// What the arriving board messages announce. Two answers share a signal type, so each carries the event that
/// raised it, and a wait takes only the answers to its own request's event.
namespace Tavimo::Runtime::Leaderboard::Signals {

/// "sc_top_users_sort_by_star" or "sc_top_users_sort_by_star_local".
struct TopPlayersSignal : ISignal {
    std::string_view event;
    std::vector<UserRank> topPlayers;
    std::optional<UserRank> myRank;
};

/// "sc_list_friends_sort_by_level".
struct FriendListSignal : ISignal {
    std::string_view event;
    std::vector<UserRank> friends;
    std::optional<UserRank> myRank;
};

/// "sc_friend_requests" or "sc_list_random_stranger".
struct UsersResponseSignal : ISignal {
    std::string_view event;
    std::vector<UserRank> users;
};

/// "sc_top_clans".
struct TopClansSignal : ISignal {
    std::string_view event;
    std::vector<Event::ClanBattle::ClanRankingData> clans;
    std::optional<Event::ClanBattle::ClanRankingData> myClan;
    int myClanRank = 0;
};

}  // namespace Tavimo::Runtime::Leaderboard::Signals
