/*
 * Checks the two weekly races, the racing tour and the voyage, from their time windows and stored
 * state to the popups and the home button. A test sets a stopped clock, calls the data
 * controllers, which keep their records in Database, and plays the server by passing JSON answers
 * to the listeners. Outgoing messages go to a recording channel, where they can be counted by
 * name. The two windows alternate through the week, changing over on Tuesday and Friday at 08:00,
 * so the chosen days decide which race is open.
 */
#include "../rewards/RewardsFixture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "events/racing/RaceComponents.h"
#include "events/racing/RaceDataController.h"
#include "events/racing/RaceScreens.h"
#include "framework/popups/PopUp.h"
#include "net/NetFixture.h"
#include "net/connection/SendMessageWorker.h"
#include "net/data/Database.h"
#include "net/data/UserDataManager.h"
#include "session/winlose/WinLoseManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Tavimo::Runtime::Race {
namespace {

using Platform::DateTime;
using Racing = RacingTour::RacingTourDataController;
using Voyage = VoyageTreasure::VoyageTreasureDataController;

// 2026-03-01 is a Sunday.
DateTime Day(int day, int hour, int minute = 0) {
    // With the 1st a Sunday, the changeovers are the Tuesdays 3, 10 and 17 and the Fridays 6 and
    // 13.
    return DateTime(2026, 3, day, hour, minute);
}

/// The race events over a recording session that is logged in, on a stopped clock.
class RaceTest : public RewardsFixture {
protected:
    // The raw channel pointer is taken before ownership moves into the session, so that tests can
    // still read what was sent. It is valid only as long as the session lives.
    void SetUp() override {
        RewardsFixture::SetUp();
        Net::SendMessageWorker::SetLoginCheck([] { return true; });
        auto owned = std::make_unique<Net::RecordingChannel>();
        channel = owned.get();
        session = std::make_shared<Net::VSession>(std::move(owned));
        session->AddListener(std::make_shared<Net::NetListener>());
        session->NewSession();
    }
    // Taken down in the reverse order of the set-up: the network side first, then the session, and
    // the base fixture last. The channel pointer must not be used after the session is reset.
    void TearDown() override {
        Net::NetMonobehavior::Shutdown();
        session.reset();
        RewardsFixture::TearDown();
    }

    // Counts exact name matches since the session began; the list is not cleared between steps, so
    // a test that sends twice sees the total.
    int Sent(std::string_view event) const {
        int count = 0;
        for (const auto& sent : channel->sent) {
            count += sent.event == event;
        }
        return count;
    }

    /// A participant as the server sends it.
    static std::string User(int code, int level, int recent) {
        return "{\"code\": " + std::to_string(code) + ", \"levelCleared\": " + std::to_string(level) +
               ", \"recentLevelCleared\": " + std::to_string(recent) + ", \"order\": 0, \"profile\": {}}";
    }
    // The player's own record travels apart from the other users, so the list holds only the
    // opponents.
    static std::string Race(const std::vector<std::string>& users, const std::string& me, bool onGoing, bool canClaim) {
        std::string list;
        for (const std::string& one : users) {
            list += (list.empty() ? "" : ", ") + one;
        }
        return "{\"users\": [" + list + "], \"myData\": " + me + ", \"onGoing\": " + (onGoing ? "true" : "false") +
               ", \"canClaim\": " + (canClaim ? "true" : "false") + "}";
    }
    /// The popup, shown over the layer that presents rewards.
    template <class T>
    static T& Open() {
        // The layer is found by name, so the new instance has to be given that name or a second
        // popup in the same test would create another one. The 30 frames let the popup finish
        // opening before it is inspected.
        if (!Engine::Scene::FindObject("RewardLayer")) {
            Engine::Templates::Instantiate(std::string_view("reward-layer")).SetName("RewardLayer");
        }
        T* popup = Brackwell::Runtime::PopUp::GetDefault<T>(true);
        Brackwell::Runtime::DoShow(*popup);
        Frames(30);
        return *popup;
    }
    // An object counts as shown only if its parents are active too. A path that leads nowhere also
    // gives false, so a negative check means something only while its path is right.
    static bool Shown(const Engine::Component& root, std::string_view path) {
        const Engine::Object* found = root.GetObject().Find(path);
        return found && found->ActiveInHierarchy();
    }

    std::shared_ptr<Net::VSession> session;
    Net::RecordingChannel* channel = nullptr;
};

TEST_F(RaceTest, TheWindowIsTheOneRunningOrTheNextOnEveryDayOfTheWeek) {
    struct Case {
        DateTime now;
        bool racingInTime;
        DateTime racingNextStart;
        DateTime racingEnd;
        bool voyageInTime;
        DateTime voyageNextStart;
        DateTime voyageEnd;
    };
    // The racing tour runs from Friday 08:00 to Tuesday 08:00 and the voyage fills the rest of the
    // week. The start belongs to a window and the end does not. While a window runs, its own start
    // is returned as the next start. At exactly Friday 08:00 the voyage is already closed but
    // still names the window just ended; a minute later it names the one of the 10th.
    const std::vector<Case> cases = {
        // Wednesday: the voyage runs, the racing tour waits for Friday.
        {Day(4, 12), false, Day(6, 8), Day(10, 8), true, Day(3, 8), Day(6, 8)},
        // Saturday: the racing tour runs; the voyage waits for Tuesday.
        {Day(7, 12), true, Day(6, 8), Day(10, 8), false, Day(10, 8), Day(13, 8)},
        // Sunday to Tuesday 08:00 the racing tour that began on Friday still runs.
        {Day(8, 12), true, Day(6, 8), Day(10, 8), false, Day(10, 8), Day(13, 8)},
        {Day(9, 23), true, Day(6, 8), Day(10, 8), false, Day(10, 8), Day(13, 8)},
        {Day(10, 7, 59), true, Day(6, 8), Day(10, 8), false, Day(10, 8), Day(13, 8)},
        {Day(10, 8), false, Day(13, 8), Day(17, 8), true, Day(10, 8), Day(13, 8)},
        // Friday: the voyage's end is the racing tour's start.
        {Day(6, 7, 59), false, Day(6, 8), Day(10, 8), true, Day(3, 8), Day(6, 8)},
        {Day(6, 8), true, Day(6, 8), Day(10, 8), false, Day(3, 8), Day(6, 8)},
        {Day(6, 8, 1), true, Day(6, 8), Day(10, 8), false, Day(10, 8), Day(13, 8)},
    };
    for (const Case& c : cases) {
        SetClock(c.now);
        EXPECT_EQ(Racing::IsEventInTime(), c.racingInTime) << c.now.ToIso();
        EXPECT_EQ(Racing::GetNextEventStartTime(), c.racingNextStart) << c.now.ToIso();
        EXPECT_EQ(Racing::GetCurrentEventEndTime(), c.racingEnd) << c.now.ToIso();
        EXPECT_EQ(Voyage::IsEventInTime(), c.voyageInTime) << c.now.ToIso();
        EXPECT_EQ(Voyage::GetNextEventStartTime(), c.voyageNextStart) << c.now.ToIso();
        EXPECT_EQ(Voyage::GetCurrentEventEndTime(), c.voyageEnd) << c.now.ToIso();
    }

    // Saturday noon lies inside the racing window, so only the server's flag can make this false.
    SetClock(Day(7, 12));
    RacingTourGameData closed;
    closed.serverOpen = false;
    Database::SetRacingTour(closed);
    EXPECT_FALSE(Racing::IsEventInTime()) << "the server has closed it";
}

TEST_F(RaceTest, AFinishedChallengeWaitsFourHoursOrBlocksUntilTheNextWindowInTheLastHour) {
    // Started Friday 10:00, it ends for the client at 13:00 and offers the next at 17:00.
    SetClock(Day(6, 10));
    // A challenge lasts three hours: 10:00 to 13:00. Finishing at 13:00 adds the four hours of
    // waiting, which gives 17:00.
    Racing::StartChallenge();
    EXPECT_EQ(Racing::GetCurrentChallengeEndTime(), Day(6, 13));
    SetClock(Day(6, 13));
    Racing::FinishChallenge();
    EXPECT_EQ(Racing::GetData().eventState, RacingTourState::WAIT);
    EXPECT_EQ(Racing::GetData().nextResetTime.ToDateTime(), Day(6, 17));

    // On the Tuesday after, an hour before 08:00, the window that is running closes.
    SetClock(Day(10, 7));
    // At 07:00 the window has one hour left, and four hours of waiting would end at 11:00, after
    // it has closed. The state therefore becomes BLOCK and the reset time is Friday the 13th at
    // 08:00.
    Racing::StartChallenge();
    Racing::FinishChallenge();
    EXPECT_EQ(Racing::GetData().eventState, RacingTourState::BLOCK);
    EXPECT_EQ(Racing::GetData().nextResetTime.ToDateTime(), Day(13, 8))
        << "the next window's start, not the past one's";

    // The clock is set back to the voyage's last half hour on Friday the 6th; its next window
    // opens on Tuesday the 10th.
    SetClock(Day(6, 7, 30));
    Voyage::StartChallenge();
    Voyage::FinishChallenge();
    EXPECT_EQ(Voyage::GetData().eventState, VoyageTreasureState::BLOCK);
    EXPECT_EQ(Voyage::GetData().nextResetTime.ToDateTime(), Day(10, 8));
    // A fetch before the reset time leaves the block in place; one made after it turns the block
    // into a new offer.
    Voyage::FetchData();
    EXPECT_EQ(Voyage::GetData().eventState, VoyageTreasureState::BLOCK);
    SetClock(Day(10, 8, 1));
    Voyage::FetchData();
    EXPECT_EQ(Voyage::GetData().eventState, VoyageTreasureState::START);
}

TEST_F(RaceTest, FetchingOffersANewRecordAtOnceAndLeavesARunningChallengeItsPrize) {
    int updates = 0;
    Engine::Object& listener = Engine::Scene::Create("Listener");
    // The subscription is tied to the listener object. The count is compared right after the first
    // fetch, before later calls can raise it.
    Racing::OnUpdateData.Subscribe(listener, [&updates] { ++updates; });

    SetClock(Day(7, 12));
    Racing::FetchData();
    EXPECT_EQ(Racing::GetData().eventState, RacingTourState::START);
    EXPECT_EQ(updates, 1);

    // The start leaves the reset time unset; the fetch at the challenge's end must not drop the race.
    Racing::StartChallenge();
    // The race began at 12:00 and is three hours long, so at 15:01 its time is over. It stays
    // INPROGRESS all the same, because the player may still have a prize to claim.
    SetClock(Day(7, 15, 1));
    Racing::FetchData();
    EXPECT_EQ(Racing::GetData().eventState, RacingTourState::INPROGRESS);
    Voyage::StartChallenge();
    Voyage::FetchData();
    EXPECT_EQ(Voyage::GetData().eventState, VoyageTreasureState::INPROGRESS);
    EXPECT_TRUE(Voyage::GetData().startTime.ToDateTime() == Day(7, 15, 1));

    // A new voyage record seen on Saturday waits for Tuesday 08:00.
    Database::SetVoyageTreasure({});
    Voyage::FetchData();
    EXPECT_EQ(Voyage::GetData().eventState, VoyageTreasureState::WAIT);
    EXPECT_EQ(Voyage::GetData().nextResetTime.ToDateTime(), Day(10, 8));
    SetClock(Day(10, 8));
    Voyage::FetchData();
    EXPECT_EQ(Voyage::GetData().eventState, VoyageTreasureState::WAIT) << "at the reset time exactly it still waits";
    SetClock(Day(10, 8, 1));
    Voyage::FetchData();
    EXPECT_EQ(Voyage::GetData().eventState, VoyageTreasureState::START);

    // The reset time is long past, so the wait cannot hide the unknown state. The fetch has to
    // throw on it and not treat it as a new offer.
    RacingTourGameData broken;
    broken.eventState = static_cast<RacingTourState>(7);
    broken.nextResetTime = TimeUtility::DateTimeData(Day(1, 0));
    Database::SetRacingTour(broken);
    EXPECT_THROW(Racing::FetchData(), std::out_of_range);
}

TEST_F(RaceTest, EveryWinIsReportedAndCountedUpToTheRoutesLength) {
    Engine::Scene::Create("Counters").AddComponent<RacingTour::RacingTourCounter>();
    Engine::Scene::Create("Counters").AddComponent<VoyageTreasure::VoyageTreasureCounter>();
    // One frame lets the counters start listening before the first win.
    Frames(1);
    Racing::StartChallenge();
    Voyage::StartChallenge();
    // Sixteen wins are one more than the voyage's route of 15 and well over the racing tour's 5.
    // The local count stops at the route's length while each win is still reported to the server.
    for (int i = 0; i < 16; ++i) {
        WinLoseManager::OnWin();
    }
    Frames(1);
    EXPECT_EQ(Sent("cs_racing_tour_update_score"), 16);
    EXPECT_EQ(Sent("cs_update_voyage_treasure_score"), 16);
    EXPECT_EQ(Racing::GetData().levelCleared, 5);
    EXPECT_EQ(Voyage::GetData().levelCleared, 15);
}

TEST_F(RaceTest, TheCheckAnswersTimeBecomesTheResetTimeAndCompletesEveryCheckInFlight) {
    SetClock(Day(7, 12));
    Veltra::Mosswork::UserData::Data::UserDataManager::Instance().SetLoginSuccess(true);
    auto& check = Engine::Scene::Create("Check").AddComponent<RacingTour::RacingTourCheckEventExist>();
    Engine::Object& caller = Engine::Scene::Create("Button");
    std::vector<std::string> heard;
    // Two checks are started before any answer arrives. Each sends its own message, and neither
    // callback may run yet.
    for (int i = 0; i < 2; ++i) {
        check.CheckEventExist([&heard](TimeUtility::DateTimeData end) { heard.push_back(end.ToDateTime().ToIso()); },
                              [&heard] { heard.push_back("none"); }, caller.GetTransform());
    }
    Frames(2);
    EXPECT_EQ(Sent("cs_racing_tour_check_event"), 2);
    EXPECT_TRUE(heard.empty());

    // The stored reset time of 16:00 is there to be replaced: the answer carries 13:00.
    RacingTourGameData waiting;
    waiting.nextResetTime = TimeUtility::DateTimeData(Day(7, 16));
    Database::SetRacingTour(waiting);
    Net::Arrive<RacingTour::SCRacingTourCheckEvent>(R"({"eventExist": true,
        "nextTime": {"years": 2026, "months": 3, "days": 7, "hours": 13, "minutes": 0, "seconds": 0},
        "endTime": {"years": 2026, "months": 3, "days": 10, "hours": 8, "minutes": 0, "seconds": 0}})");
    Frames(2);
    // The single answer completes both checks, and each hears the event's end time, not the next
    // time. No "none" in the list shows that the other callback did not run.
    EXPECT_EQ(heard, (std::vector<std::string>{"2026-03-10T08:00:00Z", "2026-03-10T08:00:00Z"}));
    EXPECT_EQ(Racing::GetData().nextResetTime.ToDateTime(), Day(7, 13));

    Net::Arrive<RacingTour::SCRacingTourCheckEvent>(R"({"eventExist": false})");
    EXPECT_EQ(Racing::GetData().nextResetTime.ToDateTime(), Day(7, 13)) << "an answer without a time keeps it";
    // One minute past the new reset time is enough for an offer; with the old 16:00 the record
    // would still be waiting.
    SetClock(Day(7, 13, 1));
    Racing::FetchData();
    EXPECT_EQ(Racing::GetData().eventState, RacingTourState::START);
}

TEST_F(RaceTest, TheRankingSortsByLevelsThenOrderThenTheLastChallengeAndKeepsTies) {
    const auto user = [](int code, int level, int recent) {
        RaceUserData one;
        one.code = code;
        one.levelCleared = level;
        one.recentLevelCleared = recent;
        return one;
    };
    // Participant 4 has won nothing in this race but 4 levels in its last one. That older number
    // only separates equals, so it stays behind those with 2. Participants 3 and 5 are equal in
    // everything and keep the order they came in.
    const RaceUsers others = {user(1, 3, 0), user(2, 5, 0), user(3, 2, 0), user(4, 0, 4), user(5, 2, 0)};
    const RaceUsers ranking = RaceMainPopup<RacingTourEvent>::Ranking(others, user(9, 5, 0));
    std::vector<int> codes;
    for (const RaceUserData& one : ranking) {
        codes.push_back(one.code);
    }
    EXPECT_EQ(codes, (std::vector<int>{9, 2, 1, 3, 5, 4}));
    // The ranking itself gives the player order 1, which is why 9 comes before 2 although both
    // have 5 levels.
    EXPECT_EQ(ranking.front().order, 1);
    const RaceUsers tied = RaceMainPopup<VoyageTreasureEvent>::Ranking({user(1, 0, 0), user(2, 0, 0)}, user(9, 0, 0));
    EXPECT_EQ(tied[0].code, 9) << "the player's order lifts it over equals";
    EXPECT_EQ(tied[1].code, 1);
    EXPECT_EQ(tied[2].code, 2);
}

TEST_F(RaceTest, TheRaceShowsEveryRowAndTheWinnerClaimsTheFirstPlacesPrizeOnce) {
    SetClock(Day(6, 10));
    Racing::StartChallenge();
    auto& race = Open<RacingTour::RacingTourMainPopup>();
    EXPECT_EQ(Sent("cs_racing_tour_list_users"), 1);
    // The balance is read before the claim so that the prize can be checked as a difference.
    const int coins = Coins().CurrentCoin();

    // Four others at 3, 5, 2 and 0 (the last with 4 from its last race) and the player at 5.
    const std::string answer =
        Race({User(1, 3, 0), User(2, 5, 0), User(3, 2, 0), User(4, 0, 4)}, User(9, 5, 0), true, true);
    Net::Arrive<RacingTour::SCRacingTourListUsers>(answer);
    Seconds(1);
    // Ranks count from 0, so 0 is the first place.
    EXPECT_EQ(race.MyRank(), 0) << "the player's order puts it before the other at 5";
    EXPECT_TRUE(Shown(race, "Body/Content/Track/Me/Car/Trophy"));
    // Lane 2 belongs to the other participant with 5 levels, who must not get a trophy as well.
    EXPECT_FALSE(Shown(race, "Body/Content/Track/Lane2/Car/Trophy"));
    // The race is still going on according to the answer, so the finish line stays hidden even
    // though the player can already claim.
    EXPECT_FALSE(Shown(race, "Body/Content/Track/FinishLine"));
    auto* last = race.GetObject().Find("Body/Content/Track/Lane4")->GetComponent<RacingTour::RacingTourUserElement>();
    EXPECT_EQ(last->CurrentLevel(), 4) << "a participant without a win this race shows its last race's";
    EXPECT_EQ(
        race.GetObject().Find("Body/Content/Track/Lane4/Car/Level/Text")->GetComponent<Engine::UI::Label>()->GetText(),
        "4");
    // The position is kept after the first answer so that it can be compared with the one after
    // the repeat. A repeated answer must not move a car again.
    const Engine::Vector3 fourFifths =
        race.GetObject().Find("Body/Content/Track/Lane4/Car")->GetTransform().LocalPosition();
    EXPECT_TRUE(Shown(race, "Body/Content/Track/Me/Claim"));
    EXPECT_TRUE(Shown(race, "Body/Content/Track/Me/Fireworks"));
    EXPECT_FALSE(Shown(race, "Body/Content/Track/Lane1/Claim"));

    // The same answer again: the cars stay where they are.
    Net::Arrive<RacingTour::SCRacingTourListUsers>(answer);
    Frames(1);
    EXPECT_EQ(race.GetObject().Find("Body/Content/Track/Lane4/Car")->GetTransform().LocalPosition(), fourFifths);

    race.GetObject().Find("Body/Content/Track/Me/Claim")->GetComponent<Engine::UI::Button>()->Click();
    Seconds(1);
    EXPECT_EQ(Sent("cs_racing_tour_claim_reward"), 1);
    // First place pays 1000 coins. After the claim the challenge is finished, so the state turns
    // to WAIT and the button gives way to Continue, which leaves nothing to claim twice.
    EXPECT_EQ(Coins().CurrentCoin(), coins + 1000);
    EXPECT_TRUE(std::any_of(resources.begin(), resources.end(),
                            [](const std::string& one) { return one.find("RacingTour") != std::string::npos; }));
    EXPECT_EQ(Racing::GetData().eventState, RacingTourState::WAIT);
    EXPECT_FALSE(Shown(race, "Body/Content/Track/Me/Claim"));
    EXPECT_TRUE(Shown(race, "Body/Content/Continue"));
}

TEST_F(RaceTest, ARaceOverWithoutAPrizeEndsTheChallengeAndOneWithTooFewOthersIsNotShown) {
    SetClock(Day(6, 10));
    Racing::StartChallenge();
    auto& race = Open<RacingTour::RacingTourMainPopup>();
    // With 5, 1, 0 and 0 against the player's 2, the player comes second. The same standings are
    // used for the voyage below, where second place does pay.
    const std::vector<std::string> others = {User(1, 5, 0), User(2, 1, 0), User(3, 0, 0), User(4, 0, 0)};
    // Neither going on nor claimable: the popup finishes the challenge itself. It is 10:00, so the
    // next one is offered at 14:00, and no claim is sent.
    Net::Arrive<RacingTour::SCRacingTourListUsers>(Race(others, User(9, 2, 0), false, false));
    Frames(2);
    EXPECT_TRUE(Shown(race, "Body/Content/Track/FinishLine"));
    EXPECT_EQ(Racing::GetData().eventState, RacingTourState::WAIT);
    EXPECT_EQ(Racing::GetData().nextResetTime.ToDateTime(), Day(6, 14));
    EXPECT_EQ(Sent("cs_racing_tour_claim_reward"), 0);

    Racing::StartChallenge();
    // A single opponent is too few for a race. The new start had cleared the reset time of 14:00,
    // so nothing holds the player back and the offer returns at once.
    Net::Arrive<RacingTour::SCRacingTourListUsers>(Race({User(1, 5, 0)}, User(9, 2, 0), true, false));
    Frames(2);
    EXPECT_EQ(Racing::GetData().eventState, RacingTourState::START) << "back to waiting, and a wait never set is over";

    // The voyage rewards its second place too.
    const int coins = Coins().CurrentCoin();
    // The clock moves to Wednesday, when the voyage's window is open.
    SetClock(Day(4, 10));
    Voyage::StartChallenge();
    auto& voyage = Open<VoyageTreasure::VoyageTreasureMainPopup>();
    Net::Arrive<VoyageTreasure::SCListVoyageTreasureUsers>(Race(others, User(9, 2, 0), false, true));
    Seconds(1);
    // Rank 1 is the second place, which shows the second medal and pays 250 coins.
    EXPECT_EQ(voyage.MyRank(), 1);
    EXPECT_TRUE(Shown(voyage, "Body/Content/Route/Me/Face/Medal2"));
    EXPECT_FALSE(Shown(voyage, "Body/Content/Route/Me/Face/Medal1"));
    voyage.GetObject().Find("Body/Content/Route/Me/Claim")->GetComponent<Engine::UI::Button>()->Click();
    Seconds(1);
    EXPECT_EQ(Sent("cs_claim_voyage_treasure_reward"), 1);
    EXPECT_EQ(Coins().CurrentCoin(), coins + 250);
}

TEST_F(RaceTest, TheHomeButtonShowsEachStateAndLooksAtABlockBeforeItHides) {
    Database::SetLevel(15);
    Engine::Object& holder = Engine::Templates::Instantiate(std::string_view("racing-tour-button"));
    auto& button = *holder.GetComponent<RacingTour::RacingTourOpenButton>();
    // Reads the label again on each call, so it gives the text after the latest change.
    const auto caption = [&holder] { return holder.Find("Caption")->GetComponent<Engine::UI::Label>()->GetText(); };
    SetClock(Day(7, 12));
    button.SetUpVisual();
    EXPECT_EQ(caption(), "START") << "a new record is a start offer at once";
    EXPECT_TRUE(holder.Find("Go")->ActiveSelf());

    Racing::StartChallenge();
    // SetUpVisual is not called here, so the button has to notice the start of the challenge by
    // itself.
    EXPECT_FALSE(holder.Find("Caption")->ActiveSelf()) << "the race's countdown";
    // Exactly three hours after the start the challenge counts as finished, although no one has
    // called FinishChallenge.
    SetClock(Day(7, 15));
    button.SetUpVisual();
    EXPECT_EQ(caption(), "FINISHED");
    EXPECT_TRUE(holder.ActiveSelf());

    // Blocked until the next window, whose start has come: the button offers the start instead of hiding for good.
    RacingTourGameData blocked;
    blocked.eventState = RacingTourState::BLOCK;
    // 11:00 has passed, since the clock stands at 15:00. The button must bring the record up to
    // date before it decides whether to hide.
    blocked.nextResetTime = TimeUtility::DateTimeData(Day(7, 11));
    Database::SetRacingTour(blocked);
    button.SetUpVisual();
    EXPECT_TRUE(holder.ActiveSelf());
    EXPECT_EQ(caption(), "START");
    // The reset time is now six days ahead, so the block holds and the whole button disappears.
    blocked.nextResetTime = TimeUtility::DateTimeData(Day(13, 8));
    Database::SetRacingTour(blocked);
    button.SetUpVisual();
    EXPECT_FALSE(holder.ActiveSelf());
}

}  // namespace
}  // namespace Tavimo::Runtime::Race
