/*
 * Checks the clan records with no server behind them: the held clan and its change signal, role
 * words, the JSON that replies are read from and requests are written to, and the offline
 * service's delayed answers. A reply is played by handing its JSON to FromJson and then calling
 * OnData, which sends the signals and updates ClanDataManager. The held clan is static state that
 * outlives a test, so the fixture listens to its changes from SetUp on and clears it in TearDown.
 * Time is stepped by hand through Run.
 */
#include "engine/routines/Routine.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/signals/Signals.h"
#include "engine/tweens/Tweens.h"
#include "net/messages/SdkMessages.h"
#include "social/clans/ClanDataManager.h"
#include "social/clans/ClanSignals.h"
#include "social/clans/DummyClanService.h"
#include "social/clans/TeamMessages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Tavimo::Runtime::Clan {
namespace {

using namespace Veltra::Mosswork::Team;
using ::testing::ElementsAre;
using ::testing::Pair;

// Sets nothing but the code, which is what decides whether a record counts as a clan: the tests
// below expect code 0 to mean no clan.
std::shared_ptr<TeamData> Team(int code) {
    auto team = std::make_shared<TeamData>();
    team->code = code;
    return team;
}

class ClanRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Loop::Reset();
        Engine::InstallRoutines();
        Engine::InstallTweens();
        ClanDataManager::OnTeamChanged.Subscribe(listener,
                                                 [this](int from, int to) { changes.emplace_back(from, to); });
    }

    void TearDown() override {
        // The listener goes first because SetClan(nullptr) signals even when no clan is held; the
        // other way round, the clean-up would still add a pair to changes.
        ClanDataManager::OnTeamChanged.Unsubscribe(listener);
        ClanDataManager::SetClan(nullptr);
        Engine::Scene::Clear();
    }

    static void Run(float seconds) {
        // Steps of 0.05 s: Run(0.3f) makes about six and Run(0.4f) about eight. The float sum can
        // shift the count by one, so leave a margin around any delay tested with it.
        for (float t = 0; t < seconds; t += 0.05f) {
            Engine::Loop::Step(0.05f);
        }
    }

    Engine::Tracked listener;
    // The (old code, new code) pairs signalled since the last clear, with 0 standing for no clan.
    std::vector<std::pair<int, int>> changes;
};

TEST_F(ClanRecordsTest, OwnClanTellsOfAChangeOfClanOnly) {
    ClanDataManager::SetClan(Team(0));
    EXPECT_FALSE(ClanDataManager::HasClan());
    ClanDataManager::SetClan(Team(5));
    auto fresh = Team(5);
    fresh->score = 40;
    // Same code, new score: the record is replaced, as the score of 40 shows, but no pair is added
    // because the clan is still 5.
    ClanDataManager::SetClan(fresh);
    EXPECT_EQ(ClanDataManager::TeamData()->score, 40);
    EXPECT_TRUE(ClanDataManager::HasClan());
    ClanDataManager::SetClan(nullptr);
    // A second null still signals and gives the closing (0, 0), while the record of code 0 at the
    // start gave nothing. Listeners must therefore cope with a change from 0 to 0.
    ClanDataManager::SetClan(nullptr);
    EXPECT_THAT(changes, ElementsAre(Pair(0, 5), Pair(5, 0), Pair(0, 0)));
}

TEST_F(ClanRecordsTest, RolesAreReadFromTheExactWords) {
    struct Case {
        const char* role;
        ClanRole expected;
    };
    // The match is exact and case counts. A word that is not known, the empty one included, makes
    // a plain Member rather than None, which is kept for a missing record.
    for (const Case& c :
         {Case{"owner", ClanRole::Leader}, Case{"co-owner", ClanRole::CoLeader}, Case{"OWNER", ClanRole::Member},
          Case{"Leader", ClanRole::Member}, Case{"", ClanRole::Member}}) {
        MemberData member{.role = c.role};
        EXPECT_EQ(GetRole(&member), c.expected) << c.role;
    }
    EXPECT_EQ(GetRole(nullptr), ClanRole::None);
    // IsRole is not the same as comparing GetRole's result: for a null member GetRole gives None,
    // yet IsRole answers false even when asked about None.
    EXPECT_FALSE(IsRole(nullptr, ClanRole::None));
}

TEST_F(ClanRecordsTest, TeamInfoSignalsBeforeTheOwnClanIsStored) {
    ClanDataManager::SetClan(Team(3));
    // Storing clan 3 has just added (0, 3); it is dropped so that the later checks see what the
    // replies change.
    changes.clear();
    std::vector<std::string> heard;
    auto reply = Engine::Signals::Subscribe<Signals::ReceiveTeamInfoSignal>(
        listener, [&](const Signals::ReceiveTeamInfoSignal& signal) {
            // Clan 3 was stored without a name, so an empty text after "held" means the old record
            // was still in place when the handler ran.
            heard.push_back(fmt::format("reply {} mine {} held {}", signal.TeamInfo->code, signal.IsMyTeam,
                                        ClanDataManager::TeamData()->name));
        });
    auto mine = Engine::Signals::Subscribe<MyClanUpdatedSignal>(listener, [&](const MyClanUpdatedSignal& signal) {
        heard.push_back(fmt::format("mine {} held {}", signal.TeamData->code, ClanDataManager::TeamData()->name));
    });
    ScTeamInfo other;
    other.FromJson(Engine::Json::Parse(R"({"team_info": {"code": 9, "name": "other"}, "my_team": false})"));
    other.OnData();
    ScTeamInfo own;
    own.FromJson(Engine::Json::Parse(R"({"team_info": {"code": 3, "name": "fresh"}, "my_team": true})"));
    own.OnData();
    // For the player's own clan the order is reply signal, store, then MyClanUpdatedSignal.
    // Handlers of the first still see the old record and those of the second see "fresh". The
    // reply about clan 9 leaves the held clan alone.
    EXPECT_THAT(heard, ElementsAre("reply 9 mine false held ", "reply 3 mine true held ", "mine 3 held fresh"));
    EXPECT_TRUE(changes.empty());

    ScTeamInfo none;
    none.FromJson(Engine::Json::Parse(R"({"team_info": null, "my_team": true})"));
    // The reply handler reads TeamInfo->code, and the next reply has a null team_info, so both
    // subscriptions end before it is played.
    reply.Unsubscribe();
    mine.Unsubscribe();
    none.OnData();
    EXPECT_FALSE(ClanDataManager::HasClan());
    EXPECT_THAT(changes, ElementsAre(Pair(3, 0)));
}

TEST_F(ClanRecordsTest, RoomPagesArriveOldestFirstByTheirExactTimes) {
    std::vector<int64_t> times;
    auto subscription = Engine::Signals::Subscribe<Signals::RoomMessageListSignal>(
        listener, [&](const Signals::RoomMessageListSignal& signal) {
            for (const RoomMessageInfo& message : signal.Messages) {
                times.push_back(message.created_date);
            }
        });
    // Past 2^53 a double could not keep these apart.
    const int64_t base = int64_t{1} << 60;
    SCGetRoomMessages page;
    // The page lists +300, +100, +200, so the expected order can come only from sorting. The
    // doubled braces are fmt's escape for the single ones of the JSON.
    page.FromJson(Engine::Json::Parse(fmt::format(R"({{"room_type": "TEAM", "room_id": "TEAM_4", "page": 0,
        "total_pages": 1, "messages": [{{"created_date": {}}}, {{"created_date": {}}}, {{"created_date": {}}}]}})",
                                                  base + 300, base + 100, base + 200)));
    page.OnData();
    EXPECT_THAT(times, ElementsAre(base + 100, base + 200, base + 300));
}

TEST_F(ClanRecordsTest, RequestsSayTheirFieldsAsTheServerNamesThem) {
    // Taken by value, so the object outlives the temporary message and its JSON.
    const auto create = CSTeamCreate(4, "名前", "d", true, 20).ToJson().as_object();
    EXPECT_EQ(create.at("avatar_id"), 4);
    EXPECT_EQ(create.at("name"), "名前");
    EXPECT_EQ(create.at("open"), true);
    EXPECT_EQ(create.at("required_level"), 20);
    EXPECT_EQ(CSTeamRemoveMember(8).ToJson().at("member_code"), 8);
    EXPECT_EQ(CSSetCoLeader(8).GetEvent(), "cs_set_co_leader");
    EXPECT_EQ(CSRemoveCoLeader(8).GetEvent(), "cs_remove_co_leader");
}

TEST_F(ClanRecordsTest, OfflineServiceAnswersLaterAndNeverThrows) {
    DummyClanService offline;
    Engine::Tracked screen;
    std::vector<std::string> heard;
    offline.Get(0, {screen, [&](const IClanService::TeamPtr& team) { heard.push_back(team ? "team" : "get none"); }});
    offline.Get(1029310, {screen, [&](const IClanService::TeamPtr& team) {
                              heard.push_back(fmt::format("get {}", team->member_infos.size()));
                          }});
    offline.Search(
        "stack", {screen, [&](const TeamDataList& teams) { heard.push_back(fmt::format("search {}", teams.size())); }});
    offline.Create({.TeamName = "Mine"}, {screen, [&](const IClanService::TeamPtr& team) {
                                              heard.push_back(team ? "created" : "create refused");
                                          }});
    offline.Edit({.ClanID = 1029310}, {screen, [&](const IClanService::TeamPtr& team) {
                                           heard.push_back(team ? "edited" : "edit refused");
                                       }});
    offline.DemoteCoLeader(1, {screen, [&](bool ok) { heard.push_back(ok ? "demoted" : "demote refused"); }});
    offline.AcceptJoinRequest(1, 2, {screen, [&](const Net::CSSCResponse& response) {
                                         heard.push_back(response.success ? "accepted" : "accept refused");
                                     }});
    // Takes no reply, so all that is asked of it here is not to throw.
    offline.UpdateClanScore();
    Run(0.3f);
    // No answer may come within the first 0.3 s and all seven must be in by about 0.7 s, in the
    // order asked. Callers thus meet the same late replies as with a live service.
    EXPECT_TRUE(heard.empty());
    Run(0.4f);
    EXPECT_THAT(heard, ElementsAre("get none", "get 2", "search 0", "create refused", "edit refused", "demote refused",
                                   "accept refused"));
    EXPECT_EQ(offline.Teams().size(), 2u);
    EXPECT_EQ(offline.Teams()[1]->member_infos.size(), 17u);
}

}  // namespace
}  // namespace Tavimo::Runtime::Clan
