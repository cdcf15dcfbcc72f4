/*
 * Exercises the air balloon win-streak event: parsing and validating its milestone table, counting
 * wins, losing them when a level is given up, the rest between two events, and the widgets that
 * show the result. The state under test is mostly one stored record: the fixture's helpers write
 * it to Database, the event code changes it through notices, signals or direct checks, and Record
 * reads it back. Steps within a test build on each other, since a call continues from the record
 * the one before it left. Table tests work on the text from RemoteConfig and on damaged copies of
 * it.
 */
#include "../rewards/RewardsFixture.h"
#include "engine/scene/Scene.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "events/balloon/AirBalloonStreak.h"
#include "events/balloon/AirBalloonStreakPopup.h"
#include "events/balloon/StreakDataParser.h"
#include "net/config/GameConfigs.h"
#include "rewards/gifts/CoinGift.h"
#include "session/retry/RetryHandler.h"
#include "session/revive/ReviveController.h"
#include "session/winlose/WinLoseManager.h"

#include <stdexcept>

namespace Tavimo::Runtime {
namespace {

using UI::AirBalloonStreak::SO::StreakDataParser;
using UI::AirBalloonStreak::SO::StreakSO;

class BalloonTest : public RewardsFixture {
protected:
    static PlayerAirBalloonStreakData Record() { return Database::PlayerAirBalloonStreakData(); }
    // Reads the stored record first and changes just the two progress fields, so an expiry set
    // earlier by ExpireAt is kept.
    static void Reached(int milestone, int streak) {
        PlayerAirBalloonStreakData data = Record();
        data.reachedMilestone = milestone;
        data.reachedStreakValue = streak;
        Database::SetPlayerAirBalloonStreakData(data);
    }
    // Stores a newly built record, which replaces the progress as well as the time. A test that
    // needs both has to call ExpireAt first and Reached second.
    static void ExpireAt(const Platform::DateTime& at, bool resting = false) {
        PlayerAirBalloonStreakData data(TimeUtility::DateTimeData(at), resting);
        Database::SetPlayerAirBalloonStreakData(data);
    }
    // Builds the component through a template, by its type name, as a scene object. The object
    // outlives this call, so a test may drop the reference and still have a counter listening.
    static WinStreakCounter& Counter() {
        Engine::Object& object = Engine::Templates::Instantiate(
            Engine::Json::Parse(R"({"name": "Counter", "components": [{"$type": "WinStreakCounter"}]})"));
        return *object.GetComponent<WinStreakCounter>();
    }
    // Looks at the first gift alone. An empty package makes at(0) throw, while a null gift or one
    // that is not coins gives -1, which no expected amount here equals.
    static int Coins(const GiftPackage& package) {
        const auto* coin = dynamic_cast<const CoinGift*>(package.giftPackage.at(0).get());
        return coin ? coin->Value() : -1;
    }
};

TEST_F(BalloonTest, TheBuiltInTableReadsAsFifteenMilestonesAndWritesBackTheSameText) {
    const std::string text = RemoteConfig::AirBalloonRewardsConfig().airBalloonRewards;
    const auto table = StreakSO::ReadTable(text);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 15u);
    std::vector<int> wins;
    for (const AirBalloonStreakData& milestone : *table) {
        wins.push_back(milestone.streakNum);
    }
    // Three milestones of 2 wins, five of 3, four of 4 and three of 5: 6 + 15 + 16 + 15 = 52 wins
    // for the whole track.
    EXPECT_EQ(wins, (std::vector<int>{2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5}));
    EXPECT_EQ(Coins(table->front().normalReward), 100);
    EXPECT_EQ(Coins(table->front().adsReward), 25);
    EXPECT_EQ(table->back().normalReward.giftPackage.size(), 4u);
    EXPECT_EQ(Coins(table->back().adsReward), 900);
    // The round trip compares text, not values, so a change in key order, spacing or gift naming
    // on the writing side fails here.
    EXPECT_EQ(StreakDataParser::DataToJson(*table), text);
}

TEST_F(BalloonTest, TheReaderKeepsItsToleranceAndRefusesWhatItCannotRead) {
    // The format has JSON's shape but bare keys. Empty braces are a valid package without gifts,
    // not a reading error.
    const auto empty = StreakDataParser::JsonToStreakData("{streakNum:2,normalRewards:{coin:100},adsRewards:{}}");
    ASSERT_TRUE(empty);
    EXPECT_EQ(Coins(empty->normalReward), 100);
    EXPECT_TRUE(empty->adsReward.giftPackage.empty());
    // A blank after the key spoils the gift; one before the count does not.
    const auto blanks =
        StreakDataParser::JsonToStreakData("{streakNum:3,normalRewards:{coin :100},adsRewards:{coin: 50}}");
    ASSERT_TRUE(blanks);
    EXPECT_EQ(blanks->streakNum, 3);
    ASSERT_EQ(blanks->normalReward.giftPackage.size(), 1u);
    // The spoiled gift keeps its place as a null pointer, so the package still has size 1. Code
    // that walks a package from this reader has to expect null entries.
    EXPECT_EQ(blanks->normalReward.giftPackage[0], nullptr);
    EXPECT_EQ(Coins(blanks->adsReward), 50);
    // A stray character between records is an entry without a record.
    EXPECT_EQ(StreakDataParser::JsonToData("{streakNum:2,normalRewards:{coin:1},adsRewards:{coin:1}},x,").size(), 2u);
    // Three separate ways to fail: a key without a value, a count that is no number, and a gift
    // without a count. Each raises the same exception type.
    EXPECT_THROW(StreakDataParser::JsonToData("{streakNum,normalRewards:{coin:1},adsRewards:{coin:1}}"),
                 std::invalid_argument);
    EXPECT_THROW(StreakDataParser::JsonToData("{streakNum:two,normalRewards:{coin:1},adsRewards:{coin:1}}"),
                 std::invalid_argument);
    EXPECT_THROW(StreakDataParser::JsonToData("{streakNum:2,normalRewards:{coin},adsRewards:{coin:1}}"),
                 std::invalid_argument);
    EXPECT_THROW(StreakDataParser::DataToJson({}), std::invalid_argument);
}

// A table that the track cannot show whole (a milestone of 7 wins has no row and would hold the popup behind its
// blocker for ever) or that does not read falls back to the built-in one.
TEST_F(BalloonTest, OnlyFifteenCompleteMilestonesOfTwoToFiveWinsReplaceTheBuiltInTable) {
    const std::string good = RemoteConfig::AirBalloonRewardsConfig().airBalloonRewards;
    std::string sevenWins = good;
    // The length 11 is that of "streakNum:3", so the text around the number stays intact. If the
    // built-in table lost its 3-win milestones, find would give npos and replace would throw
    // instead of testing an unchanged table.
    sevenWins.replace(sevenWins.find("streakNum:3"), 11, "streakNum:7");
    std::string noWins = good;
    noWins.replace(noWins.find("streakNum:3"), 11, "streakNum:1");
    // A comma directly before an opening brace separates two records, so cutting at the last one
    // drops the fifteenth milestone whole and leaves fourteen well-formed ones.
    const std::string fourteen = good.substr(0, good.rfind(",{"));
    std::string unreadable = good;
    unreadable.replace(unreadable.find("streakNum:4"), 11, "streakNum:?");
    std::string emptyReward = good;
    emptyReward.replace(emptyReward.find("normalRewards:{swap:1}"), 22, "normalRewards:{}");
    struct Case {
        std::string name;
        std::string text;
        bool read;
    };
    for (const Case& c :
         {Case{"built-in", good, true}, Case{"seven wins", sevenWins, false}, Case{"one win", noWins, false},
          Case{"fourteen", fourteen, false}, Case{"sixteen", good + "," + good.substr(0, good.find("},{") + 1), false},
          Case{"unreadable", unreadable, false}, Case{"empty reward", emptyReward, false}, Case{"blank", "", false},
          Case{"junk", "}}{,,", false}}) {
        // ReadTable reports a bad table as an empty optional. The exceptions that the parser
        // throws for unreadable text must not get out of it, or this loop would stop at the first
        // such case.
        EXPECT_EQ(StreakSO::ReadTable(c.text).has_value(), c.read) << c.name;
    }
    EXPECT_EQ(StreakSO::ListData().size(), 15u);
}

TEST_F(BalloonTest, WinsFillMilestonesAndStopAtTheLast) {
    // The list holds the wins needed per milestone, indexed by reachedMilestone. The first win
    // gives 1 of 2; the second fills milestone 0, so the index moves to 1 and the count starts
    // again at 0.
    const std::vector<int> need{2, 3};
    PlayerAirBalloonStreakData data;
    AirBalloonStreak::AddWin(data, need);
    EXPECT_EQ(data.reachedStreakValue, 1);
    AirBalloonStreak::AddWin(data, need);
    EXPECT_EQ(data.reachedMilestone, 1);
    EXPECT_EQ(data.reachedStreakValue, 0);
    // Index 15 lies far past the two entries of the list. AddWin has to check the bound before it
    // reads the needed wins, and must leave the record as it is.
    data.reachedMilestone = 15;
    data.reachedStreakValue = 0;
    AirBalloonStreak::AddWin(data, need);
    EXPECT_EQ(data.reachedMilestone, 15);
    EXPECT_EQ(data.reachedStreakValue, 0);
}

TEST_F(BalloonTest, ALossCountsOnlyWhenTheLevelIsGivenUp) {
    // Milestone index 2 needs 2 wins in the built-in table, so with 1 already counted the next win
    // completes it. Index 3 then needs 3, which leaves room for the single wins counted below.
    Reached(2, 1);
    Counter();
    // Lose, revive, win: the win counts on top.
    WinLoseManager::OnLose();
    UI::ReviveController::OnRevive(true);
    // The same signal clears the wins further down. Here the revive came first and has cancelled
    // the pending loss, so the signal must change nothing.
    Engine::Signals::Broadcast(RetrySignal{});
    WinLoseManager::OnWin();
    EXPECT_EQ(Record().reachedMilestone, 3);
    EXPECT_EQ(Record().reachedStreakValue, 0);
    WinLoseManager::OnWin();
    EXPECT_EQ(Record().reachedStreakValue, 1);
    // Lose, then retry: the wins go, the milestones stay.
    WinLoseManager::OnLose();
    EXPECT_EQ(Record().reachedStreakValue, 1) << "not before the player gives up";
    Engine::Signals::Broadcast(RetrySignal{});
    EXPECT_EQ(Record().reachedMilestone, 3);
    EXPECT_EQ(Record().reachedStreakValue, 0);
    // Lose, leave the app, come back, then go home.
    WinLoseManager::OnWin();
    WinLoseManager::OnLose();
    // The loss is written at the pause because the app may not come back. Resuming restores the
    // count, as the player can still choose to revive.
    Engine::Scene::BroadcastPause(true);
    EXPECT_EQ(Record().reachedStreakValue, 0) << "a game closed on the lose screen has lost the wins";
    Engine::Scene::BroadcastPause(false);
    EXPECT_EQ(Record().reachedStreakValue, 1);
    ButtonBackToHome::OnBackHome();
    EXPECT_EQ(Record().reachedStreakValue, 0);
}

TEST_F(BalloonTest, AnEventRestsSixHoursAfterItsEndThenANewOneStarts) {
    Database::SetLevel(30);
    // The button starts inactive, so finding it active later proves that the reset component
    // switched it on.
    Engine::Object& home = Engine::Templates::Instantiate(Engine::Json::Parse(
        R"({"name": "Home", "components": [{"$type": "AirBalloonStreakReset", "button": "Button"}],
            "children": [{"name": "Button", "active": false}]})"));
    AirBalloonStreakReset& reset = *home.GetComponent<AirBalloonStreakReset>();
    Engine::Object& button = *home.Find("Button");
    ExpireAt(At(10, 0));
    Reached(4, 2);
    SetClock(At(9, 0));
    EXPECT_FALSE(reset.CheckReset()) << "running";
    // The event ended at 10:00. The first check after that marks the record as resting and leaves
    // the button hidden; the check at 15:00 shows it.
    SetClock(At(12, 0));
    EXPECT_FALSE(reset.CheckReset());
    EXPECT_TRUE(Record().isInRestTime);
    EXPECT_FALSE(button.ActiveSelf());
    SetClock(At(15, 0));
    EXPECT_FALSE(reset.CheckReset());
    EXPECT_TRUE(button.ActiveSelf());
    SetClock(At(16, 0));
    EXPECT_FALSE(reset.CheckReset()) << "the rest's last moment";
    // The rest runs from 10:00 to 16:00 with the last moment included, so one second later is the
    // earliest time for a new event. CheckReset returns true just when it starts one.
    SetClock(At(16, 0, 1));
    EXPECT_TRUE(reset.CheckReset());
    const PlayerAirBalloonStreakData fresh = Record();
    EXPECT_EQ(fresh.reachedMilestone, 0);
    EXPECT_EQ(fresh.reachedStreakValue, 0);
    EXPECT_FALSE(fresh.isInRestTime);
    EXPECT_EQ(fresh.adsMilestone, std::vector<int>(15, 0));
    // The three days count from the check that started the event, not from the end of the rest.
    EXPECT_EQ(AirBalloonStreak::ExpireTime(), At(16, 0, 1) + Platform::TimeSpan::FromDays(3));
    // Below level 22 no event starts.
    Database::SetLevel(21);
    Database::SetPlayerAirBalloonStreakData(PlayerAirBalloonStreakData());
    EXPECT_FALSE(reset.CheckReset());
    Database::SetLevel(22);
    EXPECT_TRUE(reset.CheckReset());
}

TEST_F(BalloonTest, TheRetryCardNeedsLevelTwentyThreeARunningEventAndAWin) {
    ExpireAt(At(18, 0));
    Reached(0, 1);
    struct Case {
        int level;
        int streak;
        bool ended;
        bool shown;
    };
    // The first case meets all conditions and the others break one each. The ended case uses level
    // 30 so that the level cannot be what hides the card. The fixture's clock has to lie between
    // 11:00 and 18:00.
    for (const Case& c :
         {Case{23, 1, false, true}, Case{22, 1, false, false}, Case{23, 0, false, false}, Case{30, 1, true, false}}) {
        Database::SetLevel(c.level);
        // Must come before Reached, because it overwrites the whole record including the streak.
        ExpireAt(c.ended ? At(11, 0) : At(18, 0));
        Reached(0, c.streak);
        EXPECT_EQ(BalloonWinStreak().IsValid(), c.shown) << c.level << " " << c.streak << " " << c.ended;
    }
}

TEST_F(BalloonTest, ABubbleGrowsWithItsGiftsAndTheChestFollowsTheWinsNeeded) {
    // One gift gives 110 and three give 270, a growth of 80 for each added gift.
    EXPECT_EQ(RewardPreview::SizeFor(1).y, 110);
    EXPECT_EQ(RewardPreview::SizeFor(3).y, 270);
    EXPECT_EQ(InfoFrameChest::ChestSprite(2, false), "chest-win3");
    EXPECT_EQ(InfoFrameChest::ChestSprite(5, false), "chest-win10");
    EXPECT_EQ(InfoFrameChest::ChestSprite(5, true), "champion-flag-small");
    // A win count without a sprite gives an empty name, even when the flag is asked for.
    EXPECT_EQ(InfoFrameChest::ChestSprite(7, true), "");
    // The arguments are a zero-based index, the number of milestones and the wins needed. Index 0
    // and index 14 of 15 take the end rows whatever their wins are.
    EXPECT_EQ(StreakCellData::KindOf(0, 15, 2), "Start");
    EXPECT_EQ(StreakCellData::KindOf(14, 15, 5), "End");
    EXPECT_EQ(StreakCellData::KindOf(12, 15, 5), "Twelve");
}

TEST_F(BalloonTest, AtTheTracksEndTheFirstMilestonesAdButtonIsWhollyInSight) {
    // The first milestone's row is the last on the track, and its ad button hangs below the row: the spacer under it
    // must hold that overhang, or the list stops with the button cut off at the window's edge.
    Engine::Object& popup = Engine::Templates::Instantiate(std::string_view("air-balloon-streak-popup"));
    Engine::Object* list = popup.FindDeep("List");
    ASSERT_NE(list, nullptr);
    Engine::Object* row = list->Find("Start");
    Engine::Object* watch = list->Find("Start/Ads/Watch");
    Engine::Object* spacer = list->Find("Empty");
    ASSERT_TRUE(row && watch && spacer);
    // Corner 0 is used as a lower corner and y grows upwards, so a lower object has the smaller
    // value and the subtraction below gives a positive overhang. The reference cast throws if an
    // object has no RectTransform.
    const auto bottom = [](Engine::Object& object) {
        return dynamic_cast<Engine::UI::RectTransform&>(object.GetTransform()).WorldCorners()[0].y;
    };
    const float overhang = bottom(*row) - bottom(*watch);
    EXPECT_GT(overhang, 0);
    EXPECT_GE(dynamic_cast<Engine::UI::RectTransform&>(spacer->GetTransform()).Size().y, overhang);
}

}  // namespace
}  // namespace Tavimo::Runtime
