#pragma once

#include "engine/signals/Notice.h"
#include "net/userdata/WeeklyContestData.h"
#include "social/weekly/WeeklyContestMessages.h"

#include <optional>
#include <vector>

namespace Tavimo::Runtime::Leaderboard::WeeklyContest {

/// Sorts rows by score, highest first. Rows with equal scores keep no defined order.
struct RankingExtension {
    static void SortByScore(std::vector<WeeklyContestParticipantInfo>& rows);
};

/// The weekly contest's state: the participant group (kept in the player record), the table of the group's counts
/// and the player's place in it (kept on this device), whether the week has ended, and the notices that the
/// contest's screen follows. The stored table is read when the class is first used. Main thread only.
///
/// A contest is in one of three states: no group (`IsInitDataEmpty`), running (a group, not ended), and ended (a
/// group, ended) until the player claims or continues, which drops the group and clears the ended flag at once.
class WeeklyContestDatabase {
public:
    static constexpr const char* DATA_KEY = "WeeklyContestData";
    static constexpr const char* STATUS_KEY = "WeeklyContestEventStatus";
    static constexpr const char* RESULT_KEY = "WeeklyContestResult";
    static constexpr int NO_RESULT = -1;
    /// Nine opponents and the player.
    static constexpr int ParticipantAmount = 10;

    /// The stored table; empty when there is none.
    static const std::optional<WeeklyContestData>& Data();
    /// Stores the table under `DATA_KEY`.
    static void SetData(std::optional<WeeklyContestData> table);
    /// The table's rows in table order; empty when there is no table.
    static std::optional<std::vector<WeeklyContestParticipantInfo>> ParticipantInfos();

    static const std::optional<WeeklyInitLevelData>& InitData();
    /// Takes the group from the player record.
    static void LoadInitData();
    static bool IsInitDataEmpty();
    /// The group of `opponents` and the player, kept in memory and in the player record.
    static void InitNewEventData(const std::vector<WeeklyContestRank>& opponents, const WeeklyContestRank& player);
    /// Drops the group, in memory and in the player record.
    static void ResetInitData();
    /// The group's codes; callers check `IsInitDataEmpty` first.
    static std::vector<int> GetParticipantsCodes();
    /// Whether `answer` is a rank answer for the current group: it has rows, and every row's code is one of the
    /// group's. Answers to other screens' rank requests (the solo events ask with codes of their own) are not.
    static bool IsGroupAnswer(const ScWeeklyContestRank& answer);

    static bool IsEventEnded();
    static void SetEventEnded(bool ended);
    /// Clears the ended flag and raises `onStartEvent`.
    static void StartEvent();
    /// The first time after a start, sets the ended flag and raises `onEndEvent`; later calls change nothing.
    static void EndEvent();
    static void UpdateEvent() { onUpdateEvent(); }

    /// Replaces the table by `rows` scored with their counts of this week, and stores the player's place.
    static void AddData(const std::vector<WeeklyContestRank>& rows);
    /// The same, scored with the rows' counts of the week before: the table of a week that has ended.
    static void AddScoreData(const std::vector<WeeklyContestRank>& rows);
    /// The player's 0-based place in the table; 9 without a table or without the player in it.
    static int GetMainPlayerRank();
    static void SetResult(int rank);
    /// Reads the stored place into `RankCache`.
    static void GetResult();
    static int RankCache() { return rankCache; }

    /// A table of `rows` in answer order, scored with their counts of this week (never below 0) and then sorted.
    /// The player's row (the one with `playerCode`) carries `playerProfile` and is also the table's own row.
    static WeeklyContestData MakeTable(const std::vector<WeeklyContestRank>& rows, int playerCode,
                                       const MainPlayerProfile& playerProfile);
    /// Scores the table's rows with the counts of the week before (never below 0) and sorts it again.
    static void UpdateScoreData(WeeklyContestData& table, const std::vector<WeeklyContestRank>& rows, int playerCode);

    static inline Engine::Notice<> onStartEvent;
    static inline Engine::Notice<> onUpdateEvent;
    static inline Engine::Notice<> onEndEvent;

private:
    static std::optional<WeeklyContestData>& Table();
    static std::optional<WeeklyInitLevelData>& Group();

    static inline int rankCache = NO_RESULT;
};

}  // namespace Tavimo::Runtime::Leaderboard::WeeklyContest
