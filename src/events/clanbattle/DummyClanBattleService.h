#pragma once

#include "events/clanbattle/IClanBattleService.h"

#include <optional>

namespace Tavimo::Runtime::Event::ClanBattle {

/// The clan battle without a server: a battle always runs, between the clans the clan service can list, and wins
/// count on this device. Its ranking is kept under "ClanBattleRankingData". What only the server can judge (ranks
/// that changed, a claim) stays still: no rank ever changes, and claiming only ends the battle on this device.
class DummyClanBattleService : public IClanBattleService {
public:
    static constexpr const char* RankingKey = "ClanBattleRankingData";
    static constexpr int MostClans = 15;

    void CheckEventExist(std::function<void()> onEventExist, std::function<void()> onEventNotExist,
                         const Engine::Tracked* caller) override;
    void GetRankingData(RankingCallback onRankingData) override;
    void CheckRankChanged(std::function<void()> onRankChanged, std::function<void()> onRankStill) override;
    void UpdateScore() override;
    void ClaimRewardAndEndEvent() override;
    Platform::DateTime GetStartTime() override;
    Platform::DateTime GetEndTime(std::function<void(Platform::DateTime)> onEndTimeResponded) override;

    bool IsEventEnded = false;

private:
    std::optional<Platform::DateTime> eventStartTime;
    std::optional<Platform::DateTime> eventEndTime;
};

}  // namespace Tavimo::Runtime::Event::ClanBattle
