/*
 * The weekly contest's table of participants is filled with hand-made rows and read back as
 * scores, order and the player's own place. Rows go in either as a running week or as an ended
 * one, which decides the count that becomes the score; GetResult() then stores the place. The
 * tests also follow the group of opponents through saving, matching against rank answers and
 * resetting, and the start and end events. The database is reached through static calls, so the
 * fixture's setup has to provide the state each test begins with.
 */
#include "social/weekly/WeeklyContestDatabase.h"

#include "../../rewards/RewardsFixture.h"
#include "framework/resources/Resource.h"
#include "net/data/UserDataManager.h"

#include <gmock/gmock.h>

namespace Tavimo::Runtime::Leaderboard::WeeklyContest {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr int PLAYER = 100001;

// Keeps the two counts apart: `weeklyLevel` is scored while a week runs and `lastWeekScore` once
// it has ended. Without a clan argument the row has no clan at all, not an empty name.
WeeklyContestRank Row(int code, int weeklyLevel, int lastWeekScore = 0, std::optional<std::string> clan = {}) {
    WeeklyContestRank row;
    row.code = code;
    row.profile.playerName = "P" + std::to_string(code);
    row.weeklyLevel = weeklyLevel;
    row.lastWeekScore = lastWeekScore;
    row.clanName = std::move(clan);
    return row;
}

std::vector<int> Codes(const std::vector<WeeklyContestParticipantInfo>& rows) {
    std::vector<int> codes;
    for (const auto& row : rows) {
        codes.push_back(row.Code);
    }
    return codes;
}

class WeeklyContestDatabaseTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        // The row with this code is the one the tests expect to be marked as the player's own.
        Veltra::Mosswork::UserData::Data::UserDataManager::Instance().clientData.userInfo.code = PLAYER;
    }
};

TEST_F(WeeklyContestDatabaseTest, ATableScoresEachRowNeverBelowZeroAndMarksThePlayersOwnRow) {
    EXPECT_FALSE(WeeklyContestDatabase::ParticipantInfos());
    // Before any table exists the place already reads 9, the same value as when an answer leaves
    // the player out.
    EXPECT_EQ(WeeklyContestDatabase::GetMainPlayerRank(), 9);

    // The scores become 5, 0, 5 and 1. Codes 7 and PLAYER tie, so the first two places are
    // compared without regard to order, while 9 with 1 point must come before 8, whose -2 is
    // raised to 0.
    WeeklyContestDatabase::AddData({Row(7, 5, 0, "Reef"), Row(8, -2), Row(PLAYER, 5), Row(9, 1)});
    const auto rows = *WeeklyContestDatabase::ParticipantInfos();
    ASSERT_EQ(rows.size(), 4u);
    const std::vector<int> codes = Codes(rows);
    EXPECT_THAT(std::vector<int>(codes.begin(), codes.begin() + 2), UnorderedElementsAre(7, PLAYER));
    EXPECT_THAT(std::vector<int>(codes.begin() + 2, codes.end()), ElementsAre(9, 8));
    EXPECT_EQ(rows[3].Score, 0);
    for (const auto& row : rows) {
        EXPECT_EQ(row.PlayerProfile->IsMainPlayer(), row.Code == PLAYER) << row.Code;
    }
    ASSERT_TRUE(WeeklyContestDatabase::Data()->MainParticipantInfo);
    EXPECT_EQ(WeeklyContestDatabase::Data()->MainParticipantInfo->Score, 5);
    // Because of the tie, row 7 may be at index 0 or 1, so its place is looked up first.
    EXPECT_EQ(rows[codes[0] == 7 ? 0 : 1].ClanName, "Reef");

    // The place is stored, and kept as the table was stored: with the player's profile marked as its own.
    WeeklyContestDatabase::GetResult();
    // Places count from zero, and the tie allows either 0 or 1.
    EXPECT_LE(WeeklyContestDatabase::RankCache(), 1);
    // Loads the table from storage instead of asking Data(), so the check covers what was written
    // and not just what is in memory.
    const auto stored = Brackwell::Runtime::Resource<std::optional<WeeklyContestData>>::LoadAndDeserialize(
        WeeklyContestDatabase::DATA_KEY, std::nullopt);
    ASSERT_TRUE(stored);
    EXPECT_EQ(Codes(stored->ParticipantInfos), Codes(rows));
    EXPECT_TRUE(stored->MainParticipantInfo->PlayerProfile->IsMainPlayer());
}

TEST_F(WeeklyContestDatabaseTest, AnEndedWeekIsScoredWithTheCountsOfTheWeekBefore) {
    // The third argument decides here: 6, 1 and -3 raised to 0 give PLAYER, 7, 8. Scoring by the
    // second argument would have put 7 first and the player last.
    WeeklyContestDatabase::AddScoreData({Row(7, 9, 1), Row(PLAYER, 0, 6), Row(8, 4, -3)});
    const auto rows = *WeeklyContestDatabase::ParticipantInfos();
    EXPECT_THAT(Codes(rows), ElementsAre(PLAYER, 7, 8));
    EXPECT_EQ(rows[0].Score, 6);
    EXPECT_EQ(rows[2].Score, 0);
    EXPECT_EQ(WeeklyContestDatabase::Data()->MainParticipantInfo->Score, 6);
    WeeklyContestDatabase::GetResult();
    EXPECT_EQ(WeeklyContestDatabase::RankCache(), 0);

    // Without the player in the answer the place is the last.
    WeeklyContestDatabase::AddData({Row(7, 1)});
    WeeklyContestDatabase::GetResult();
    EXPECT_EQ(WeeklyContestDatabase::RankCache(), 9);
    // The new table replaces the old one completely, including the player's entry left from the
    // ended week.
    EXPECT_FALSE(WeeklyContestDatabase::Data()->MainParticipantInfo);
}

TEST_F(WeeklyContestDatabaseTest, TheGroupIsThePlayersOpponentsThenThePlayerAndOnlyItsOwnRankAnswersCount) {
    EXPECT_TRUE(WeeklyContestDatabase::IsInitDataEmpty());
    // The opponents keep their order and the player is appended last; the saved start levels line
    // up with the codes, one for each.
    WeeklyContestDatabase::InitNewEventData({Row(7, 0), Row(8, 0)}, Row(PLAYER, 0));
    EXPECT_FALSE(WeeklyContestDatabase::IsInitDataEmpty());
    EXPECT_THAT(WeeklyContestDatabase::GetParticipantsCodes(), ElementsAre(7, 8, PLAYER));
    const auto kept = Database::WeeklyEventInitData();
    ASSERT_TRUE(kept && kept->participantCodes);
    EXPECT_THAT(*kept->participantCodes, ElementsAre(7, 8, PLAYER));
    EXPECT_EQ(kept->myData, PLAYER);
    EXPECT_THAT(kept->participantStartLevel, ElementsAre(0, 0, 0));

    // This answer lacks code 7 and is still accepted, so it need not be complete. The next one
    // shares code 8 with the group but also has the outsider 555 and no player, and is refused.
    ScWeeklyContestRank ours;
    ours.users = {Row(PLAYER, 2), Row(8, 1)};
    ScWeeklyContestRank questAnswer;
    questAnswer.users = {Row(8, 1), Row(555, 3)};
    EXPECT_TRUE(WeeklyContestDatabase::IsGroupAnswer(ours));
    EXPECT_FALSE(WeeklyContestDatabase::IsGroupAnswer(questAnswer));
    EXPECT_FALSE(WeeklyContestDatabase::IsGroupAnswer(ScWeeklyContestRank{}));

    // Clears the group in memory and the saved copy alike; the very answer accepted above is then
    // refused.
    WeeklyContestDatabase::ResetInitData();
    EXPECT_TRUE(WeeklyContestDatabase::IsInitDataEmpty());
    EXPECT_FALSE(Database::WeeklyEventInitData());
    EXPECT_FALSE(WeeklyContestDatabase::IsGroupAnswer(ours)) << "no group, no answer of its own";
}

TEST_F(WeeklyContestDatabaseTest, TheEndIsRaisedOnceAWeekAndAStartClearsIt) {
    int starts = 0;
    int ends = 0;
    Engine::Tracked owner;
    WeeklyContestDatabase::onStartEvent.Subscribe(owner, [&] { ++starts; });
    WeeklyContestDatabase::onEndEvent.Subscribe(owner, [&] { ++ends; });
    WeeklyContestDatabase::EndEvent();
    // The second call finds the week already ended and raises nothing. StartEvent() clears that
    // mark, which is why the later end counts again and makes two.
    WeeklyContestDatabase::EndEvent();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(WeeklyContestDatabase::IsEventEnded());
    WeeklyContestDatabase::StartEvent();
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(WeeklyContestDatabase::IsEventEnded());
    WeeklyContestDatabase::EndEvent();
    EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace Tavimo::Runtime::Leaderboard::WeeklyContest
