/*
 * Requests made on the leaderboard service are recorded by a session fixture, and answers are fed
 * in by hand to see which waiting callback gets them. A typical test asks through the service,
 * checks the count of messages sent under a name, lets an answer arrive and runs a frame before
 * looking at the result. The callbacks write into locals that start with values no answer would
 * give, so silence can be told from an empty answer. A second, smaller fixture skips the service
 * and calls the message objects' own delivery directly.
 */
#include "social/leaderboard/LeaderboardService.h"

#include "engine/scene/Scene.h"
#include "framework/services/Service.h"
#include "net/NetFixture.h"
#include "net/connection/SendMessageWorker.h"
#include "social/leaderboard/LeaderboardConfig.h"
#include "social/leaderboard/LeaderboardMessages.h"
#include "social/leaderboard/Leaderboards.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Tavimo::Runtime::Leaderboard::Services {
namespace {

using Brackwell::Runtime::Service;
using Net::Arrive;
using ::testing::ElementsAre;

/// The live leaderboard service over a recording session.
class LeaderboardServiceTest : public Net::SessionTest<> {
protected:
    // The frame at the end lets the new component settle before a test body makes its first
    // request.
    void SetUp() override {
        SessionTest::SetUp();
        RegisterLeaderboards();
        service = &Engine::Scene::Create("Leaderboard").AddComponent<LeaderboardService>();
        Frame();
    }

    // Reduces rows to their codes in the order received, so one matcher checks both membership and
    // order.
    static std::vector<int> Codes(const std::vector<UserRank>& rows) {
        std::vector<int> codes;
        for (const UserRank& row : rows) {
            codes.push_back(row.code);
        }
        return codes;
    }

    LeaderboardService* service = nullptr;
};

TEST_F(LeaderboardServiceTest, IsTheServiceWhileItLives) {
    EXPECT_EQ(&Service<ILeaderboardService>::Impl(), service);
    // From here `service` must not be read again; the remaining check goes through Impl(), which
    // is expected to fall back to the dummy once the frame has run.
    Engine::Scene::Destroy(service->GetObject());
    Frame();
    EXPECT_NE(dynamic_cast<DummyLeaderboardService*>(&Service<ILeaderboardService>::Impl()), nullptr);
}

TEST_F(LeaderboardServiceTest, GlobalAndLocalBoardsEachTakeOnlyTheirOwnAnswer) {
    std::vector<int> global;
    std::vector<int> local;
    // Three outcomes stay apart: -1 means the callback never ran, -2 that it ran without an own
    // row, and 9 is the rank from the global answer. A 4 would mean the local answer had leaked
    // in.
    int ownRank = -1;
    service->GetTopPlayers(100, [&](const auto& rows, const auto& own) {
        global = Codes(rows);
        ownRank = own ? own->rank : -2;
    });
    service->GetTopPlayersLocal(50, [&](const auto& rows, const auto&) { local = Codes(rows); });
    ASSERT_EQ(Sent("cs_top_users_sort_by_star"), 1);
    ASSERT_EQ(Sent("cs_top_users_sort_by_star_local"), 1);
    // The global request was made first, so the front message is its own and carries 100, not the
    // local board's 50.
    EXPECT_EQ(channel->sent.front().json.at("amount"), 100);

    // The local answer comes first; the global board must not cache the country's rows as the world's.
    Arrive<ScTopUsersSortByStarLocal>(R"({"users": [{"code": 7}], "my_rank": {"code": 1, "rank": 4}})");
    Frame();
    EXPECT_THAT(local, ElementsAre(7));
    EXPECT_TRUE(global.empty());
    Arrive<ScTopUsersSortByStar>(R"({"users": [{"code": 3}, {"code": 5}], "my_rank": {"code": 1, "rank": 9}})");
    Frame();
    EXPECT_THAT(global, ElementsAre(3, 5));
    EXPECT_EQ(ownRank, 9);
    EXPECT_THAT(local, ElementsAre(7));
}

TEST_F(LeaderboardServiceTest, FriendRequestsAreNotCountedFromAStrangersAnswer) {
    // Seeded with -1 because the friend request answer is an empty list: the vector can only end
    // up empty if the callback ran and replaced the seed.
    std::vector<int> requests{-1};
    std::vector<int> strangers{-1};
    service->GetFriendRequests([&](const auto& rows) { requests = Codes(rows); });
    service->GetRandomStrangers(8, [&](const auto& rows) { strangers = Codes(rows); });
    EXPECT_EQ(Sent("cs_friend_requests"), 1);
    Arrive<ScListRandomStranger>(R"({"users": [{"code": 11}, {"code": 12}]})");
    Frame();
    EXPECT_THAT(strangers, ElementsAre(11, 12));
    EXPECT_THAT(requests, ElementsAre(-1));
    Arrive<ScFriendRequests>(R"({"users": []})");
    Frame();
    EXPECT_TRUE(requests.empty());
}

TEST_F(LeaderboardServiceTest, AWaitTakesOneAnswerAndANullCallbackStillAsks) {
    int calls = 0;
    // The second, identical friends answer further down must find nobody waiting, so the count
    // stays at one. This answer has no own rank, which has to reach the callback as an empty
    // optional.
    service->GetFriends([&](const auto& rows, const auto& own) {
        ++calls;
        EXPECT_THAT(Codes(rows), ElementsAre(4));
        EXPECT_FALSE(own.has_value());
    });
    // With no callback the request still goes out, and its later answer has to be delivered
    // without anything to call.
    service->GetTopPlayers(10, nullptr);
    EXPECT_EQ(Sent("cs_top_users_sort_by_star"), 1);
    Arrive<ScListFriendsSortByLevel>(R"({"friends": [{"code": 4}]})");
    Frame();
    Arrive<ScListFriendsSortByLevel>(R"({"friends": [{"code": 4}]})");
    Arrive<ScTopUsersSortByStar>(R"({"users": []})");
    Frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(LeaderboardServiceTest, TopClansGoOutBeforeTheLoginUnlikeThePlayerBoards) {
    // Set before either request, since the test compares what each one sends while logged out: one
    // message for clans, none for players.
    loggedIn = false;
    std::vector<int> clans;
    int myRank = -1;
    service->GetTopClans(100, [&](const auto& rows, const auto& mine, int rank) {
        for (const auto& row : rows) {
            clans.push_back(row.code);
        }
        // The rank is taken only if the player's clan came along, so 2 proves that both `my_clan`
        // and `my_rank` were passed on.
        myRank = mine ? rank : -2;
    });
    service->GetTopPlayers(100, nullptr);
    EXPECT_EQ(Sent("cs_top_clans"), 1);
    EXPECT_EQ(Sent("cs_top_users_sort_by_star"), 0);
    Arrive<ScTopClans>(R"({"clans": [{"code": 2, "score": 90}, {"code": 8}], "my_clan": {"code": 8}, "my_rank": 2})");
    Frame();
    EXPECT_THAT(clans, ElementsAre(2, 8));
    EXPECT_EQ(myRank, 2);
}

TEST_F(LeaderboardServiceTest, AWaitEndsWithTheServiceCallingNobody) {
    bool called = false;
    service->GetTopPlayers(100, [&](const auto&, const auto&) { called = true; });
    // The object is switched off, not destroyed, so the pointer stays usable. The answer arrives
    // while it is inactive, and the frame after switching it on again would expose a callback that
    // had merely been postponed.
    service->GetObject().SetActive(false);
    Arrive<ScTopUsersSortByStar>(R"({"users": []})");
    Frame();
    service->GetObject().SetActive(true);
    Frame();
    EXPECT_FALSE(called);
}

TEST_F(LeaderboardServiceTest, ConfigurationDefaultsOpenEveryTabWithBoardsOfAHundred) {
    const auto config = LeaderboardConfig::Get();
    EXPECT_TRUE(config->enablePlayers && config->enableWeeklyContest && config->enableFriends && config->enableClans &&
                config->enableLocalRank);
    EXPECT_EQ(config->leaderboardMaxMemberShow, 100);
}

TEST_F(LeaderboardServiceTest, StarTotalsArriveWhole) {
    ScTopUsersSortByStar message;
    // 4294967297 is 2^32 + 1, so a total squeezed through 32 bits would come out as 1. The same
    // row covers a null clan name, read as an empty string, and a missing profile and own rank,
    // which stay unset.
    message.FromJson(Engine::Json::Parse(R"({"users": [{"code": 1, "star": 4294967297, "clan_name": null}]})"));
    ASSERT_EQ(message.users.size(), 1u);
    EXPECT_EQ(message.users[0].star, 4294967297);
    EXPECT_TRUE(message.users[0].clan_name.empty());
    EXPECT_EQ(message.users[0].user_profile, nullptr);
    EXPECT_FALSE(message.my_rank.has_value());
}

/// The receivers that hand an answer to whoever waits when it arrives.
class LeaderboardReceiversTest : public Net::NetTest {
protected:
    Engine::Tracked owner;
};

TEST_F(LeaderboardReceiversTest, TheServerClockReachesEveryWaitingHandlerOnceInOrder) {
    std::vector<int> calls;
    for (int i = 0; i < 3; ++i) {
        // `i` is captured by value so each handler keeps its own number; by reference all would
        // share the loop variable, which is gone when they run.
        DataReceiverCurrentTime::Subscribe(owner, [&calls, i](const ScCurrentTime& time) {
            EXPECT_EQ(time.current_time.years, 2026);
            calls.push_back(i);
        });
    }
    ScCurrentTime time;
    time.FromJson(Engine::Json::Parse(R"({"current_time": {"years": 2026, "months": 3, "days": 2}})"));
    time.OnData();
    // The second delivery must reach nobody, as each handler is used up by the first; otherwise
    // `calls` would hold more than three entries.
    time.OnData();
    EXPECT_THAT(calls, ElementsAre(0, 1, 2));
}

TEST_F(LeaderboardReceiversTest, TheLastLoginIsKeptWithNobodyListening) {
    // The cache is static and may hold a value from an earlier test, so it is emptied to make this
    // message the only source of what is read below.
    WeeklyContest::LastLoginCache::lastLogin.reset();
    ScLastLogin login;
    login.FromJson(Engine::Json::Parse(R"({"last_login": {"years": 2026, "months": 2, "days": 27, "hours": 8}})"));
    login.OnData();
    ASSERT_TRUE(WeeklyContest::LastLoginCache::lastLogin.has_value());
    EXPECT_EQ(WeeklyContest::LastLoginCache::lastLogin->days, 27);
    EXPECT_EQ(WeeklyContest::LastLoginCache::lastLogin->hours, 8);
}

TEST_F(LeaderboardReceiversTest, RandomUsersBringThePlayersOwnRowEvenWhenEmpty) {
    int answers = 0;
    DataReceiverRandomUsers::Subscribe(owner, [&](const std::vector<UserRank>& users, const UserRank& own) {
        ++answers;
        EXPECT_TRUE(users.empty());
        EXPECT_EQ(own.code, 0);
        // A failed ASSERT leaves only this lambda, which is enough to keep the next line from
        // dereferencing null.
        ASSERT_NE(own.user_profile, nullptr);
        EXPECT_TRUE(own.user_profile->IsMainPlayer());
    });
    ScListRandomUsers message;
    message.OnData();
    // Unlike the clock's handlers, this one stays subscribed: the same subscription answers both
    // deliveries. The message is never filled from JSON, so its user list is empty while the own
    // row still comes with a profile.
    message.OnData();
    EXPECT_EQ(answers, 2);
}

}  // namespace
}  // namespace Tavimo::Runtime::Leaderboard::Services
