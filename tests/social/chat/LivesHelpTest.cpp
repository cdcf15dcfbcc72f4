/*
 * Covers both sides of the clan's lives help: the coins for helping others, and the button that
 * asks for lives. The button is driven through OnClick, its request lands on the recording
 * channel, and Acknowledge answers it through the future manager. What a test reads back is the
 * button's state, the toasts, the coins and the stored time of the last request. A time-out, a
 * refusal and a lost connection each have to end with the button no longer waiting.
 */
#include "social/chat/LivesHelp.h"

#include "engine/scene/Scene.h"
#include "net/NetFixture.h"
#include "net/connection/SendMessageWorker.h"
#include "net/data/Database.h"
#include "net/messages/SdkMessages.h"
#include "net/session/VFuture.h"
#include "rewards/RewardsFixture.h"
#include "rewards/freelives/FreeLives.h"
#include "session/helpers/Toast.h"
#include "social/clans/ClanDataManager.h"
#include "social/clans/TeamMessages.h"

#include <gmock/gmock.h>

namespace Tavimo::Runtime::Clan::Chat {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RecordingToast : public IToast {
public:
    void DisplayMessage(const std::string& message) override { shown.push_back(message); }
    std::vector<std::string> shown;
};

/// The chat's lives help with real coins, a clan and a recording session that is logged in.
class LivesHelpTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        // The service keeps a pointer to a fixture member, so TearDown sets it back to null before
        // the toast is destroyed.
        Brackwell::Runtime::Service<IToast>::Set(&toast);
        Net::SendMessageWorker::SetLoginCheck([] { return true; });
        Connect();
        auto team = std::make_shared<Veltra::Mosswork::Team::TeamData>();
        team->code = 8;
        ClanDataManager::SetClan(team);
    }

    void TearDown() override {
        Brackwell::Runtime::Service<IToast>::Set(nullptr);
        ClanDataManager::SetClan(nullptr);
        // Free lives are shared static data; a full list left behind would stop the requests of
        // later tests.
        HeartSystem::FreeLivesDataManager::UpdateData({});
        Net::NetMonobehavior::Shutdown();
        session.reset();
        RewardsFixture::TearDown();
    }

    void Connect() {
        auto owned = std::make_unique<Net::RecordingChannel>();
        channel = owned.get();
        session = std::make_shared<Net::VSession>(std::move(owned));
        session->AddListener(std::make_shared<Net::NetListener>());
        session->NewSession();
    }

    int Requests() const {
        int count = 0;
        for (const auto& sent : channel->sent) {
            count += sent.event == "cs_room_message_create";
        }
        return count;
    }

    void Acknowledge(bool success, std::string message = "") {
        // Goes from the newest event back, so after several requests the latest is the one
        // answered.
        for (auto at = channel->sent.rbegin(); at != channel->sent.rend(); ++at) {
            if (at->event == "cs_room_message_create") {
                // The response carries the request's own "_id", by which the manager finds the
                // future that waits for it.
                Net::VFutureManager::Instance().OnResponse(
                    Net::CSSCResponse(std::string(at->json.at("_id").as_string()), success, std::move(message), ""));
                return;
            }
        }
        FAIL() << "nothing was asked";
    }

    RequestLivesButton& Button(double lastRequestHoursAgo) {
        // The time is stored before the button is created, so the button starts out with it.
        Database::SetLastTimeRequestLives(
            TimeUtility::DateTimeData(Platform::Clock::UtcNow() - Platform::TimeSpan::FromHours(lastRequestHoursAgo)));
        return Engine::Scene::Create("Ask").AddComponent<RequestLivesButton>();
    }

    RecordingToast toast;
    Net::RecordingChannel* channel = nullptr;
    std::shared_ptr<Net::VSession> session;
};

TEST_F(LivesHelpTest, EachRewardIsGrantedOnceWithoutAnyChatOnScreen) {
    const int before = Database::Coin();
    std::vector<int64_t> granted;
    // Stands for the listener the subscription is tied to; no chat screen exists in this test.
    Engine::Tracked cell;
    ClanHelpRewards::Granted.Subscribe(cell, [&](int64_t id) { granted.push_back(id); });
    Veltra::Mosswork::Team::SCClanHelpReward reward;
    reward.room_message_id = 9007199254740993LL;
    reward.OnData();
    EXPECT_EQ(Database::Coin(), before + 5);
    reward.room_message_id = 12;
    reward.OnData();
    EXPECT_EQ(Database::Coin(), before + 10);
    EXPECT_THAT(granted, ElementsAre(9007199254740993LL, 12));
    EXPECT_THAT(resources, ElementsAre("Source Clan_Help coin 5", "Source Clan_Help coin 5"));
}

TEST_F(LivesHelpTest, TheCooldownFollowsTheLastAcceptedRequest) {
    struct Case {
        double hoursAgo;
        bool available;
    };
    // The cool-down is 4 hours: 3 h 59 min is one minute short, and exactly 4 h is already enough.
    // The 29 h case lies more than a day back.
    for (const Case& one : std::vector<Case>{{3 + 59.0 / 60, false}, {4, true}, {29, true}}) {
        SCOPED_TRACE(one.hoursAgo);
        EXPECT_EQ(Button(one.hoursAgo).Available(), one.available);
    }
    RequestLivesButton& waiting = Button(1);
    waiting.OnClick();
    EXPECT_THAT(toast.shown, ElementsAre("You have to wait to request lives again"));
    EXPECT_EQ(Requests(), 0);
}

TEST_F(LivesHelpTest, OneRequestAtATimeAndAnAcceptedOneStartsTheCooldown) {
    RequestLivesButton& button = Button(5);
    button.OnClick();
    button.OnClick();
    EXPECT_EQ(Requests(), 1) << "a second tap while the first waits asks nothing";
    EXPECT_TRUE(button.Requesting());
    Acknowledge(false, "Not now");
    EXPECT_FALSE(button.Requesting());
    EXPECT_TRUE(button.Available()) << "a refusal leaves the cool-down as it was";
    EXPECT_THAT(toast.shown, ElementsAre("Not now"));

    button.OnClick();
    Acknowledge(true);
    EXPECT_FALSE(button.Available());
    // The stored time moves from 5 hours ago to within the last second, which is what closes the
    // button again.
    EXPECT_LT((Platform::Clock::UtcNow() - Database::LastTimeRequestLives().ToDateTime()).TotalSeconds(), 1);
}

TEST_F(LivesHelpTest, ARequestThatCannotBeAnsweredFreesTheButton) {
    // Ten waiting lives count as full and stop the request before it is sent; nine leave room for
    // one more, so the next tap goes through.
    HeartSystem::FreeLivesDataManager::UpdateData(std::vector<HeartSystem::FreeLiveRowData>(10));
    RequestLivesButton& button = Button(5);
    button.OnClick();
    EXPECT_THAT(toast.shown, ElementsAre("Your Free Lives are full!"));
    HeartSystem::FreeLivesDataManager::UpdateData(std::vector<HeartSystem::FreeLiveRowData>(9));

    // No answer within the time-out.
    button.OnClick();
    EXPECT_EQ(Requests(), 1);
    // Runs one second past the limit, so the wait has ended and the next tap raises the count to
    // 2.
    Seconds(RequestLivesButton::ANSWER_SECONDS + 1);
    EXPECT_FALSE(button.Requesting());
    button.OnClick();
    EXPECT_EQ(Requests(), 2);

    // The connection goes while the request waits.
    Net::NetMonobehavior::SetActiveSession(false);
    EXPECT_FALSE(button.Requesting());

    // With no session nothing is sent and nothing waits.
    button.OnClick();
    EXPECT_EQ(Requests(), 2);
    EXPECT_FALSE(button.Requesting());
}

}  // namespace
}  // namespace Tavimo::Runtime::Clan::Chat
