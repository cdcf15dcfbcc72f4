/*
 * Turns request and answer messages into calls with a callback. Each getter starts an Await
 * routine for the signal its answer raises, then sends the request; the routine takes the first
 * signal with the matching event, stops listening and calls back. Answers are matched by event and
 * not by request, so two waiting calls of the same getter are both served by the first answer.
 */
#include "social/leaderboard/LeaderboardService.h"

#include "engine/signals/Signals.h"
#include "net/connection/NetMonobehavior.h"
#include "social/leaderboard/LeaderboardSignals.h"

namespace Tavimo::Runtime::Leaderboard::Services {

using namespace Leaderboard::Signals;

void LeaderboardService::OnCreate() {
    // OnDestroy tests the same condition, so the base class's teardown runs under the same rule as
    // its setup.
    if (Net::NetMonobehavior::Configured()) {
        MonoService<ILeaderboardService>::OnCreate();
    }
}

void LeaderboardService::OnDestroy() {
    if (Net::NetMonobehavior::Configured()) {
        MonoService<ILeaderboardService>::OnDestroy();
    }
}

template <class Signal>
Engine::Routine LeaderboardService::Await(std::string_view event, std::function<void(const Signal&)> answer) {
    // Lives in the routine's frame, which outlasts each suspension, so the handler below may hold
    // it by reference.
    std::optional<Signal> received;
    // Ends the subscription with the routine, should it be stopped before its answer.
    Engine::Tracked listener;
    Engine::Subscription subscription =
        Engine::Signals::Subscribe<Signal>(listener, [&received, event](const Signal& signal) {
            // Several messages share a signal type, hence the test of the event. A second match
            // before the routine resumes is ignored, so the first answer stands.
            if (!received && signal.event == event) {
                received = signal;
            }
        });
    co_await Engine::Until([&received] { return received.has_value(); });
    // Done before the callback, so signals raised from within it no longer reach this handler.
    subscription.Unsubscribe();
    if (answer) {
        answer(*received);
    }
}

void LeaderboardService::GetTopPlayers(int amount, RowsAndOwn onDataResponded) {
    // The wait is started before the request is sent, so that the listener is set up ahead of the
    // answer.
    StartRoutine(Await<TopPlayersSignal>(ScTopUsersSortByStar::EVENT, [onDataResponded](const TopPlayersSignal& s) {
        if (onDataResponded) {
            onDataResponded(s.topPlayers, s.myRank);
        }
    }));
    CsTopUsersSortByStar(amount).Send();
}

void LeaderboardService::GetTopPlayersLocal(int amount, RowsAndOwn onDataResponded) {
    StartRoutine(
        Await<TopPlayersSignal>(ScTopUsersSortByStarLocal::EVENT, [onDataResponded](const TopPlayersSignal& s) {
            if (onDataResponded) {
                onDataResponded(s.topPlayers, s.myRank);
            }
        }));
    CsTopUsersSortByStarLocal(amount).Send();
}

void LeaderboardService::GetFriends(RowsAndOwn onDataResponded) {
    StartRoutine(Await<FriendListSignal>(ScListFriendsSortByLevel::EVENT, [onDataResponded](const FriendListSignal& s) {
        if (onDataResponded) {
            onDataResponded(s.friends, s.myRank);
        }
    }));
    CsListFriendsSortByLevel().Send();
}

void LeaderboardService::GetFriendRequests(RowsOnly onDataResponded) {
    // Friend requests and suggested strangers both arrive as UsersResponseSignal; the event keeps
    // one list from being taken for the other.
    StartRoutine(Await<UsersResponseSignal>(ScFriendRequests::EVENT, [onDataResponded](const UsersResponseSignal& s) {
        if (onDataResponded) {
            onDataResponded(s.users);
        }
    }));
    CsFriendRequests().Send();
}

void LeaderboardService::GetRandomStrangers(int amount, RowsOnly onDataResponded) {
    StartRoutine(
        Await<UsersResponseSignal>(ScListRandomStranger::EVENT, [onDataResponded](const UsersResponseSignal& s) {
            if (onDataResponded) {
                onDataResponded(s.users);
            }
        }));
    CsListRandomStranger(amount).Send();
}

void LeaderboardService::GetTopClans(int amount, ClansAnswer onTopClansResponded) {
    StartRoutine(Await<TopClansSignal>(ScTopClans::EVENT, [onTopClansResponded](const TopClansSignal& s) {
        if (onTopClansResponded) {
            // Handed on unchanged: the clan may be absent and the rank 0, which the callback has
            // to handle.
            onTopClansResponded(s.clans, s.myClan, s.myClanRank);
        }
    }));
    CsTopClans(amount).Send();
}

}  // namespace Tavimo::Runtime::Leaderboard::Services
