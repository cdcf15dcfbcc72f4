/*
 * Plays the weekly board through its states: the ranking, a first visit, another screen's answer
 * and the end of a week. Each test opens the board from its template, feeds it server answers
 * through OnData, lets frames pass, and then reads labels, buttons, stored contest data and sent
 * events. The contest database is static and is filled before the board opens, because its content
 * decides whether the board asks for ranks or for a new group.
 */
#include "WeeklyContestFixture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/ui/Label.h"
#include "social/weekly/WeeklyContestBoard.h"
#include "social/weekly/WeeklyContestDatabase.h"
#include "social/weekly/WeeklyContestResultChecker.h"

#include <gmock/gmock.h>

namespace Tavimo::Runtime::Leaderboard::WeeklyContest {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// The weekly board from its template, on a recording session that is logged in as `PLAYER`, with a group of nine.
class WeeklyContestScreenTest : public WeeklyContestFixture {
protected:
    void SetUp() override {
        WeeklyContestFixture::SetUp();
        TutorialGameData tutorial;
        tutorial.isCompleteLeaderboardTutorial = true;
        Database::SetTutorialData(tutorial);
        std::vector<WeeklyContestRank> opponents;
        for (int code = 1; code <= 9; ++code) {
            opponents.push_back(Row(code, 0));
        }
        // Nine opponents and the player make up the ten entries that the tests expect in the
        // table.
        WeeklyContestDatabase::InitNewEventData(opponents, Row(PLAYER, 0));
    }

    // Puts the reward layer and the board under one canvas, so destroying the board's parent
    // removes them together.
    Engine::Object& Open() {
        Engine::Object& canvas = Engine::Templates::Instantiate(Engine::Json::Parse(
            R"({"name": "Canvas", "rect": {"sizeDelta": {"x": 960, "y": 1500}}, "components": [{"$type": "Canvas"}]})"));
        Engine::Templates::Instantiate(std::string_view("reward-layer"), &canvas);
        Engine::Object& board = Engine::Templates::Instantiate(std::string_view("weekly-contest-board"), &canvas);
        // These frames let the board send its first request, which tests count right after Open.
        Frames(3);
        return board;
    }

    /// The server's rows of the group: the player's count `own` and opponent i's count i, this week or the week before.
    static void Answer(int own, bool lastWeek) {
        ScWeeklyContestRank answer;
        for (int code = 1; code <= 9; ++code) {
            // For last week the count goes into lastWeekScore while weeklyLevel is 50 for
            // everyone. Ranking by the wrong field would then tie all ten rows and show 50.
            answer.users.push_back(lastWeek ? Row(code, 50, code) : Row(code, code));
        }
        answer.users.push_back(lastWeek ? Row(PLAYER, 50, own) : Row(PLAYER, own));
        answer.OnData();
    }

    static std::vector<std::string> Shown(Engine::Object& root) {
        std::vector<std::string> texts;
        for (const Engine::UI::Label* label : root.GetComponentsInChildren<Engine::UI::Label>()) {
            texts.push_back(label->GetText());
        }
        return texts;
    }
};

TEST_F(WeeklyContestScreenTest, TheFirstThreeStandOnThePodiumAndTheOthersInTheListWithTheirPlaces) {
    Engine::Object& board = Open();
    EXPECT_EQ(Sent("cs_weekly_contest_rank"), 1);
    // With 20 the player leads, opponents 9 and 8 fill the podium, and 7 is the first score left
    // for the list.
    Answer(20, false);
    Frames(3);
    const std::vector<std::string> shown = Shown(board);
    EXPECT_THAT(shown, Contains("Score : 20"));
    EXPECT_THAT(shown, Contains("Score : 9"));
    EXPECT_THAT(shown, Contains("Score : 8"));
    std::vector<std::string> places;
    for (const auto* row : board.GetComponentsInChildren<WeeklyContestRankingElement>()) {
        // The podium's elements derive from the list's element type, so the search returns them
        // too and they have to be passed over.
        if (dynamic_cast<const WeeklyContestTopRankingElement*>(row)) {
            continue;
        }
        places.push_back(std::to_string(row->ParticipantInfo().Score));
    }
    // The list owns views only for the rows in its window.
    ASSERT_GE(places.size(), 5u);
    EXPECT_THAT(std::vector<std::string>(places.begin(), places.begin() + 5), ElementsAre("7", "6", "5", "4", "3"));
    const auto* contest = board.GetComponent<WeeklyContestBoard>();
    ASSERT_TRUE(contest->RankingInfos());
    EXPECT_EQ(contest->RankingInfos()->size(), 10u);
    // The first row of the list is place 4. Its score of 7 appears without the "Score : " wording,
    // which belongs to the podium.
    EXPECT_THAT(shown, Contains("4"));
    EXPECT_THAT(shown, Not(Contains("Score : 7")));
    // Row sets no clan, so the label falls back to this text.
    EXPECT_THAT(shown, Contains("No clan"));
}

TEST_F(WeeklyContestScreenTest, AFirstVisitLoadsUntilTheNewGroupsWeekStartsAndThenAsksForItsRows) {
    // Drops the group that SetUp stored. The board then has nobody to rank and must ask for a
    // group instead of ranks.
    WeeklyContestDatabase::ResetInitData();
    Engine::Object& board = Open();
    EXPECT_TRUE(board.Find("Loading")->ActiveSelf());
    EXPECT_EQ(Sent("cs_weekly_contest_init_data"), 1);
    EXPECT_EQ(Sent("cs_weekly_contest_rank"), 0);

    ScWeeklyContestInitData group;
    for (int code = 1; code <= 9; ++code) {
        group.users.push_back(Row(code, 0));
    }
    group.OnData();
    Frames(2);
    // The group alone does not finish the start: the server's time is answered as well before the
    // rank request is expected.
    ServerTime({2026, 3, 4, 12, 0, 0});
    Frames(2);
    // The start of the week asks for the new group's rows, without the board being opened again.
    EXPECT_EQ(Sent("cs_weekly_contest_rank"), 1);
    Answer(2, false);
    Frames(3);
    EXPECT_FALSE(board.Find("Loading")->ActiveSelf());
    EXPECT_THAT(Shown(board), Contains("Score : 9"));
    // The player has 2 here, so 9, 8 and 7 take the podium and opponent 6 heads the list.
    EXPECT_THAT(Shown(board), Contains("P6"));
}

TEST_F(WeeklyContestScreenTest, AnotherScreensRankAnswerLeavesTheTableAndThePlaceAlone) {
    Engine::Object& board = Open();
    Answer(20, false);
    WeeklyContestDatabase::GetResult();
    // Places count from zero, so 0 is first.
    ASSERT_EQ(WeeklyContestDatabase::RankCache(), 0);
    ScWeeklyContestRank questAnswer;
    // Code 777 is not in the group. If this answer were taken, the player would fall to second
    // place, 1 in the cache, and the table would shrink to two rows.
    questAnswer.users = {Row(PLAYER, 0), Row(777, 90)};
    questAnswer.OnData();
    Frames(2);
    // Asked again so that the check sees a freshly worked out place, not the one left from before
    // the other answer.
    WeeklyContestDatabase::GetResult();
    EXPECT_EQ(WeeklyContestDatabase::RankCache(), 0);
    EXPECT_EQ(WeeklyContestDatabase::ParticipantInfos()->size(), 10u);
    EXPECT_THAT(Shown(board), Contains("Score : 20"));
}

TEST_F(WeeklyContestScreenTest, AnEndedWeekOffersItsPlacesRewardOnceAndThenTurnsToTheNextWeek) {
    struct Case {
        // The player's count for the week before. 8 ties with opponent 8, and the expected third
        // place puts the player behind that opponent.
        int own;
        int coins;
        bool claim;
    };
    // The opponents scored 1 to 9 the week before: 10 is first, 8 third, 0 last.
    for (const Case& one : std::vector<Case>{{10, 300, true}, {8, 100, true}, {0, 0, false}}) {
        SCOPED_TRACE(one.own);
        std::vector<WeeklyContestRank> opponents;
        for (int code = 1; code <= 9; ++code) {
            opponents.push_back(Row(code, 0));
        }
        WeeklyContestDatabase::InitNewEventData(opponents, Row(PLAYER, 0));
        // With the week marked as ended, the answer's lastWeekScore values are what the board
        // shows and what decides the reward.
        WeeklyContestDatabase::SetEventEnded(true);
        Engine::Object& board = Open();
        Answer(one.own, true);
        Frames(2);
        Engine::Object& claim = *board.Find("Buttons/Claim");
        Engine::Object& next = *board.Find("Buttons/Continue");
        ASSERT_TRUE(board.Find("Buttons")->ActiveSelf());
        EXPECT_EQ(claim.ActiveSelf(), one.claim);
        EXPECT_EQ(next.ActiveSelf(), !one.claim);
        // The leader's score is the player's 10 in the first case, and opponent 9's in the other
        // two.
        EXPECT_THAT(Shown(board), Contains("Score : " + std::to_string(std::max(one.own, 9))));

        // Coins and sent messages add up over the three cases, so the checks below compare against
        // the values just before the click.
        const int before = Database::Coin();
        const int asked = Sent("cs_weekly_contest_init_data");
        (one.claim ? claim : next).GetComponent<ContinueEventButton>()->OnClick();
        Frames(2);
        EXPECT_EQ(Database::Coin(), before + one.coins);
        EXPECT_FALSE(WeeklyContestDatabase::IsEventEnded());
        EXPECT_TRUE(WeeklyContestDatabase::IsInitDataEmpty());
        EXPECT_EQ(Sent("cs_weekly_contest_init_data"), asked + 1);
        EXPECT_FALSE(board.Find("Buttons")->ActiveSelf());

        // A rank answer before the next week's group, or after the game restarted meanwhile, offers nothing more.
        Answer(one.own, true);
        Frames(2);
        EXPECT_FALSE(board.Find("Buttons")->ActiveSelf());
        EXPECT_EQ(Database::Coin(), before + one.coins);
        // The parent is the canvas. It goes before the next case, whose Open builds a new one, and
        // the frames after it let the destruction and other pending work run.
        Engine::Scene::Destroy(*board.Parent());
        Frames(60);
    }
}

}  // namespace
}  // namespace Tavimo::Runtime::Leaderboard::WeeklyContest
