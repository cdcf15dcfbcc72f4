#include "events/tribe/TribeBattleService.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "events/tribe/LoadLevelTribeBattle.h"
#include "events/tribe/TribeBattleMessages.h"
#include "framework/services/Service.h"
#include "net/NetFixture.h"
#include "net/connection/SendMessageWorker.h"
#include "net/data/Register.h"
#include "net/data/UserDataManager.h"
#include "net/messages/SdkMessages.h"
#include "net/session/VFuture.h"
#include "platform/Files.h"
#include "platform/TempFolder.h"

#include <gmock/gmock.h>

namespace Tavimo::Runtime::Event::TribeBattle {
namespace {

using namespace CSSC;
using namespace Service;
using namespace TribeBattle::Signals;
using Veltra::Mosswork::UserData::Data::UserDataManager;

using Net::Arrive;

/// Counts what one kind of signal brought.
template <class T>
struct Heard {
    // The handler captures this object's address, so a Heard must stay where it was built and live
    // through the signals it is to count.
    Heard() {
        subscription = Engine::Signals::Subscribe<T>(owner, [this](const T& signal) { values.push_back(signal); });
    }
    Engine::Tracked owner;
    Engine::Subscription subscription;
    std::vector<T> values;
};

class TribeMessagesTest : public Net::NetTest {
protected:
    void SetUp() override {
        // The data folder is switched before the base set-up runs, so files written from there on
        // go to the temporary folder.
        Platform::Files::SetDataFolder(folder.Path());
        NetTest::SetUp();
        Engine::InstallTweens();
        // The loaded flag and the callback list are static and outlive a test. Callbacks left
        // behind would hold references to local variables of a test that has ended.
        TribeBattleLoadLevelStatus::IsLevelLoaded = false;
        ScTribeMatchRemainTime::onDataReceived.clear();
    }

    Platform::TempFolder folder;
};

// The defaults of Case describe a player who is owed a reward: event over, both ranks set,
// unclaimed, 3 matches played, tribe 4. Each case after the first spoils one of these conditions,
// so a failure points at the condition that was missed. Tribes 0 and 6 lie just outside the valid
// 1 to 5.
TEST_F(TribeMessagesTest, AnEndedEventAnnouncesItsRanksOnlyWhenARewardIsDueAndUnclaimed) {
    struct Case {
        bool exists = false;
        int tribeRank = 2;
        int rank = 7;
        bool claimed = false;
        int matches = 3;
        int tribe = 4;
        bool due = false;
    };
    const Case cases[] = {
        {.due = true}, {.exists = true}, {.claimed = true}, {.matches = 0},
        {.tribe = 0},  {.tribe = 6},     {.tribeRank = 0},  {.rank = 0},
    };
    for (const Case& c : cases) {
        const boost::json::object answer{
            {"event_exist", c.exists},
            {"my_tribe_rank", c.tribeRank},
            {"my_rank", c.rank},
            {"has_claim", c.claimed},
            {"num_match", c.matches},
            {"my_tribe", c.tribe},
            {"end_time", {{"years", 2026}, {"months", 3}, {"days", 9}, {"hours", 12}, {"minutes", 0}, {"seconds", 0}}}};
        const std::string json = boost::json::serialize(answer);
        // Fresh listeners for each case keep the counts from adding up across the loop.
        Heard<TribeEventExistSignal> exists;
        Heard<TribeBattleRewardsSignal> rewards;
        Arrive<ScTribeBattleCheckEvent>(json);
        // The event signal goes out for every answer, whether or not the event exists; only the
        // rewards signal is conditional.
        ASSERT_EQ(exists.values.size(), 1u) << json;
        EXPECT_EQ(rewards.values.size(), c.due ? 1u : 0u) << json;
        if (c.due) {
            EXPECT_EQ(rewards.values[0].tribeRank, 2);
            EXPECT_EQ(rewards.values[0].myRank, 7);
        }
    }
    // The end time's parts are read as UTC.
    EXPECT_EQ(Brackwell::Runtime::Service<ITribeBattleService>::Impl().EndTime(),
              Platform::DateTime(2026, 3, 9, 12, 0, 0, 0, Platform::DateTimeKind::Utc));
}

// An answer goes to all callbacks waiting at that moment and empties the list. The first two
// therefore hear 125000 and not 90000, while the third, added between the answers, hears only
// 90000.
TEST_F(TribeMessagesTest, EachRemainingTimeCallbackServesExactlyOneAnswer) {
    std::vector<std::pair<int64_t, int64_t>> first;
    std::vector<std::pair<int64_t, int64_t>> second;
    std::vector<std::pair<int64_t, int64_t>> third;
    ScTribeMatchRemainTime::onDataReceived.push_back([&](int64_t r, int64_t m) { first.emplace_back(r, m); });
    ScTribeMatchRemainTime::onDataReceived.push_back([&](int64_t r, int64_t m) { second.emplace_back(r, m); });
    Arrive<ScTribeMatchRemainTime>(R"({"remain_time_in_ms": 125000, "match_time_in_ms": 180000})");
    ScTribeMatchRemainTime::onDataReceived.push_back([&](int64_t r, int64_t m) { third.emplace_back(r, m); });
    Arrive<ScTribeMatchRemainTime>(R"({"remain_time_in_ms": 90000, "match_time_in_ms": 180000})");
    using P = std::pair<int64_t, int64_t>;
    EXPECT_THAT(first, ::testing::ElementsAre(P{125000, 180000}));
    EXPECT_THAT(second, ::testing::ElementsAre(P{125000, 180000}));
    EXPECT_THAT(third, ::testing::ElementsAre(P{90000, 180000}));
}

TEST_F(TribeMessagesTest, MatchLevelFilesAreWrittenKeptAndCountedAndABadFileFallsBackToTheLevelThatShips) {
    // The shipped levels are looked up through the asset index, so it must be built before they
    // are counted or found.
    Engine::Assets::Index(Engine::Assets::DefaultFolders());
    const int shipped = LoadLevelTribeBattle::BuiltInLevelCount();
    ASSERT_GE(shipped, 3) << "the match needs levels of its own to play without the server";
    EXPECT_EQ(LoadLevelTribeBattle::GetLevelCount(), shipped) << "no server files yet";

    const std::string level1 =
        Platform::Files::ReadText(*Engine::Assets::Find("tribe level 1", Engine::Assets::Kind::Level)).value();
    boost::json::array items;
    // Level 2 gets text that cannot be parsed. It is still stored and counted, which gives 3
    // files; the damage only shows when the level is loaded.
    for (int n = 1; n <= 3; ++n) {
        items.push_back(boost::json::object{{"level", n}, {"levelData", n == 2 ? "not a level" : level1}});
    }
    Arrive<ScGetTribeLevels>(boost::json::serialize(boost::json::object{{"levels_data", items}}));
    EXPECT_TRUE(TribeBattleLoadLevelStatus::IsLevelLoaded);
    EXPECT_EQ(Platform::Files::ReadText(LoadLevelTribeBattle::LevelPath(1)), level1);
    EXPECT_EQ(LoadLevelTribeBattle::GetLevelCount(), 3);

    // Cleared so that the check below proves the later answers set the flag again, although the
    // last of them carries no levels.
    TribeBattleLoadLevelStatus::IsLevelLoaded = false;
    Arrive<ScGetTribeLevels>(R"({"levels_data": [{"level": 1, "levelData": "{}"}]})");
    Arrive<ScGetTribeLevels>(R"({})");
    EXPECT_TRUE(TribeBattleLoadLevelStatus::IsLevelLoaded);
    EXPECT_EQ(LoadLevelTribeBattle::GetLevelCount(), 3) << "files of earlier matches stay";

    LoadLevelTribeBattle source;
    EXPECT_EQ(LoadLevelTribeBattle::TryLoadServerLevel(2), nullptr);
    // Loading tries the server's file first and turns to the shipped level when that yields
    // nothing. The required hex total, compared with the shipped level 2, shows which one was
    // used.
    const auto fallback = source.Load(2);
    ASSERT_NE(fallback, nullptr);
    const auto shippedLevel2 = Engine::Assets::Find("tribe level 2", Engine::Assets::Kind::Level);
    EXPECT_EQ(fallback->totalHexRequired,
              ReadBuiltInLevelFile(Engine::Assets::ReadText(*shippedLevel2), "shipped")->totalHexRequired);
    // A number with neither a server file nor a shipped level has no fallback left and throws.
    EXPECT_THROW(source.Load(shipped + 50), LevelError);
}

// The offline service replies within the call itself, so the counters can be read without running
// frames. Without a stored tribe a board request simply gets no reply; after joining tribe 3 it
// brings 5 tribes and 8 participants.
TEST_F(TribeMessagesTest, TheOfflineServiceGivesMadeUpBoardsOnceATribeIsStoredAndIgnoresWhatNeedsTheServer) {
    DummyTribeBattleService offline;
    int boards = 0;
    int joined = 0;
    Engine::Tracked owner;
    TribeBattleRankingSignal shown;
    const ITribeBattleService::RankingReply onData(owner, [&](const TribeBattleRankingSignal& signal) {
        ++boards;
        shown = signal;
    });
    offline.GetEventData(onData, nullptr);
    EXPECT_EQ(boards, 0) << "no tribe stored: nothing to show";

    offline.JoinTribe(3, Reply<>(owner, [&] { ++joined; }), nullptr);
    offline.GetEventData(onData, nullptr);
    EXPECT_EQ(joined, 1);
    ASSERT_EQ(boards, 1);
    EXPECT_EQ(shown.myTribeId, 3);
    EXPECT_EQ(shown.rankingTribes.size(), 5u);
    EXPECT_EQ(shown.rankingParticipants.size(), 8u);
    EXPECT_EQ(shown.fewest_player_tribe_id, 0);

    EXPECT_NO_THROW(offline.ClearHex(12));
    EXPECT_NO_THROW(offline.QuitMatch());
    EXPECT_NO_THROW(offline.ClaimReward());
    EXPECT_NO_THROW(offline.AbortFindMatch());
    EXPECT_NO_THROW(offline.UpdateLevels());

    int exists = 0;
    int ended = 0;
    offline.CheckEventExist(Reply<>(owner, [&] { ++exists; }), Reply<>(owner, [&] { ++ended; }));
    // Puts the end one second into the past, so the second check takes the ended reply. Each check
    // calls exactly one of its two replies, which leaves both counters at 1.
    offline.SetEndTime(Platform::Clock::UtcNow() - Platform::TimeSpan::FromSeconds(1));
    offline.CheckEventExist(Reply<>(owner, [&] { ++exists; }), Reply<>(owner, [&] { ++ended; }));
    EXPECT_EQ(exists, 1);
    EXPECT_EQ(ended, 1);
}

/// The live service over a recording session that is logged in.
class TribeBattleServiceTest : public Net::SessionTest<TribeMessagesTest> {
protected:
    // The message types are registered and the login is marked successful before the service is
    // created, and a frame then lets the component start. The scene owns the service; the fixture
    // keeps a plain pointer to it.
    void SetUp() override {
        SessionTest::SetUp();
        Veltra::Mosswork::UserData::Data::Register();
        RegisterMessages();
        UserDataManager::Instance().SetLoginSuccess(true);
        service = &Engine::Scene::Create("Tribe").AddComponent<TribeBattleService>();
        Frame();
    }

    // The division is cut to a whole number of frames, and the two extra frames make sure the
    // limit has really passed.
    static void FramesFor(float seconds) { Frames(static_cast<int>(seconds / FRAME_SECONDS) + 2); }

    TribeBattleService* service = nullptr;
    Engine::Tracked screen;
};

// The live service stands in as the implementation only while its object exists. Once it is
// destroyed, callers get the offline service and not a dangling pointer.
TEST_F(TribeBattleServiceTest, IsTheServiceWhileItLives) {
    EXPECT_EQ(&Brackwell::Runtime::Service<ITribeBattleService>::Impl(), service);
    Engine::Scene::Destroy(service->GetObject());
    Frame();
    EXPECT_NE(dynamic_cast<DummyTribeBattleService*>(&Brackwell::Runtime::Service<ITribeBattleService>::Impl()),
              nullptr);
}

// Both checks wait on one request, and the answer would call both replies. The second one's owner
// is destroyed first, so the count ends at 1 instead of 2.
TEST_F(TribeBattleServiceTest, ChecksInFlightShareOneRequestAndAnAnswerForAScreenThatHasGoneCallsNothing) {
    int exists = 0;
    auto gone = std::make_unique<Engine::Tracked>();
    service->CheckEventExist(Reply<>(screen, [&] { ++exists; }), nullptr);
    service->CheckEventExist(Reply<>(*gone, [&] { ++exists; }), nullptr);
    Frame();
    EXPECT_EQ(Sent("cs_tribe_battle_check_event"), 1);
    gone.reset();
    Arrive<ScTribeBattleCheckEvent>(R"({"event_exist": true, "end_time": {"years": 2026}})");
    EXPECT_EQ(exists, 1);
    EXPECT_FALSE(service->Busy("CsTribeBattleCheckEvent"));
}

// A request can be lost in three ways, and after each the kind must be free to send again, or the
// board could not be refreshed. Waiting replies are kept through all of this: four calls were
// made, so the single answer at the end raises the count to 4.
TEST_F(TribeBattleServiceTest, AKindLostWithItsRequestIsFreeAgainAfterItsTimeOrANewSession) {
    int boards = 0;
    const ITribeBattleService::RankingReply onData(screen, [&](const TribeBattleRankingSignal&) { ++boards; });

    // Dropped while disconnected: nothing is in flight, so the next call sends.
    Disconnect();
    service->GetEventData(onData, nullptr);
    EXPECT_FALSE(service->Busy("CsTribeBattleGetEventData"));
    Connect();
    service->GetEventData(onData, nullptr);
    EXPECT_EQ(Sent("cs_tribe_battle_get_event_data"), 1);
    EXPECT_TRUE(service->Busy("CsTribeBattleGetEventData"));

    // Sent, then the connection went: the new session frees the kind.
    Disconnect();
    Connect();
    // A frame runs after the reconnect before the kind is expected to be free.
    Frame();
    EXPECT_FALSE(service->Busy("CsTribeBattleGetEventData"));
    service->GetEventData(onData, nullptr);
    EXPECT_EQ(Sent("cs_tribe_battle_get_event_data"), 1) << "a new channel records afresh";

    // Sent and never answered: the kind is free once its time has passed.
    FramesFor(TribeBattleService::REQUEST_SECONDS);
    EXPECT_FALSE(service->Busy("CsTribeBattleGetEventData"));
    service->GetEventData(onData, nullptr);
    EXPECT_EQ(Sent("cs_tribe_battle_get_event_data"), 2);
    Arrive<ScTribeBattleGetEventData>(R"({"my_tribe_id": 2})");
    EXPECT_EQ(boards, 4) << "every wait hears the one answer, also the one whose request was dropped";
}

// A join is settled by its acknowledgement, so it has three outcomes: refused, accepted or timed
// out. Each one frees the kind, which is why three calls lead to three requests.
TEST_F(TribeBattleServiceTest, AJoinFailsWhenRefusedOrUnansweredAndTheBoardCanAskAgain) {
    int joined = 0;
    int failed = 0;
    const Reply<> onJoined(screen, [&] { ++joined; });
    const Reply<> onFailed(screen, [&] { ++failed; });

    service->JoinTribe(2, onJoined, onFailed);
    EXPECT_EQ(channel->sent.back().json.at("tribe_id"), 2);
    Acknowledge("cs_tribe_battle_join", false);
    EXPECT_EQ(failed, 1);

    service->JoinTribe(2, onJoined, onFailed);
    Acknowledge("cs_tribe_battle_join", true);
    EXPECT_EQ(joined, 1);

    service->JoinTribe(2, onJoined, onFailed);
    // Stops about a second short of the reply's limit, where the join must still be pending; the
    // next wait carries it over.
    FramesFor(TribeBattleService::REPLY_SECONDS - 1);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(service->Busy("CsTribeBattleJoin"));
    FramesFor(1);
    EXPECT_EQ(failed, 2) << "no answer within the reply's time";
    EXPECT_FALSE(service->Busy("CsTribeBattleJoin"));
    // The timeout has already settled this join as failed, so the late acceptance must not call
    // the success reply as well.
    Acknowledge("cs_tribe_battle_join", true);
    EXPECT_EQ(joined, 1) << "a late answer settles nothing twice";
    EXPECT_EQ(Sent("cs_tribe_battle_join"), 3);
}

// The live service holds one search at a time. A new one first cancels the old on the server,
// giving the order find, cancel, find, and the old reply is dropped without being called.
TEST_F(TribeBattleServiceTest, ASecondSearchReplacesTheFirstAndOnlyItHearsTheMatch) {
    int first = 0;
    int second = 0;
    int failed = 0;
    service->AbortFindMatch();
    EXPECT_EQ(Sent("cs_tribe_battle_cancel_find_match"), 0) << "nothing held, nothing to cancel";

    service->FindMatch(ITribeBattleService::MatchReply(screen, [&](const TribeBattleMatchSignal&) { ++first; }),
                       nullptr);
    service->FindMatch(ITribeBattleService::MatchReply(screen, [&](const TribeBattleMatchSignal&) { ++second; }),
                       Reply<>(screen, [&] { ++failed; }));
    std::vector<std::string> events;
    // The channel records other traffic too, so only the tribe events are compared for order.
    for (const auto& sent : channel->sent) {
        if (sent.event.starts_with("cs_tribe_battle")) {
            events.push_back(sent.event);
        }
    }
    EXPECT_THAT(events, ::testing::ElementsAre("cs_tribe_battle_find_match", "cs_tribe_battle_cancel_find_match",
                                               "cs_tribe_battle_find_match"));
    Arrive<ScTribeBattleFindMatchSuccess>(R"({"my_data": {"code": 5}, "opponent_data": {"code": 9}})");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    service->FindMatch(ITribeBattleService::MatchReply(screen, [&](const TribeBattleMatchSignal&) { ++second; }),
                       Reply<>(screen, [&] { ++failed; }));
    // The refusal ends the search and drops its match reply. The match that arrives afterwards
    // finds no one waiting, so the count stays at 1.
    Acknowledge("cs_tribe_battle_find_match", false, "Join a tribe first");
    EXPECT_EQ(failed, 1);
    Arrive<ScTribeBattleFindMatchSuccess>(R"({"my_data": {"code": 5}, "opponent_data": {"code": 9}})");
    EXPECT_EQ(second, 1) << "a refused search hears no match";
}

}  // namespace
}  // namespace Tavimo::Runtime::Event::TribeBattle
