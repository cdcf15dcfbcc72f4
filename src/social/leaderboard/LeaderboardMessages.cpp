/*
 * Passes the server's answers on to the game as they arrive. Boards, friends, requests, strangers
 * and clans go out as broadcast signals, while the clock, last login, random users and search
 * answers go to static receivers. The last two are joined by a row for the player built from local
 * data.
 */
#include "social/leaderboard/LeaderboardMessages.h"

#include "engine/signals/Signals.h"
#include "home/profile/ProfileDataManager.h"
#include "net/data/Database.h"
#include "net/messages/MessageRegistry.h"
#include "social/leaderboard/LeaderboardSignals.h"

using namespace Tavimo::Runtime::Leaderboard;
using namespace Tavimo::Runtime::Leaderboard::Signals;

void ScTopUsersSortByStar::OnData() {
    // The local board raises the same signal type, so listeners tell the two apart by EVENT alone.
    Engine::Signals::Broadcast(TopPlayersSignal{{}, EVENT, users, my_rank});
}

void ScTopUsersSortByStarLocal::OnData() {
    Engine::Signals::Broadcast(TopPlayersSignal{{}, EVENT, users, my_rank});
}

void ScListFriendsSortByLevel::OnData() {
    Engine::Signals::Broadcast(FriendListSignal{{}, EVENT, friends, my_rank});
}

void ScFriendRequests::OnData() {
    Engine::Signals::Broadcast(UsersResponseSignal{{}, EVENT, users});
}

void ScListRandomStranger::OnData() {
    Engine::Signals::Broadcast(UsersResponseSignal{{}, EVENT, users});
}

void ScTopClans::OnData() {
    Engine::Signals::Broadcast(TopClansSignal{{}, EVENT, clans, my_clan, my_rank});
}

void ScCurrentTime::OnData() {
    DataReceiverCurrentTime::ResponseData(*this);
}

void ScLastLogin::OnData() {
    // Stored before the handlers run, so a handler that reads the cache finds this login and not
    // the one before.
    WeeklyContest::LastLoginCache::lastLogin = last_login;
    DataReceiverLastLogin::ResponseData(*this);
}

// Reads the local data anew at each call. The rank stays at its default 0, which is no real place
// in a ranking.
UserRank OwnUserRank() {
    UserRank own;
    own.user_profile = std::make_shared<MainPlayerProfile>(::ProfileDataManager::MainPlayerProfile());
    own.level = Tavimo::Runtime::Database::Level();
    own.star = Tavimo::Runtime::Database::TotalStar();
    return own;
}

void ScListRandomUsers::OnData() {
    DataReceiverRandomUsers::ResponseData(users, OwnUserRank());
}

void ScSearchUsersList::OnData() {
    DataReceiverSearchUsersList::ResponseData(users, OwnUserRank());
}

namespace Tavimo::Runtime::Leaderboard {

// Covers each answer type whose OnData is defined above; the request types have no entry here.
void RegisterMessages() {
    Net::Register<ScTopUsersSortByStar>();
    Net::Register<ScTopUsersSortByStarLocal>();
    Net::Register<ScListFriendsSortByLevel>();
    Net::Register<ScFriendRequests>();
    Net::Register<ScListRandomStranger>();
    Net::Register<ScTopClans>();
    Net::Register<ScCurrentTime>();
    Net::Register<ScLastLogin>();
    Net::Register<ScListRandomUsers>();
    Net::Register<ScSearchUsersList>();
}

}  // namespace Tavimo::Runtime::Leaderboard
