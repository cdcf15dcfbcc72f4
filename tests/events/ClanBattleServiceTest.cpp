/*
 * Drives the clan battle event's services, rewards, claim and popup without a server. A test calls
 * the service, counts outgoing messages with Sent, injects answers with Arrive and then checks
 * callbacks, the client record and the coins. The online service is a scene component over a
 * recorded session; the offline one is a plain object that keeps its ranking in a stored resource.
 * Later tests add the home manager, through which existence answers, claims and wins reach a
 * service. A callback has to be registered before the answer it waits for is injected.
 */
#include "events/clanbattle/ClanBattleService.h"

#include "app/Register.h"
#include "app/Settings.h"
#include "board/level/LevelNotices.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "events/clanbattle/ClanBattleHome.h"
#include "events/clanbattle/ClanBattlePopUp.h"
#include "events/clanbattle/ClanBattleRewards.h"
#include "framework/popups/PopUp.h"
#include "framework/resources/Resource.h"
#include "framework/services/Service.h"
#include "net/NetFixture.h"
#include "net/config/ConfigResponse.h"
#include "net/config/VConfigRepo.h"
#include "net/connection/SendMessageWorker.h"
#include "net/data/Database.h"
#include "net/data/UserDataManager.h"
#include "rewards/gifts/CoinGift.h"
#include "social/clans/IClanService.h"
#include "social/clans/TeamMessages.h"

#include <gmock/gmock.h>

namespace Tavimo::Runtime::Event::ClanBattle {
namespace {

using Status = ClanBattleData::ClanBattleEventStatus;
using Net::Arrive;
using ::testing::ElementsAre;

/// The live battle service over a recording session that is logged in.
class ClanBattleServiceTest : public Net::SessionTest<> {
protected:
    // The messages are registered before a test injects one, and the login is set before the
    // service gets its first frame, since a service without a login does not ask for the schedule.
    // The closing frame lets the new component start.
    void SetUp() override {
        SessionTest::SetUp();
        Engine::InstallTweens();
        RegisterMessages();
        Veltra::Mosswork::UserData::Data::UserDataManager::Instance().SetLoginSuccess(true);
        service = &Engine::Scene::Create("Battle").AddComponent<ClanBattleService>();
        Frame();
    }

    // The lists come in ascending order of score, so the tests can tell a sorted ranking from one
    // kept in the order of arrival. Clan 1 with 4 points must end up behind clan 2 with 9.
    static void RankingArrives(bool onGoing) {
        Arrive<ScClanBattleRanking>(R"({"clansRanking": [{"code": 1, "score": 4}, {"code": 2, "score": 9}],
            "membersRanking": [{"code": 70, "score": 1}, {"code": 71, "score": 3}],
            "myClan": {"code": 1, "score": 4}, "myData": {"code": 70, "score": 1}, "onGoing": )" +
                                    std::string(onGoing ? "true" : "false") + "}");
    }

    // Borrowed: the component belongs to the scene object created in SetUp.
    ClanBattleService* service = nullptr;
    // Stands for the screen that asks. It lives as long as the test, so callbacks tied to it are
    // delivered.
    Engine::Tracked screen;
};

TEST_F(ClanBattleServiceTest, RankingCallersShareOneRequestAndTheKindIsFreeAfterTheAnswer) {
    std::vector<int> heard;
    service->GetRankingData([&](const ClanBattleRankingData& ranking) { heard.push_back(ranking.GetClanRank(1)); });
    service->GetRankingData([&](const ClanBattleRankingData& ranking) { heard.push_back(ranking.GetMemberRank(70)); });
    // The second caller joins the request in flight: its callback is queued and no further message
    // goes out.
    EXPECT_EQ(Sent("cs_clan_battle_ranking"), 1);
    RankingArrives(true);
    // Sorted by score: clan 1 is second, member 70 second.
    EXPECT_THAT(heard, ElementsAre(1, 1));
    EXPECT_EQ(service->ClientData().myData->code, 70);
    // A null callback is allowed. The answer has released the request kind, so this call sends
    // again and the running total becomes 2.
    service->GetRankingData(nullptr);
    EXPECT_EQ(Sent("cs_clan_battle_ranking"), 2);
}

TEST_F(ClanBattleServiceTest, ARequestLostWithItsSessionOrUnansweredTooLongNoLongerHoldsItsKind) {
    int answers = 0;
    service->GetRankingData([&](const ClanBattleRankingData&) { ++answers; });
    // The connection drops with the request unanswered. If the service still held the kind as
    // busy, the next call would wait for an answer that cannot come.
    Disconnect();
    Connect();
    service->GetRankingData([&](const ClanBattleRankingData&) { ++answers; });
    // The count starts again with the new channel, so 1 here is the repeated request and not the
    // lost one.
    EXPECT_EQ(Sent("cs_clan_battle_ranking"), 1) << "the channel is new";
    service->GetRankingData([&](const ClanBattleRankingData&) { ++answers; });
    EXPECT_EQ(Sent("cs_clan_battle_ranking"), 1) << "in flight";
    // One second past the limit, so a request without an answer no longer blocks the next. Up to
    // then further callers just join it.
    Engine::Time::Advance(static_cast<float>(ClanBattleService::BusySeconds) + 1);
    service->GetRankingData([&](const ClanBattleRankingData&) { ++answers; });
    EXPECT_EQ(Sent("cs_clan_battle_ranking"), 2);
    RankingArrives(true);
    // Callbacks outlive both the lost session and the timeout. All four, the one from before the
    // disconnect included, are served by the single answer.
    EXPECT_EQ(answers, 4);
}

TEST_F(ClanBattleServiceTest, TheExistenceAnswerTellsOfAClaimOnlyForAFinishedUnclaimedRankedBattle) {
    struct Case {
        const char* json;
        bool exists;
        bool claimable;
    };
    // The first case is the claimable one: battle over, both ranks above 0, nothing claimed yet.
    // Each following case changes one of these facts, and that alone must silence the signal. A
    // rank of 0 means unranked.
    for (const Case& c : {
             Case{R"({"eventExist": false, "myClanRank": 3, "myPlayerRank": 5, "hasClaim": false})", false, true},
             Case{R"({"eventExist": false, "myClanRank": 3, "myPlayerRank": 5, "hasClaim": true})", false, false},
             Case{R"({"eventExist": false, "myClanRank": 0, "myPlayerRank": 5, "hasClaim": false})", false, false},
             Case{R"({"eventExist": false, "myClanRank": 3, "myPlayerRank": 0, "hasClaim": false})", false, false},
             Case{R"({"eventExist": true, "myClanRank": 3, "myPlayerRank": 5, "hasClaim": false})", true, false},
         }) {
        // Starts empty so that a callback that was not called differs from one that reported
        // false.
        std::optional<bool> exists;
        std::optional<ClanBattleClaimableRewardSignal> claimable;
        // Listener and subscription belong to one pass of the loop, so a signal from a later case
        // cannot write to the variables of an earlier one.
        Engine::Tracked listener;
        auto subscription = Engine::Signals::Subscribe<ClanBattleClaimableRewardSignal>(
            listener, [&](const ClanBattleClaimableRewardSignal& signal) { claimable = signal; });
        service->CheckEventExist([&] { exists = true; }, [&] { exists = false; }, &screen);
        Arrive<ScCheckClanBattleEventExist>(c.json);
        EXPECT_EQ(exists, c.exists) << c.json;
        ASSERT_EQ(claimable.has_value(), c.claimable) << c.json;
        if (claimable) {
            EXPECT_EQ(claimable->clanRank, 3);
            EXPECT_EQ(claimable->playerRank, 5);
        }
    }
    // A caller that has gone hears nothing.
    int heard = 0;
    {
        // Destroyed at the end of this block, before the answer arrives. The service must notice
        // that and drop both callbacks rather than call into a closed screen.
        Engine::Tracked closed;
        service->CheckEventExist([&] { ++heard; }, [&] { ++heard; }, &closed);
    }
    Arrive<ScCheckClanBattleEventExist>(R"({"eventExist": true})");
    EXPECT_EQ(heard, 0);
}

TEST_F(ClanBattleServiceTest, TheEndIsEstimatedAsTheComingMondayAtEightUntilTheServerSays) {
    using Platform::DateTime;
    struct Case {
        DateTime now;
        DateTime end;
    };
    // 2 March 2026 is a Monday. One minute before eight the end is still that day; at eight sharp
    // it is already a week later, so the estimate lies strictly after the given time.
    for (const Case& c : {Case{DateTime(2026, 3, 2, 7, 59), DateTime(2026, 3, 2, 8)},
                          Case{DateTime(2026, 3, 2, 8, 0), DateTime(2026, 3, 9, 8)},
                          Case{DateTime(2026, 3, 8, 23, 0), DateTime(2026, 3, 9, 8)},
                          Case{DateTime(2026, 3, 3, 1, 0), DateTime(2026, 3, 9, 8)},
                          Case{DateTime(2026, 3, 7, 9, 0), DateTime(2026, 3, 9, 8)}}) {
        EXPECT_EQ(ClanBattleService::EstimatedEnd(c.now), c.end) << c.now.ToIso();
    }

    // Every countdown that asks meanwhile shares one request and one wait; each callback hears both ends once.
    std::vector<std::string> heard;
    // The callback hears the estimate at once and the server's time later. With two callbacks the
    // order is a and b estimated, then a and b from the server, which is why entries 2 and 3 are
    // checked below.
    service->GetEndTime([&](DateTime end) { heard.push_back("a" + end.ToIso()); });
    // Polls without a callback, as a countdown would make them, must neither send again nor add
    // anything to the list of waiting callbacks.
    for (int poll = 0; poll < 5; ++poll) {
        service->GetEndTime(nullptr);
    }
    service->GetEndTime([&](DateTime end) { heard.push_back("b" + end.ToIso()); });
    EXPECT_EQ(Sent("cs_clan_battle_schedule"), 1);
    Arrive<ScClanBattleSchedule>(
        R"({"startTime": {"years": 2026, "months": 3, "days": 2, "hours": 8, "minutes": 0, "seconds": 0},
                                     "endTime": {"years": 2026, "months": 3, "days": 8, "hours": 8, "minutes": 0,
                                                 "seconds": 0}})");
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[2], "a2026-03-08T08:00:00Z");
    EXPECT_EQ(heard[3], "b2026-03-08T08:00:00Z");
    // The server's end is a Sunday, which the estimate cannot produce, so this value proves that
    // the answer replaced it. From now on the known time is returned without another request.
    EXPECT_EQ(service->GetEndTime(nullptr), DateTime(2026, 3, 8, 8));
    EXPECT_EQ(service->GetStartTime(), DateTime(2026, 3, 2, 8));
    EXPECT_EQ(Sent("cs_clan_battle_schedule"), 1);
}

TEST_F(ClanBattleServiceTest, WithoutALoginTheEndIsOnlyEstimated) {
    Veltra::Mosswork::UserData::Data::UserDataManager::Instance().SetLoginSuccess(false);
    // The call must still work and must not queue a message for a session that has no user.
    service->GetEndTime(nullptr);
    EXPECT_EQ(Sent("cs_clan_battle_schedule"), 0);
}

TEST_F(ClanBattleServiceTest, RankChangesAreToldAgainstTheRanksLastSeen) {
    std::vector<std::string> heard;
    // Asks first and answers second, so the callbacks are waiting when the ranks arrive. Each
    // round adds exactly one word to the list if the service calls one callback and not both.
    const auto ask = [&](const std::string& json) {
        service->CheckRankChanged([&] { heard.emplace_back("changed"); }, [&] { heard.emplace_back("still"); });
        Arrive<ScClanBattleRank>(json);
    };
    ask(R"({"clanRank": 4, "playerRank": 9})");
    ask(R"({"clanRank": 4, "playerRank": 9})");
    ask(R"({"clanRank": 4, "playerRank": 2})");
    // The first answer counts as a change because no ranks were seen before. The second repeats 4
    // and 9, and in the third the player's move from 9 to 2 is enough although the clan stays at
    // 4.
    EXPECT_THAT(heard, ElementsAre("changed", "still", "changed"));
    // The ranks last seen are kept in stored resources, not just in the service. The default of -1
    // would show that nothing had been written.
    EXPECT_EQ(Brackwell::Runtime::Resource<int>::Load(IClanBattleService::ClanRankKey, -1), 4);
    EXPECT_EQ(Brackwell::Runtime::Resource<int>::Load(IClanBattleService::PlayerRankKey, -1), 2);
    EXPECT_EQ(Sent("cs_clan_battle_rank"), 3);
}

TEST_F(ClanBattleServiceTest, EnteringReplacesAnEndedRecordAndClaimingEndsIt) {
    service->SetClientData({.eventStatus = Status::Ended});
    std::optional<Status> seen;
    // The status is read inside the callback, so the test fails if the record is updated after the
    // caller has been told.
    service->FindMatch([&](const ClanBattleRankingData&) { seen = service->ClientData().eventStatus; });
    RankingArrives(true);
    EXPECT_EQ(seen, Status::InProgress);
    EXPECT_EQ(service->ClientData().myClan->code, 1);
    service->ClaimRewardAndEndEvent();
    EXPECT_EQ(Sent("cs_clan_battle_claim_rewards"), 1);
    // The status changes as soon as the claim is sent; no answer from the server is injected here.
    EXPECT_EQ(service->ClientData().eventStatus, Status::Ended);
    // Resetting clears the clan as well as the status, so nothing of the finished battle is
    // carried into the next one.
    service->ResetEvent();
    EXPECT_EQ(service->ClientData().eventStatus, Status::Starting);
    EXPECT_FALSE(service->ClientData().myClan);
}

TEST(ClanBattleRanking, ACodeNotListedRanksLast) {
    // Clan 2 leads with 5 points and gets rank 0, as ranks are zero-based indices. An unknown clan
    // gets the last index, here 1.
    const ClanBattleRankingData ranking({{.code = 1, .score = 2}, {.code = 2, .score = 5}}, {}, nullptr, nullptr);
    EXPECT_EQ(ranking.GetClanRank(2), 0);
    EXPECT_EQ(ranking.GetClanRank(99), 1);
    // The member list is empty, so its last index is -1. A caller that uses a rank as an index has
    // to rule this out first.
    EXPECT_EQ(ranking.GetMemberRank(99), -1);
}

/// The offline service, on the offline clan service's two sample clans.
class DummyClanBattleServiceTest : public Net::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        Engine::InstallTweens();
    }
    // A plain member, not a scene component. What has to last between services lies in the stored
    // ranking.
    DummyClanBattleService service;
};

TEST_F(DummyClanBattleServiceTest, RanksTheClansThereAreAndCountsWinsOfItsClan) {
    std::optional<ClanBattleRankingData> ranking;
    service.FindMatch([&](const ClanBattleRankingData& answer) { ranking = answer; });
    // The offline answer comes after a delay, so the test has to run frames until the callback has
    // filled the ranking.
    ASSERT_TRUE(RunUntil([&] { return ranking.has_value(); }));
    EXPECT_EQ(ranking->rankingClansData.size(), 2u);
    EXPECT_TRUE(ranking->isOnGoing);
    ASSERT_TRUE(ranking->myClan);
    EXPECT_EQ(service.ClientData().eventStatus, Status::InProgress);
    service.UpdateScore();
    service.UpdateScore();
    // Read back from storage because UpdateScore changes the stored ranking; the copy taken in the
    // callback above still has the old scores.
    const auto stored = Brackwell::Runtime::Resource<ClanBattleRankingData>::LoadAndDeserialize(
        DummyClanBattleService::RankingKey, ClanBattleRankingData());
    // A rank is the position in the sorted list, so it can serve as the index. The clan is known
    // to be listed, otherwise this would pick the last one.
    const auto& mine = stored.rankingClansData[static_cast<size_t>(stored.GetClanRank(ranking->myClan->code))];
    EXPECT_EQ(mine.score, 2);
}

TEST_F(DummyClanBattleServiceTest, WhatNeedsTheServerStaysStillInsteadOfThrowing) {
    std::vector<std::string> heard;
    service.CheckRankChanged([&] { heard.emplace_back("changed"); }, [&] { heard.emplace_back("still"); });
    // The answer has to come within the call itself, as no frames are run. Without a server there
    // is no new rank to compare, so it reports no change.
    EXPECT_THAT(heard, ElementsAre("still"));
    EXPECT_NO_THROW(service.ClaimRewardAndEndEvent());
    EXPECT_EQ(service.ClientData().eventStatus, Status::Ended);
    service.UpdateScore();  // no ranking stored yet: nothing happens
}

TEST(ClanBattleRewards, ClanRewardsAreCoinsLargestFirstAndMemberRewardsSkipWhatNamesNoGift) {
    using Veltra::VeltraCore::Scripts::RemoteConfig::ConfigResponse;
    using Veltra::VeltraCore::Scripts::RemoteConfig::VConfigRepo;
    struct Case {
        const char* configs;
        std::vector<std::string> clan;
        std::vector<std::string> members;
    };
    // Clan rewards take the numbers as coins whatever gift is named: "2swap,100coin" becomes 100
    // and 2, sorted downwards. Member rewards keep their order and gift types, so "3wings", which
    // names no gift, drops out and leaves 1 and 4. A missing key gives the defaults.
    for (const Case& c : {
             Case{"{}", {"3,000", "2,000", "1,500", "1,000", "500"}, {"2", "2", "2"}},
             Case{R"({"clanBattleRankRewards": "500coin,3000coin,1000coin"})",
                  {"3,000", "1,000", "500"},
                  {"2", "2", "2"}},
             Case{R"({"clanBattleRankRewards": "2swap,100coin", "clanBattleMemberRewards": "1swap,3wings,4undo"})",
                  {"100", "2"},
                  {"1", "4"}},
         }) {
        // Saved anew in each pass, so a key that a case leaves out falls back to its default
        // instead of keeping the value from the case before.
        VConfigRepo::Save(ConfigResponse::Parse(std::string(R"({"configs": )") + c.configs + "}"));
        std::vector<std::string> clan;
        for (const auto& gift : ClanBattleFetchRewards::FetchClanRewards()) {
            // ASSERT ends the whole test on a wrong type, so the text below is known to come from
            // a coin gift. Coin texts carry a thousands separator, as in "3,000".
            ASSERT_NE(dynamic_cast<const CoinGift*>(gift.get()), nullptr);
            clan.push_back(gift->ToText());
        }
        std::vector<std::string> members;
        for (const auto& gift : ClanBattleFetchRewards::FetchParticipantRewards()) {
            members.push_back(gift->ToText());
        }
        EXPECT_EQ(clan, c.clan) << c.configs;
        EXPECT_EQ(members, c.members) << c.configs;
    }
}

TEST(ClanBattleRewards, Ordinals) {
    const std::vector<std::pair<int, std::string>> cases = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                                            {11, "11th"}, {21, "21th"}, {22, "22th"}, {0, "0th"}};
    for (const auto& [rank, text] : cases) {
        EXPECT_EQ(GetRankCount(rank), text);
    }
}

}  // namespace
}  // namespace Tavimo::Runtime::Event::ClanBattle

namespace Tavimo::Runtime::Event::ClanBattle {
namespace {

TEST_F(ClanBattleServiceTest, AFinishedBattlePaysOnceAndALostClaimIsSentAgainWithoutPaying) {
    // Assets and types have to be in place before the home object gets its components and its
    // first frame.
    Engine::Assets::Index(Engine::Assets::DefaultFolders());
    RegisterEverything(Settings{});
    Engine::Object& home = Engine::Scene::Create("Home");
    home.AddComponent<ClanBattleHomeManager>();
    home.AddComponent<ClanBattleCheckClaimReward>();
    Frame();
    // Taken after the first frame, so anything the start-up might credit is not mistaken for the
    // reward.
    const int coins = Database::Coin();
    // A finished battle with ranks counted from 1: clan rank 2 takes the second default reward,
    // 2,000 coins, while player rank 7 lies beyond the three member rewards. Only the claim flag
    // varies.
    const auto existence = [](bool hasClaim) {
        Arrive<ScCheckClanBattleEventExist>(std::string(R"({"eventExist": false, "myClanRank": 2, "myPlayerRank": 7,
                                                           "hasClaim": )") +
                                            (hasClaim ? "true" : "false") + "}");
    };
    existence(false);
    EXPECT_EQ(Database::Coin(), coins + 2000) << "2nd place, and no member reward for 7th";
    EXPECT_EQ(Sent("cs_clan_battle_claim_rewards"), 1);
    EXPECT_EQ(service->ClientData().eventStatus, Status::Ended);
    // The claim never reached the server, which offers it again at the next check, also after a restart.
    existence(false);
    EXPECT_EQ(Database::Coin(), coins + 2000);
    // The claim goes out again although nothing is paid, since the server would otherwise keep
    // offering it.
    EXPECT_EQ(Sent("cs_clan_battle_claim_rewards"), 2);
    // This mark is what separates paying from sending. It stays set while the server has not
    // confirmed the claim, and a repeated offer finds it and skips the coins.
    EXPECT_TRUE(ClanBattleClaim::Paid());
    // Once the server has it, the next battle may pay.
    existence(true);
    // The server's confirmation clears the mark. Were it kept, the reward of the next battle would
    // be withheld.
    EXPECT_FALSE(ClanBattleClaim::Paid());
}

}  // namespace
}  // namespace Tavimo::Runtime::Event::ClanBattle

namespace Tavimo::Runtime::Event::ClanBattle {
namespace {

TEST_F(ClanBattleServiceTest, TheClaimButtonPaysNothingOnceTheBattleHasEndedOnThisDevice) {
    Engine::Assets::Index(Engine::Assets::DefaultFolders());
    RegisterEverything(Settings{});
    Engine::Templates::Instantiate(std::string_view("reward-layer"));
    Engine::Object& home = Engine::Scene::Create("Home");
    home.AddComponent<ClanBattleHomeManager>();
    auto& claim = home.AddComponent<ClanBattleClaimButton>();
    Frame();
    const int coins = Database::Coin();
    // The claim depends on this status: a battle in progress on the device may pay, one already
    // ended may not.
    service->SetClientData({.eventStatus = Status::InProgress});
    // These ranks are zero-based, unlike those in the server's existence answer: 0 is first place
    // and pays 3,000 coins.
    claim.SetRewards(0, 0);
    ASSERT_TRUE(claim.HasReward());
    claim.Claim();
    EXPECT_EQ(Database::Coin(), coins + 3000);
    EXPECT_EQ(service->ClientData().eventStatus, Status::Ended);
    // A countdown's refresh that showed the button again: a second tap pays nothing.
    claim.SetRewards(0, 0);
    // The rewards have just been set again, so the button alone would allow a second payment. The
    // Ended status left by the first claim stops it, and no second message is sent either.
    claim.Claim();
    EXPECT_EQ(Database::Coin(), coins + 3000);
    EXPECT_EQ(Sent("cs_clan_battle_claim_rewards"), 1);
}

}  // namespace
}  // namespace Tavimo::Runtime::Event::ClanBattle

namespace Tavimo::Runtime::Event::ClanBattle {
namespace {

TEST_F(ClanBattleServiceTest, ClosingAnEndedBattleReopensItsEntryBoardOnceAndTheNextCloseCloses) {
    Engine::Assets::Index(Engine::Assets::DefaultFolders());
    RegisterEverything(Settings{});
    Engine::Scene::Create("Home").AddComponent<ClanBattleHomeManager>();
    service->SetClientData({.eventStatus = Status::Ended});
    ClanBattlePopUp::Open();
    // Fetched after opening, and the same popup is used for the rest of the test: closing hides it
    // and does not destroy it.
    auto* popup = Brackwell::Runtime::PopUp::GetDefault<ClanBattlePopUp>();
    ASSERT_NE(popup, nullptr);
    const auto shown = [popup] { return popup->GetObject().ActiveInHierarchy(); };
    const auto entryShown = [popup] {
        // Looked up on each call, and a missing board counts as hidden, so the check can be
        // repeated while the popup rebuilds its content.
        const Engine::Object* intro = popup->GetObject().Find("Body/Content/Intro");
        return intro && intro->ActiveInHierarchy();
    };
    // No blocker left means that no opening or closing is under way. The waits below combine this
    // with the visibility, because the popup can be visible in the middle of an animation.
    const auto settled = [] { return Brackwell::Runtime::PopUp::BlockCount() == 0; };
    ASSERT_TRUE(RunUntil(settled));
    ASSERT_TRUE(shown());
    EXPECT_TRUE(entryShown());

    popup->Close();
    // The first close leads back to a visible popup, so waiting for it to vanish would not work
    // here.
    ASSERT_TRUE(RunUntil([&] { return settled() && shown(); }));
    EXPECT_TRUE(entryShown()) << "reopened on the entry board";
    popup->Close();
    ASSERT_TRUE(RunUntil([&] { return settled() && !shown(); }));
    // Gives a late reopening half a second to show itself; without the wait the check could pass
    // too early.
    RunFor(std::chrono::milliseconds(500));
    EXPECT_FALSE(shown()) << "the second close stays closed";

    // Opened again from the icon, the battle reopens once more on its first close.
    ClanBattlePopUp::Open();
    ASSERT_TRUE(RunUntil([&] { return settled() && shown(); }));
    // Opening from the icon has to re-arm the single reopening. If the popup remembered that it
    // was used up, this close would end it at once and the wait below would fail.
    popup->Close();
    ASSERT_TRUE(RunUntil([&] { return settled() && shown(); }));
    popup->Close();
    ASSERT_TRUE(RunUntil([&] { return settled() && !shown(); }));

    // A battle that has not ended closes at once.
    service->SetClientData({.eventStatus = Status::Starting});
    ClanBattlePopUp::Open();
    ASSERT_TRUE(RunUntil([&] { return settled() && shown(); }));
    popup->Close();
    ASSERT_TRUE(RunUntil([&] { return settled() && !shown(); }));
    // The same extra wait as above, now to show that a battle which has not ended does not reopen
    // at all.
    RunFor(std::chrono::milliseconds(500));
    EXPECT_FALSE(shown());
}

TEST_F(DummyClanBattleServiceTest, AWinWithoutAHomeManagerCreditsNothingAndOneWithItCreditsItsService) {
    // The manager's own service is an offline one over the same stored ranking.
    std::optional<ClanBattleRankingData> ranking;
    service.FindMatch([&](const ClanBattleRankingData& answer) { ranking = answer; });
    // The ranking has to be stored before a win is announced, as a win without a stored ranking
    // changes nothing and the scores below could not be compared.
    ASSERT_TRUE(RunUntil([&] { return ranking.has_value(); }));
    ASSERT_TRUE(ranking->myClan);
    // Loads the ranking afresh on each call, so it sees what another service object has written
    // under the same key. The rank of the own clan serves as the index into the sorted list.
    const auto storedScore = [&] {
        const auto stored = Brackwell::Runtime::Resource<ClanBattleRankingData>::LoadAndDeserialize(
            DummyClanBattleService::RankingKey, ClanBattleRankingData());
        return stored.rankingClansData[static_cast<size_t>(stored.GetClanRank(ranking->myClan->code))].score;
    };

    // This component listens for won levels and passes them on to the manager's service. It stays
    // alive throughout the test, so what differs between the three wins is just whether a manager
    // exists.
    Engine::Scene::Create("Level").AddComponent<ClanBattleCheckWin>();
    Frame();
    // A manager left over from another test would credit the win and make the next checks
    // meaningless, so the test stops here if there is one.
    ASSERT_FALSE(ClanBattleHomeManager::Instance);
    EXPECT_NO_THROW(LevelNotices::Won());
    EXPECT_EQ(storedScore(), 0);

    Engine::Object& home = Engine::Scene::Create("Home");
    home.AddComponent<ClanBattleHomeManager>();
    Frame();
    // The score goes from 0 to 1 in the ranking that the test's own service stored: the manager's
    // service works on the same key, and the win before the manager existed is not made up for.
    LevelNotices::Won();
    EXPECT_EQ(storedScore(), 1);
    // Once the manager is gone, wins are no longer credited.
    Engine::Scene::Destroy(home);
    // A frame runs between the removal and the next win, so the win is announced when the manager
    // has gone and its instance is cleared.
    Frame();
    LevelNotices::Won();
    EXPECT_EQ(storedScore(), 1);
}

}  // namespace
}  // namespace Tavimo::Runtime::Event::ClanBattle
