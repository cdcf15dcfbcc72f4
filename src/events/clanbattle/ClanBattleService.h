#pragma once

#include "engine/signals/Signals.h"
#include "events/clanbattle/ClanBattleMessages.h"
#include "events/clanbattle/IClanBattleService.h"
#include "framework/services/MonoService.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tavimo::Runtime::Event::ClanBattle {

/// The clan battle over the game server, while its scene object lives and a server is configured. Requests of one
/// kind share the answer of the one in flight: each caller waits for the next answer of its kind, and only the first
/// caller sends. A request that no answer can follow any more (sent on a session that has ended, or unanswered for
/// `BusySeconds`) no longer holds its kind, so the next caller asks again.
class ClanBattleService : public MonoService<IClanBattleService>, public IClanBattleService {
public:
    static constexpr double BusySeconds = 10;

    void CheckEventExist(std::function<void()> onEventExist, std::function<void()> onEventNotExist,
                         const Engine::Tracked* caller) override;
    void GetRankingData(RankingCallback onRankingData) override;
    void CheckRankChanged(std::function<void()> onRankChanged, std::function<void()> onRankStill) override;
    void UpdateScore() override;
    void ClaimRewardAndEndEvent() override;
    Platform::DateTime GetStartTime() override;
    Platform::DateTime GetEndTime(std::function<void(Platform::DateTime)> onEndTimeResponded) override;

    /// The coming Monday 08:00 UTC after `now`, the battle's usual end.
    static Platform::DateTime EstimatedEnd(Platform::DateTime now);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    struct Busy {
        int64_t activation = 0;
        double since = 0;
    };

    /// Whether a request of `kind` is still in flight.
    bool IsBusy(const std::string& kind) const;
    void MarkBusy(const std::string& kind);
    void MarkFree(const std::string& kind) { servicesMap.erase(kind); }
    /// Sends `message` unless its kind is in flight; the caller's wait is registered before.
    template <class M>
    void SendCoalesced(M message);
    /// Hears the schedule once for everyone who asked; callers with a callback are added to `onEndTime`.
    void AwaitSchedule();

    std::optional<Platform::DateTime> eventStartTime;
    std::optional<Platform::DateTime> eventEndTime;
    std::map<std::string, Busy> servicesMap;
    Engine::SignalWaits waits;
    bool scheduleAwaited = false;
    std::vector<std::function<void(Platform::DateTime)>> onEndTime;

    DESCRIBE(ClanBattleService, (), ())
};

}  // namespace Tavimo::Runtime::Event::ClanBattle
