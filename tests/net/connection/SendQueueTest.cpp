/*
 * Tests the queue that holds login-bound messages until a session is active and the player is
 * logged in. `ActiveSession` supplies a recording channel, `loggedIn` answers the worker's login
 * check, and each `Step` gives the worker one chance to send. What left, and in which order, is
 * read from the levels recorded on the channel.
 */
#include "engine/scene/Time.h"
#include "net/NetFixture.h"
#include "net/connection/SendMessageWorker.h"

#include <gmock/gmock.h>

namespace Net {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CsReport : public Message<CsReport, CSMessageWaitLoginSuccess, "cs_report"> {
public:
    int level = 0;
    explicit CsReport(int level = 0) : level(level) {}
    DESCRIBE_MESSAGE(CsReport, (level))
};

class SendQueue : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // The worker asks through this callback, so a test opens the gate just by setting
        // `loggedIn`.
        SendMessageWorker::SetLoginCheck([this] { return loggedIn; });
    }

    std::vector<int64_t> SentLevels() const {
        std::vector<int64_t> levels;
        for (const auto& sent : channel->sent) {
            levels.push_back(sent.json.at("level").as_int64());
        }
        return levels;
    }

    /// One fixed step a frame.
    static void Step() {
        // Posted work runs first, so its effects are visible to the step that follows.
        Platform::MainQueue::RunAll();
        Engine::Loop::Step(Engine::Time::FIXED_DELTA);
    }

    bool loggedIn = false;
    // Null until a test passes it to `ActiveSession`.
    RecordingChannel* channel = nullptr;
};

TEST_F(SendQueue, IsDroppedWhileNoSessionIsActive) {
    CsReport(1).Send();
    // Either outcome will do: no worker was ever created, or there is one and it kept nothing.
    EXPECT_TRUE(SendMessageWorker::IsNull() || SendMessageWorker::Instance().IsEmpty());
}

TEST_F(SendQueue, WaitsForTheLoginAndThenLeavesOnePerStepInOrder) {
    auto session = ActiveSession(channel);
    CsReport(1).Send();
    CsReport(2).Send();
    CsReport(3).Send();
    Step();
    EXPECT_THAT(channel->sent, IsEmpty());
    EXPECT_EQ(SendMessageWorker::Instance().Count(), 3u);

    loggedIn = true;
    Step();
    EXPECT_THAT(SentLevels(), ElementsAre(1));
    // One sent while others wait queues behind them.
    CsReport(4).Send();
    // Levels 2 and 3 still wait when 4 is added, so three steps are needed to empty the queue.
    Step();
    Step();
    Step();
    EXPECT_THAT(SentLevels(), ElementsAre(1, 2, 3, 4));
}

TEST_F(SendQueue, GoesOutAtOnceWhenLoggedInAndNothingWaits) {
    auto session = ActiveSession(channel);
    loggedIn = true;
    CsReport(7).Send();
    // No `Step` has run, so the message left inside `Send` itself.
    EXPECT_THAT(SentLevels(), ElementsAre(7));
}

TEST_F(SendQueue, SendNowPassesTheGate) {
    auto session = ActiveSession(channel);
    // `loggedIn` is still false here, and the message leaves all the same.
    CsReport(5).SendNow();
    EXPECT_THAT(SentLevels(), ElementsAre(5));
}

TEST_F(SendQueue, HoldsItsRequestsWhileTheSessionIsDown) {
    auto session = ActiveSession(channel);
    CsReport(1).Send();
    CsReport(2).Send();
    channel->OnDisconnected();
    // Login is granted while the link is down, which leaves the missing session as the sole reason
    // to hold the messages.
    loggedIn = true;
    Step();
    Step();
    EXPECT_THAT(channel->sent, IsEmpty());
    session->NewSession();
    Step();
    Step();
    EXPECT_THAT(SentLevels(), ElementsAre(1, 2));
}

TEST_F(SendQueue, SurvivesASceneLoad) {
    auto session = ActiveSession(channel);
    CsReport(1).Send();
    Engine::Scene::Load("Elsewhere");
    Engine::Scene::SetLoader([](const std::string&) {});
    Step();
    ASSERT_FALSE(SendMessageWorker::IsNull());
    // The player is not logged in, so the step after the load cannot send the message and it must
    // still be queued.
    EXPECT_EQ(SendMessageWorker::Instance().Count(), 1u);
}

}  // namespace
}  // namespace Net
