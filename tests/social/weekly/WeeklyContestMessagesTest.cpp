/*
 * Checks how the weekly contest's requests become JSON, how its answers are decoded, and how
 * receivers pass an answer on to subscribers. Arrive follows the path of a server message: the
 * registry decodes the JSON by its event name, then OnData delivers it to the handlers. SetUp
 * registers the contest's messages first, since Arrive depends on the registry knowing them.
 */
#include "social/weekly/WeeklyContestMessages.h"

#include "engine/records/Json.h"
#include "net/messages/MessageRegistry.h"
#include "social/weekly/WeeklyContest.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

class WeeklyContestMessagesTest : public testing::Test {
protected:
    void SetUp() override { Tavimo::Runtime::Leaderboard::WeeklyContest::RegisterWeeklyContest(); }

    static void Arrive(const char* event, const std::string& json) {
        auto message = Net::MessageRegistry::Decode(event, json);
        // A failed ASSERT returns from this helper only, so the calling test still goes on to its
        // own checks.
        ASSERT_NE(message, nullptr) << event;
        message->OnData();
    }
};

// Lets a test end a subscription at a moment it picks, while the Owner variable itself is still in
// scope.
struct Owner : Engine::Tracked {
    void Destroy() { Expire(); }
};

// With `true` here, a delivery uses up the handlers it reaches.
struct OnceReceiver : Net::DataReceiver<OnceReceiver, true, int> {};

TEST_F(WeeklyContestMessagesTest, RequestsCarryTheirFieldsAsTheServerReadsThem) {
    EXPECT_EQ(boost::json::serialize(CsWeeklyContestRank({100001, 7}).ToJson().at("code")), "[100001,7]");
    EXPECT_EQ(CsWeeklyContestRank().GetEvent(), "cs_weekly_contest_rank");
    EXPECT_EQ(CsWeeklyContestInitData().ToJson().at("amount").as_int64(), 9);
    EXPECT_EQ(CsWeeklyContestInitData().GetEvent(), "cs_weekly_contest_init_data");
}

TEST_F(WeeklyContestMessagesTest, EveryRankAnswerReachesEveryListenerUntilItsOwnerEnds) {
    Owner contest;
    Owner quest;
    std::vector<std::string> heard;
    DataReceiverWeeklyContestRank::Subscribe(contest, [&](const ScWeeklyContestRank& answer) {
        heard.push_back("contest " + std::to_string(answer.users.size()));
    });
    DataReceiverWeeklyContestRank::Subscribe(quest, [&](const ScWeeklyContestRank& answer) {
        heard.push_back("quest " + answer.users.at(0).profile.playerName.value_or("?"));
    });

    Arrive("sc_weekly_contest_rank",
           R"({"users": [{"code": 5, "profile": {"playerName": "Ilse"}, "weeklyLevel": 4, "lastWeekScore": 2},
                         {"code": 6, "clanName": "Reef", "clanAvatarID": 3}]})");
    EXPECT_THAT(heard, ElementsAre("contest 2", "quest Ilse"));

    quest.Destroy();
    // Had the quest handler survived its owner, this row without a profile would add "quest ?" to
    // the list.
    Arrive("sc_weekly_contest_rank", R"({"users": [{"code": 9}]})");
    EXPECT_THAT(heard, ElementsAre("contest 2", "quest Ilse", "contest 1"));
}

TEST_F(WeeklyContestMessagesTest, AnAnswerRowKeepsItsCountsAndAMissingClanReadsAsNone) {
    Owner owner;
    std::vector<WeeklyContestRank> rows;
    DataReceiverWeeklyContestInitData::Subscribe(owner,
                                                 [&](const ScWeeklyContestInitData& answer) { rows = answer.users; });
    Arrive("sc_weekly_contest_init_data",
           R"({"users": [{"code": 5, "weeklyLevel": -2, "lastWeekScore": 11, "clanName": "Reef", "clanAvatarID": 3},
                         {"code": 6}]})");
    ASSERT_EQ(rows.size(), 2u);
    // Counts are not clamped at zero: -2 comes through as sent.
    EXPECT_EQ(rows[0].weeklyLevel, -2);
    EXPECT_EQ(rows[0].lastWeekScore, 11);
    EXPECT_EQ(rows[0].clanName, "Reef");
    EXPECT_EQ(rows[0].clanAvatarID, 3);
    EXPECT_FALSE(rows[1].clanName.has_value());
}

TEST(DataReceiverTest, AReceiverThatEmptiesHandsEachHandlerOneAnswerAndKeepsOnesAddedWhileItDelivers) {
    Owner owner;
    std::vector<int> heard;
    OnceReceiver::Subscribe(owner, [&](int value) { heard.push_back(value); });
    OnceReceiver::Subscribe(owner, [&](int value) {
        heard.push_back(value * 10);
        // Subscribed while 1 is being delivered, so it must neither hear 1 nor be lost when the
        // handlers are emptied.
        OnceReceiver::Subscribe(owner, [&](int later) { heard.push_back(later * 100); });
    });
    OnceReceiver::ResponseData(1);
    OnceReceiver::ResponseData(2);
    OnceReceiver::ResponseData(3);
    // 1 reaches the first two handlers and gives 1 and 10, 2 reaches only the one added meanwhile
    // and gives 200, and 3 finds none.
    EXPECT_THAT(heard, ElementsAre(1, 10, 200));
}

}  // namespace
