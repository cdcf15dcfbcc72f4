/*
 * Holds the contest's state and keeps its saved copies in step. The table and the group live in
 * function statics, mirrored to device storage and to the player record, while the ended flag and
 * the player's place go straight to device storage. Server rows enter through `AddData` or
 * `AddScoreData`, which build a sorted table, store it and then derive the place from it. Storing
 * a table raises no notice; `UpdateEvent` has to be called for the screen to follow.
 */
#include "social/weekly/WeeklyContestDatabase.h"

#include "framework/resources/Resource.h"
#include "home/profile/ProfileDataManager.h"
#include "net/data/Database.h"
#include "net/data/UserDataManager.h"

#include <algorithm>

namespace Tavimo::Runtime::Leaderboard::WeeklyContest {
namespace {

using Brackwell::Runtime::Resource;

int OwnCode() {
    return Veltra::Mosswork::UserData::Data::UserDataManager::Instance().clientData.userInfo.code;
}

}  // namespace

void RankingExtension::SortByScore(std::vector<WeeklyContestParticipantInfo>& rows) {
    // The comparison must stay strict: with `>=`, equal scores would break the ordering that
    // std::sort requires.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.Score > b.Score; });
}

std::optional<WeeklyContestData>& WeeklyContestDatabase::Table() {
    // Storage is read once, on the first call; from then on this object is the working copy, and
    // `SetData` writes it back.
    static std::optional<WeeklyContestData> table =
        Resource<std::optional<WeeklyContestData>>::LoadAndDeserialize(DATA_KEY, std::nullopt);
    return table;
}

std::optional<WeeklyInitLevelData>& WeeklyContestDatabase::Group() {
    // Starts empty and is not read from the player record by itself: until `LoadInitData` or
    // `InitNewEventData` has run, the contest looks as if it had no group.
    static std::optional<WeeklyInitLevelData> group;
    return group;
}

const std::optional<WeeklyContestData>& WeeklyContestDatabase::Data() {
    return Table();
}

void WeeklyContestDatabase::SetData(std::optional<WeeklyContestData> table) {
    Table() = std::move(table);
    Resource<std::optional<WeeklyContestData>>::SaveAndSerialized(DATA_KEY, Table());
}

std::optional<std::vector<WeeklyContestParticipantInfo>> WeeklyContestDatabase::ParticipantInfos() {
    if (!Table()) {
        return std::nullopt;
    }
    return Table()->ParticipantInfos;
}

const std::optional<WeeklyInitLevelData>& WeeklyContestDatabase::InitData() {
    return Group();
}

void WeeklyContestDatabase::LoadInitData() {
    Group() = Database::WeeklyEventInitData();
}

bool WeeklyContestDatabase::IsInitDataEmpty() {
    // No group, a group without a code list and an empty list all count as empty, so after a false
    // result the list can be dereferenced.
    return !Group() || !Group()->participantCodes || Group()->participantCodes->empty();
}

void WeeklyContestDatabase::InitNewEventData(const std::vector<WeeklyContestRank>& opponents,
                                             const WeeklyContestRank& player) {
    WeeklyInitLevelData group;
    std::vector<int> codes;
    for (const WeeklyContestRank& opponent : opponents) {
        codes.push_back(opponent.code);
    }
    codes.push_back(player.code);
    // One starting level per code, at the same index: nine opponents and the player give ten
    // zeros. The size has to be read before `codes` is moved away on the next line.
    group.participantStartLevel.assign(codes.size(), 0);
    group.participantCodes = std::move(codes);
    group.myData = player.code;
    Group() = group;
    Database::SetWeeklyEventInitData(group);
}

void WeeklyContestDatabase::ResetInitData() {
    Group().reset();
    Database::SetWeeklyEventInitData(std::nullopt);
}

std::vector<int> WeeklyContestDatabase::GetParticipantsCodes() {
    return IsInitDataEmpty() ? std::vector<int>{} : *Group()->participantCodes;
}

bool WeeklyContestDatabase::IsGroupAnswer(const ScWeeklyContestRank& answer) {
    // An answer without rows is turned away here because std::all_of is true for an empty range.
    if (IsInitDataEmpty() || answer.users.empty()) {
        return false;
    }
    const std::vector<int>& codes = *Group()->participantCodes;
    // Part of the group is enough: for codes 1, 2 and 3, an answer with 2 and 3 passes, and one
    // with 2 and 9 does not.
    return std::all_of(answer.users.begin(), answer.users.end(), [&](const WeeklyContestRank& row) {
        return std::find(codes.begin(), codes.end(), row.code) != codes.end();
    });
}

bool WeeklyContestDatabase::IsEventEnded() {
    return Resource<bool>::Load(STATUS_KEY, false);
}

void WeeklyContestDatabase::SetEventEnded(bool ended) {
    Resource<bool>::Save(STATUS_KEY, ended);
}

void WeeklyContestDatabase::StartEvent() {
    SetEventEnded(false);
    onStartEvent();
}

void WeeklyContestDatabase::EndEvent() {
    if (IsEventEnded()) {
        return;
    }
    // The flag is set before the notice, so a handler that calls `EndEvent` again returns at the
    // check above.
    SetEventEnded(true);
    onEndEvent();
}

WeeklyContestData WeeklyContestDatabase::MakeTable(const std::vector<WeeklyContestRank>& rows, int playerCode,
                                                   const MainPlayerProfile& playerProfile) {
    WeeklyContestData table;
    for (const WeeklyContestRank& row : rows) {
        WeeklyContestParticipantInfo info;
        info.Code = row.code;
        info.Score = std::max(row.weeklyLevel, 0);
        info.ClanName = row.clanName.value_or("");
        info.ClanAvatarID = row.clanAvatarID;
        if (row.code == playerCode) {
            info.PlayerProfile = std::make_shared<MainPlayerProfile>(playerProfile);
            // This is a separate copy of the row, made before `info` is moved into the list. A
            // later score change must therefore be made in both places, as `UpdateScoreData` does.
            table.MainParticipantInfo = std::make_shared<WeeklyContestParticipantInfo>(info);
        } else {
            info.PlayerProfile = std::make_shared<PlayerProfile>(row.profile);
        }
        table.ParticipantInfos.push_back(std::move(info));
    }
    RankingExtension::SortByScore(table.ParticipantInfos);
    return table;
}

// Rows are matched by code, and a table row without a counterpart in `rows` keeps its score. Since
// scores change in place, the final sort is what makes positions valid again.
void WeeklyContestDatabase::UpdateScoreData(WeeklyContestData& table, const std::vector<WeeklyContestRank>& rows,
                                            int playerCode) {
    for (const WeeklyContestRank& row : rows) {
        const int score = std::max(row.lastWeekScore, 0);
        if (row.code == playerCode && table.MainParticipantInfo) {
            table.MainParticipantInfo->Score = score;
        }
        for (WeeklyContestParticipantInfo& info : table.ParticipantInfos) {
            if (info.Code == row.code) {
                info.Score = score;
            }
        }
    }
    RankingExtension::SortByScore(table.ParticipantInfos);
}

void WeeklyContestDatabase::AddData(const std::vector<WeeklyContestRank>& rows) {
    // The table must be stored first, because `GetMainPlayerRank` reads the stored table and not
    // `rows`.
    SetData(MakeTable(rows, OwnCode(), ::ProfileDataManager::MainPlayerProfile()));
    SetResult(GetMainPlayerRank());
}

void WeeklyContestDatabase::AddScoreData(const std::vector<WeeklyContestRank>& rows) {
    WeeklyContestData table = MakeTable(rows, OwnCode(), ::ProfileDataManager::MainPlayerProfile());
    // Replaces the scores that `MakeTable` took from `weeklyLevel`: a row with `weeklyLevel` 12
    // and `lastWeekScore` 30 ends with 30, and a `lastWeekScore` of -1 becomes 0.
    UpdateScoreData(table, rows, OwnCode());
    SetData(std::move(table));
    SetResult(GetMainPlayerRank());
}

int WeeklyContestDatabase::GetMainPlayerRank() {
    constexpr int LAST_PLACE = ParticipantAmount - 1;
    if (!Table()) {
        return LAST_PLACE;
    }
    const int code = OwnCode();
    const auto& rows = Table()->ParticipantInfos;
    const auto own = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.Code == code; });
    // The place is the index in the list, so it relies on the table being sorted: with scores 30,
    // 20 and 10 and the player holding 20, the result is 1.
    return own == rows.end() ? LAST_PLACE : static_cast<int>(own - rows.begin());
}

void WeeklyContestDatabase::SetResult(int rank) {
    Resource<int>::Save(RESULT_KEY, rank);
}

void WeeklyContestDatabase::GetResult() {
    // `SetResult` writes only to storage, so `RankCache` keeps its earlier value until this runs.
    // With nothing stored it becomes -1, which no real place can be.
    rankCache = Resource<int>::Load(RESULT_KEY, NO_RESULT);
}

}  // namespace Tavimo::Runtime::Leaderboard::WeeklyContest
