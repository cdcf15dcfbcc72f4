/*
 * Runs the clan battle entirely on this device from two saved resources: the player's record under
 * DataKey and the ranking under RankingKey. GetRankingData asks the clan service for teams and
 * writes both; FindMatch wraps it and then stores a new record marked InProgress. UpdateScore
 * later loads the saved ranking and raises the rows it finds there, so it has an effect only after
 * a ranking answer has been stored. The start and end times live in memory and are fixed the first
 * time each is asked for.
 */
#include "events/clanbattle/DummyClanBattleService.h"

#include "framework/resources/Resource.h"
#include "framework/services/Service.h"
#include "net/data/UserDataManager.h"
#include "social/clans/IClanService.h"

#include <algorithm>

namespace Tavimo::Runtime::Event::ClanBattle {

using Brackwell::Runtime::Resource;

ClanBattleData IClanBattleService::ClientData() const {
    return Resource<ClanBattleData>::LoadAndDeserialize(DataKey, ClanBattleData());
}

void IClanBattleService::SetClientData(const ClanBattleData& data) {
    Resource<ClanBattleData>::SaveAndSerialized(DataKey, data);
}

// The record is written inside the ranking callback, so it is stored before onData hears anything
// and stays untouched if no ranking comes. It starts from a new ClanBattleData, which means
// whatever else the old record held goes back to its defaults.
void IClanBattleService::FindMatch(RankingCallback onData) {
    GetRankingData([this, onData = std::move(onData)](const ClanBattleRankingData& ranking) {
        ClanBattleData data;
        data.eventStatus = ClanBattleData::ClanBattleEventStatus::InProgress;
        data.myClan = ranking.myClan;
        data.myData = ranking.myData;
        SetClientData(data);
        if (onData) {
            onData(ranking);
        }
    });
}

// Answers inside the call itself, so a caller must be ready for onEventExist to run before this
// returns.
void DummyClanBattleService::CheckEventExist(std::function<void()> onEventExist,
                                             std::function<void()> /*onEventNotExist*/,
                                             const Engine::Tracked* /*caller*/) {
    if (onEventExist) {
        onEventExist();
    }
}

void DummyClanBattleService::GetRankingData(RankingCallback onRankingData) {
    // The clan service answers weakly through an owner; this one lives as long as the process.
    static Engine::Tracked owner;
    Brackwell::Runtime::Service<Clan::IClanService>::Impl().GetRandomTeams(
        Clan::IClanService::TeamsReply(owner, [this, onRankingData](const Veltra::Mosswork::Team::TeamDataList& teams) {
            std::vector<ClanRankingData> clans;
            std::vector<ClanBattleUserParticipant> members;
            for (const auto& team : teams) {
                // Empty entries are skipped without using up a place; once MostClans rows are
                // collected, the rest of the list is passed over.
                if (!team || clans.size() >= MostClans) {
                    continue;
                }
                clans.push_back({.code = team->code, .avatar_id = team->avatar_id, .name = team->name});
                // The size is 1 only just after the first accepted team was added, so the members
                // come from that team alone. With a list of null, A, B, they are A's.
                if (clans.size() == 1) {
                    for (const auto& member : team->member_infos) {
                        members.push_back({.code = member.code,
                                           .name = member.name,
                                           .avatar_id = member.avatar_id,
                                           .avatar_url = member.avatar_url,
                                           .frame_id = member.frame_id,
                                           .name_style = member.name_style});
                    }
                }
            }
            // The record gets its own copies of the front rows, so raising a score in the ranking
            // does not touch it. With no teams or no members the pointer stays null, which
            // UpdateScore checks for the clan.
            auto myClan = clans.empty() ? nullptr : std::make_shared<ClanRankingData>(clans.front());
            auto myData = members.empty() ? nullptr : std::make_shared<ClanBattleUserParticipant>(members.front());
            ClanBattleRankingData ranking(clans, members, myClan, myData);
            ranking.isOnGoing = !IsEventEnded;
            Resource<ClanBattleRankingData>::SaveAndSerialized(RankingKey, ranking);
            // Loading the stored record first keeps its eventStatus; only the two player rows are
            // replaced.
            ClanBattleData data = ClientData();
            data.myClan = myClan;
            data.myData = myData;
            SetClientData(data);
            if (onRankingData) {
                onRankingData(ranking);
            }
        }));
}

void DummyClanBattleService::CheckRankChanged(std::function<void()> /*onRankChanged*/,
                                              std::function<void()> onRankStill) {
    if (onRankStill) {
        onRankStill();
    }
}

void DummyClanBattleService::UpdateScore() {
    // Read as an optional so that a ranking never stored can be told from one with no rows.
    auto ranking = Resource<std::optional<ClanBattleRankingData>>::LoadAndDeserialize(RankingKey, std::nullopt);
    if (!ranking) {
        return;
    }
    const ClanBattleData data = ClientData();
    const int self = Veltra::Mosswork::UserData::Data::UserDataManager::Instance().clientData.userInfo.code;
    if (data.myClan) {
        auto clan = std::find_if(ranking->rankingClansData.begin(), ranking->rankingClansData.end(),
                                 [&](const ClanRankingData& row) { return row.code == data.myClan->code; });
        if (clan != ranking->rankingClansData.end()) {
            ++clan->score;
        }
    }
    // The clan is matched by the code in the record, the member by the code of the signed-in user.
    // A row that is not found is left out, and the other one still counts.
    auto member = std::find_if(ranking->rankingMembersData.begin(), ranking->rankingMembersData.end(),
                               [self](const ClanBattleUserParticipant& row) { return row.code == self; });
    if (member != ranking->rankingMembersData.end()) {
        ++member->score;
    }
    Resource<std::optional<ClanBattleRankingData>>::SaveAndSerialized(RankingKey, ranking);
}

void DummyClanBattleService::ClaimRewardAndEndEvent() {
    // Only the status changes; the clan and member rows stay in the record.
    ClanBattleData data = ClientData();
    data.eventStatus = ClanBattleData::ClanBattleEventStatus::Ended;
    SetClientData(data);
}

Platform::DateTime DummyClanBattleService::GetStartTime() {
    if (!eventStartTime) {
        eventStartTime = Platform::Clock::Now() + Platform::TimeSpan::FromSeconds(20);
    }
    return *eventStartTime;
}

Platform::DateTime DummyClanBattleService::GetEndTime(std::function<void(Platform::DateTime)> onEndTimeResponded) {
    // Counted from the first request for the end, not from the start time. If the start is asked
    // for at second 0 and the end at second 5, they fall at seconds 20 and 35.
    if (!eventEndTime) {
        eventEndTime = Platform::Clock::Now() + Platform::TimeSpan::FromSeconds(30);
    }
    if (onEndTimeResponded) {
        onEndTimeResponded(*eventEndTime);
    }
    return *eventEndTime;
}

}  // namespace Tavimo::Runtime::Event::ClanBattle
