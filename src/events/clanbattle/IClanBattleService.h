#pragma once

#include "engine/core/Ref.h"
#include "events/clanbattle/ClanBattleData.h"
#include "platform/Time.h"

#include <functional>

namespace Tavimo::Runtime::Event::ClanBattle {

class DummyClanBattleService;

/// The clan battle's one door to the server. Callbacks run on the main thread, on a later frame or not at all when
/// no answer can come; an empty callback is skipped.
class IClanBattleService {
public:
    using DefaultService = DummyClanBattleService;
    using RankingCallback = std::function<void(const ClanBattleRankingData&)>;

    static constexpr const char* DataKey = "ClanBattleData";
    static constexpr const char* ClanRankKey = "ClanBattleClanRankKey";
    static constexpr const char* PlayerRankKey = "ClanBattlePlayerRankKey";

    virtual ~IClanBattleService() = default;

    /// The stored record; a fresh one when nothing is stored.
    virtual ClanBattleData ClientData() const;
    virtual void SetClientData(const ClanBattleData& data);
    /// Enters the battle: the ranking, after the record is stored `InProgress` with the player's two rows.
    virtual void FindMatch(RankingCallback onData);
    /// Whether a battle runs. Nothing is called once `caller` has been destroyed.
    virtual void CheckEventExist(std::function<void()> onEventExist, std::function<void()> onEventNotExist,
                                 const Engine::Tracked* caller) = 0;
    virtual void GetRankingData(RankingCallback onRankingData) = 0;
    /// Compares the ranks with the ones last seen, and keeps the new ones.
    virtual void CheckRankChanged(std::function<void()> onRankChanged, std::function<void()> onRankStill) = 0;
    /// After a won level.
    virtual void UpdateScore() = 0;
    /// Tells the server the rewards were taken and stores the record `Ended`.
    virtual void ClaimRewardAndEndEvent() = 0;
    virtual Platform::DateTime GetStartTime() = 0;
    /// The battle's end as known now; `onEndTimeResponded` hears it now and again when the server's arrives.
    virtual Platform::DateTime GetEndTime(std::function<void(Platform::DateTime)> onEndTimeResponded) = 0;

    /// A fresh record, as after leaving the clan.
    void ResetEvent() { SetClientData(ClanBattleData()); }
};

}  // namespace Tavimo::Runtime::Event::ClanBattle

#include "events/clanbattle/DummyClanBattleService.h"
