/*
 * Runs the live clan service over a recording session. A test makes a request, reads what was sent
 * through Sent and Last, then plays the server with Acknowledge, Arrive or TeamInfoArrives and
 * checks what the reply heard. Joins, edits and join verdicts are settled by an acknowledgement of
 * their event, while lists and clan records come as messages of their own that the service must
 * match to waiting callers. Disconnect and Connect replace the channel, so counts start again at
 * zero with a new session. Replies belong to a Tracked owner and go quiet when it is destroyed.
 */
#include "social/clans/ClanService.h"

#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "framework/services/Service.h"
#include "net/NetFixture.h"
#include "net/connection/SendMessageWorker.h"
#include "net/messages/SdkMessages.h"
#include "net/session/VFuture.h"
#include "social/clans/ClanDataManager.h"
#include "social/clans/ClanSignals.h"
#include "social/clans/TeamMessages.h"

#include <gmock/gmock.h>

namespace Tavimo::Runtime::Clan {
namespace {

using namespace Veltra::Mosswork::Team;
using Net::Arrive;
using ::testing::ElementsAre;

std::shared_ptr<TeamData> Team(int code, std::string name = "") {
    auto team = std::make_shared<TeamData>();
    team->code = code;
    team->name = std::move(name);
    return team;
}

/// The live clan service over a recording session that is logged in.
class ClanServiceTest : public Net::SessionTest<> {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        Engine::InstallTweens();
        RegisterMessages();
        service = &Engine::Scene::Create("Clan").AddComponent<ClanService>();
        Frame();
        // Each case counts its own requests, not the ask for the player's clan that every start makes.
        channel->sent.clear();
    }

    void TearDown() override {
        // The held clan outlives the service and the session. Left in place, it would change the
        // next test, since a service that starts with a clan known does not ask for it.
        ClanDataManager::SetClan(nullptr);
        SessionTest::TearDown();
    }

    // Plays the answer to cs_team_info by filling the message and running its handler, with no
    // JSON in between. With mine set, the record is also stored as the player's clan; without it,
    // it can answer a Get but changes nothing held.
    static void TeamInfoArrives(const std::shared_ptr<TeamData>& team, bool mine) {
        ScTeamInfo message;
        message.team_info = team;
        message.my_team = mine;
        message.OnData();
    }

    ClanService* service = nullptr;
    // Owner of nearly all the replies in these tests; it lives as long as the fixture, so a reply
    // that stays silent does so because of the service.
    Engine::Tracked screen;
};

TEST_F(ClanServiceTest, IsTheServiceWhileItLives) {
    EXPECT_EQ(&Brackwell::Runtime::Service<IClanService>::Impl(), service);
    Engine::Scene::Destroy(service->GetObject());
    Frame();
    // Once the live service is gone the slot falls back to the offline one, so callers of Impl()
    // still get a service that answers.
    EXPECT_NE(dynamic_cast<DummyClanService*>(&Brackwell::Runtime::Service<IClanService>::Impl()), nullptr);
}

TEST_F(ClanServiceTest, AsksForThePlayersClanOnStartAndEverySessionSoTheChatCanJoinItsRoom) {
    Engine::Scene::Destroy(service->GetObject());
    Frame();
    service = &Engine::Scene::Create("Clan").AddComponent<ClanService>();
    // SetUp's own request was cleared, so this is the new component's, and it goes out without
    // waiting for a frame. Team code 0 asks for the player's own clan.
    EXPECT_EQ(Sent("cs_team_info"), 1);
    EXPECT_EQ(Last("cs_team_info").json.at("team_code"), 0);
    TeamInfoArrives(Team(9, "ours"), true);
    ASSERT_TRUE(ClanDataManager::HasClan());
    EXPECT_EQ(ClanDataManager::TeamCode(), 9);

    // Lost and back, on a new channel: the clan may have changed meanwhile.
    Disconnect();
    Connect();
    // The new channel starts empty, so this 1 is the new session's own request, made although clan
    // 9 is already held.
    EXPECT_EQ(Sent("cs_team_info"), 1);
    // Built again once the clan is known, say on coming back home, it does not ask again.
    Engine::Scene::Destroy(service->GetObject());
    Frame();
    service = &Engine::Scene::Create("Clan").AddComponent<ClanService>();
    EXPECT_EQ(Sent("cs_team_info"), 1);
    // A destroyed service no longer hears sessions.
    Engine::Scene::Destroy(service->GetObject());
    Frame();
    Disconnect();
    Connect();
    EXPECT_EQ(Sent("cs_team_info"), 0);
}

TEST_F(ClanServiceTest, RandomListCallersShareOneRequestFirstCallerFirst) {
    std::vector<std::string> heard;
    // Both replies read teams[0], so the answer played to them must hold at least one clan.
    service->GetRandomTeams({screen, [&](const TeamDataList& teams) { heard.push_back("a" + teams[0]->name); }});
    service->GetRandomTeams({screen, [&](const TeamDataList& teams) { heard.push_back("b" + teams[0]->name); }});
    EXPECT_EQ(Sent("cs_team_random_list"), 1);
    Arrive<SCTeamRandomList>(R"({"team_infos": [{"code": 7, "name": "x"}]})");
    EXPECT_THAT(heard, ElementsAre("ax", "bx"));
    // Answered: the next caller asks again.
    service->GetRandomTeams({screen, [&](const TeamDataList&) { heard.push_back("c"); }});
    // The session is the same, so the count goes on from 1; it would stay there if the answered
    // request were still taken as pending.
    EXPECT_EQ(Sent("cs_team_random_list"), 2);
}

TEST_F(ClanServiceTest, RandomListDroppedOrLostWithItsSessionIsAskedAgain) {
    Disconnect();
    int answers = 0;
    // Nothing can be sent here, but the caller is not turned away: it waits on for a list from a
    // later session.
    service->GetRandomTeams({screen, [&](const TeamDataList&) { ++answers; }});
    Connect();
    service->GetRandomTeams({screen, [&](const TeamDataList&) { ++answers; }});
    EXPECT_EQ(Sent("cs_team_random_list"), 1);
    // Sent on a session that then ended: its answer will not come.
    Disconnect();
    Connect();
    service->GetRandomTeams({screen, [&](const TeamDataList&) { ++answers; }});
    EXPECT_EQ(Sent("cs_team_random_list"), 1);
    Arrive<SCTeamRandomList>(R"({"team_infos": []})");
    // One answer serves all three callers, from before, during and after the lost session. Any
    // random list will do for any caller, so waiting ones carry over, unlike the searches below.
    EXPECT_EQ(answers, 3);
}

TEST_F(ClanServiceTest, EachSearchTakesItsOwnAnswerInTheOrderAsked) {
    std::vector<std::string> heard;
    auto hear = [&](std::string who) {
        // who is captured by value because the parameter is gone before the reply runs; heard
        // lives in the test and is taken by reference. An empty list is noted as "-".
        return IClanService::TeamsReply(screen, [&heard, who](const TeamDataList& teams) {
            heard.push_back(who + (teams.empty() ? "-" : teams[0]->name));
        });
    };
    // Asked without a session: it never went, so no answer is its.
    Disconnect();
    service->Search("Night", hear("dropped"));
    Connect();
    service->Search("Night", hear("lost"));
    // Its session ends before the answer: that answer will never come.
    Disconnect();
    Connect();
    service->Search("Night", hear("a"));
    service->Search("Night Owls", hear("b"));
    EXPECT_EQ(Sent("cs_team_search"), 2) << "on this session";
    // The answer does not say which search it belongs to, so order is the only link. If "dropped"
    // or "lost" were still queued, one of them would take this list and "a" would get the next
    // one.
    Arrive<SCTeamSearch>(R"({"team_infos": [{"code": 7, "name": "Night Hawks"}, {"code": 8, "name": "Night Owls"}]})");
    EXPECT_THAT(heard, ElementsAre("aNight Hawks"));
    Arrive<SCTeamSearch>(R"({"team_infos": [{"code": 8, "name": "Night Owls"}]})");
    EXPECT_THAT(heard, ElementsAre("aNight Hawks", "bNight Owls"));
    // An answer that nobody waits for calls nobody.
    Arrive<SCTeamSearch>(R"({"team_infos": []})");
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ClanServiceTest, AnAnswerForAClosedScreenCallsNobody) {
    int answers = 0;
    {
        Engine::Tracked closed;
        service->Get(5, {closed, [&](const IClanService::TeamPtr&) { ++answers; }});
    }
    // The code matches the Get above, so the destroyed owner is the only thing that keeps the
    // reply from running.
    TeamInfoArrives(Team(5), false);
    EXPECT_EQ(answers, 0);
}

TEST_F(ClanServiceTest, JoinStatusFollowsTheVerdict) {
    struct Case {
        bool success;
        std::string code;
        JoinStatus expected;
    };
    // Success alone is not enough: "Full" comes with success and still counts as Failed. Nor is
    // the word alone: "Joined" without success is Failed too.
    for (const Case& c : {Case{true, "Joined", JoinStatus::Joined}, Case{true, "Wait", JoinStatus::WaitForAccepting},
                          Case{true, "Full", JoinStatus::Failed}, Case{false, "Joined", JoinStatus::Failed}}) {
        // Made anew for each case, so an answer that never comes leaves it empty and cannot pass
        // on the case before.
        std::optional<JoinStatus> status;
        service->JoinClan(9, {screen, [&](JoinStatus answer) { status = answer; }});
        EXPECT_EQ(Last("cs_team_join_request").json.at("team_code"), 9);
        Acknowledge("cs_team_join_request", c.success, "", c.code);
        EXPECT_EQ(status, c.expected) << c.code;
    }
}

TEST_F(ClanServiceTest, RequestsWithoutASessionAnswerAFailure) {
    Disconnect();
    std::optional<bool> promoted;
    std::optional<JoinStatus> joined;
    // Two levels of empty: no value means no answer yet, while a value holding null is the answer
    // of a failure. That is why the test first asserts the outer one and then compares the inner.
    std::optional<IClanService::TeamPtr> edited;
    service->MakeCoLeader(3, {screen, [&](bool ok) { promoted = ok; }});
    service->JoinClan(3, {screen, [&](JoinStatus status) { joined = status; }});
    service->Edit({.ClanID = 3}, {screen, [&](const IClanService::TeamPtr& team) { edited = team; }});
    // The service makes up these failures itself, and two frames are enough for them to reach the
    // callers.
    Frames(2);
    EXPECT_EQ(promoted, false);
    EXPECT_EQ(joined, JoinStatus::Failed);
    ASSERT_TRUE(edited);
    EXPECT_EQ(*edited, nullptr);
    EXPECT_TRUE(channel->sent.empty());
}

TEST_F(ClanServiceTest, EditAnswersNullWhenRefusedAndTheClanReadAgainWhenSaved) {
    std::vector<IClanService::TeamPtr> answers;
    const EditTeamRequest request{
        .ClanID = 44, .LogoID = 3, .TeamName = " Név ", .Type = ClanType::Closed, .RequiredLevel = 12};
    service->Edit(request, {screen, [&](const IClanService::TeamPtr& team) { answers.push_back(team); }});
    const auto& sent = Last("cs_edit_team_info").json.as_object();
    // The service passes the name on as given, spaces and accent included; any trimming is the
    // caller's work.
    EXPECT_EQ(sent.at("name"), " Név ");
    EXPECT_EQ(sent.at("open"), false);
    EXPECT_EQ(sent.at("required_level"), 12);
    // ClanID is not part of the edit request. It is used afterwards, as the team_code 44 of the
    // request that reads the clan again.
    EXPECT_FALSE(sent.contains("team_code"));
    Acknowledge("cs_edit_team_info", false);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], nullptr);
    EXPECT_EQ(Sent("cs_team_info"), 0);

    service->Edit(request, {screen, [&](const IClanService::TeamPtr& team) { answers.push_back(team); }});
    // The acknowledgement carries no clan. It makes the service ask for the clan again, and the
    // record that then arrives is the caller's answer.
    Acknowledge("cs_edit_team_info", true);
    EXPECT_EQ(Last("cs_team_info").json.at("team_code"), 44);
    TeamInfoArrives(Team(44, "edited"), true);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1]->name, "edited");
}

TEST_F(ClanServiceTest, CreateTakesOnlyANewOwnClan) {
    std::vector<IClanService::TeamPtr> answers;
    auto create = [&] {
        service->Create({.LogoID = 2, .TeamName = "Crew", .Type = ClanType::Open, .RequiredLevel = 5},
                        {screen, [&](const IClanService::TeamPtr& team) { answers.push_back(team); }});
    };
    create();
    EXPECT_EQ(Last("cs_team_create").json.at("open"), true);
    EXPECT_EQ(Last("cs_team_create").json.at("required_level"), 5);
    // A second create while one waits sends nothing and is refused.
    create();
    // The refusal of the second create arrives within these frames. The first is still waiting, so
    // the one answer heard belongs to the second.
    Frames(2);
    EXPECT_EQ(Sent("cs_team_create"), 1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], nullptr);
    // Another clan's record is no answer; a record of no clan is a refusal.
    TeamInfoArrives(Team(8), false);
    EXPECT_EQ(answers.size(), 1u);
    // Code 0 marked as the player's own says that no clan was made, which ends the waiting create
    // with null.
    TeamInfoArrives(Team(0), true);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], nullptr);
    // A later own-clan record is not taken for a create that has ended.
    TeamInfoArrives(Team(8), true);
    EXPECT_EQ(answers.size(), 2u);

    // The record just played stored clan 8 as held; it is cleared so that the next create starts
    // from no clan and 31 counts as new.
    ClanDataManager::SetClan(nullptr);
    create();
    TeamInfoArrives(Team(31, "Crew"), true);
    ASSERT_EQ(answers.size(), 3u);
    ASSERT_NE(answers[2], nullptr);
    EXPECT_EQ(answers[2]->code, 31);
}

TEST_F(ClanServiceTest, CreateAnsweringTheClanAlreadyHeldMadeNothing) {
    ClanDataManager::SetClan(Team(12));
    std::vector<IClanService::TeamPtr> answers;
    service->Create({.TeamName = "Crew", .Type = ClanType::Closed},
                    {screen, [&](const IClanService::TeamPtr& team) { answers.push_back(team); }});
    EXPECT_EQ(Last("cs_team_create").json.at("open"), false);
    // Clan 12 was held before the create, so a record of 12 shows no new clan and the caller gets
    // null. In the test before, 31 arrives with nothing held and is handed on.
    TeamInfoArrives(Team(12), true);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], nullptr);
}

TEST_F(ClanServiceTest, CreateDroppedWithoutASessionIsRefused) {
    Disconnect();
    std::vector<IClanService::TeamPtr> answers;
    service->Create({.TeamName = "Crew"},
                    {screen, [&](const IClanService::TeamPtr& team) { answers.push_back(team); }});
    // No reply can come for a request that was never sent, so the service has to end the create
    // itself instead of leaving it pending.
    Frames(2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], nullptr);
}

TEST_F(ClanServiceTest, JoinAnswersCarryTheSixtyFourBitMessageId) {
    std::optional<bool> verdict;
    // Near 2^60 a double holds only multiples of 256, so the 3 would be lost and the id would name
    // another message. The id must stay an integer all the way, which as_int64 also checks.
    const int64_t id = (int64_t{1} << 60) + 3;
    service->AcceptJoinRequest(77, id,
                               {screen, [&](const Net::CSSCResponse& response) { verdict = response.success; }});
    const auto& sent = Last("cs_team_join_response").json.as_object();
    EXPECT_EQ(sent.at("accept"), true);
    EXPECT_EQ(sent.at("user_code"), 77);
    EXPECT_EQ(sent.at("room_message_id").as_int64(), id);
    Acknowledge("cs_team_join_response", true);
    EXPECT_EQ(verdict, true);
    // A null reply is allowed: the request still goes out and nobody is told. Accept and reject
    // share one event and differ in the accept field.
    service->RejectJoinRequest(77, id, nullptr);
    EXPECT_EQ(Last("cs_team_join_response").json.at("accept"), false);
}

}  // namespace
}  // namespace Tavimo::Runtime::Clan
