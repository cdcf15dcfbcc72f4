#pragma once

#include "engine/routines/Routine.h"
#include "framework/services/MonoService.h"
#include "social/clans/TeamData.h"
#include "social/leaderboard/LeaderboardMessages.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Tavimo::Runtime::Leaderboard::Services {

class DummyLeaderboardService;

/// The one door from the boards and badges to the server's ranked lists. Each request is answered, on a later
/// frame, by the next answer to that request's own event, or never when none comes; there is no time-out. A null
/// callback still sends the request. Main thread only.
class ILeaderboardService {
public:
    using DefaultService = DummyLeaderboardService;
    using Rows = std::vector<UserRank>;
    /// The rows and the player's own row, which an answer may lack.
    using RowsAndOwn = std::function<void(const Rows&, const std::optional<UserRank>&)>;
    using RowsOnly = std::function<void(const Rows&)>;
    using Clans = std::vector<Event::ClanBattle::ClanRankingData>;
    /// The clans, the player's clan and its rank from 1 (0 when unranked).
    using ClansAnswer =
        std::function<void(const Clans&, const std::optional<Event::ClanBattle::ClanRankingData>&, int)>;

    virtual ~ILeaderboardService() = default;
    virtual void GetTopPlayers(int amount, RowsAndOwn onDataResponded) = 0;
    virtual void GetTopPlayersLocal(int amount, RowsAndOwn onDataResponded) = 0;
    virtual void GetFriends(RowsAndOwn onDataResponded) = 0;
    virtual void GetFriendRequests(RowsOnly onDataResponded) = 0;
    virtual void GetRandomStrangers(int amount, RowsOnly onDataResponded) = 0;
    /// Goes out at once while a session is active, before the login too.
    virtual void GetTopClans(int amount, ClansAnswer onTopClansResponded) = 0;
};

/// Where the scene has no live service: nothing is sent and no callback ever runs.
class DummyLeaderboardService : public ILeaderboardService {
public:
    void GetTopPlayers(int, RowsAndOwn) override {}
    void GetTopPlayersLocal(int, RowsAndOwn) override {}
    void GetFriends(RowsAndOwn) override {}
    void GetFriendRequests(RowsOnly) override {}
    void GetRandomStrangers(int, RowsOnly) override {}
    void GetTopClans(int, ClansAnswer) override {}
};

/// The service over the game server, while its scene object lives and a server is configured. Each wait is a
/// routine of this object that starts listening before its request goes out; it stops, calling nobody, when the
/// object is switched off or destroyed. A request sent while no session is active is dropped and its wait stays
/// open for a later answer of its event.
class LeaderboardService : public MonoService<ILeaderboardService>, public ILeaderboardService {
public:
    void GetTopPlayers(int amount, RowsAndOwn onDataResponded) override;
    void GetTopPlayersLocal(int amount, RowsAndOwn onDataResponded) override;
    void GetFriends(RowsAndOwn onDataResponded) override;
    void GetFriendRequests(RowsOnly onDataResponded) override;
    void GetRandomStrangers(int amount, RowsOnly onDataResponded) override;
    void GetTopClans(int amount, ClansAnswer onTopClansResponded) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// Waits for the next `Signal` raised by `event` and hands it to `answer`.
    template <class Signal>
    static Engine::Routine Await(std::string_view event, std::function<void(const Signal&)> answer);

    DESCRIBE(LeaderboardService, (), ())
};

}  // namespace Tavimo::Runtime::Leaderboard::Services
