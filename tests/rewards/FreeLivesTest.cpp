/*
 * Checks taking lives sent by clan mates, from a tap on a row to the server's answer. Take moves a
 * row's state from None to Requesting and sends one message; success makes it Requested, adds a
 * life and removes the row from the shared list, while a refusal or time-out returns it to None. A
 * recording channel keeps what was sent, and the tests play the server by answering the newest
 * request. The list, the toast service and the network state are reached through static calls, so
 * the fixture sets them up and clears them around each test.
 */
#include "rewards/freelives/FreeLives.h"

#include "RewardsFixture.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "net/NetFixture.h"
#include "net/connection/SendMessageWorker.h"
#include "net/messages/SdkMessages.h"
#include "net/session/VFuture.h"
#include "session/helpers/Toast.h"

#include <gmock/gmock.h>

namespace HeartSystem {
namespace {

using ::testing::ElementsAre;

// Stands in for the on-screen toast and keeps the messages in order, so a test can check both
// their text and their number.
class RecordingToast : public Tavimo::Runtime::IToast {
public:
    void DisplayMessage(const std::string& message) override { shown.push_back(message); }
    std::vector<std::string> shown;
};

/// Real lives and a recording session that is logged in; the rows of the lives clan mates sent.
class FreeLivesTest : public Tavimo::Runtime::RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        Brackwell::Runtime::Service<Tavimo::Runtime::IToast>::Set(&toast);
        Net::SendMessageWorker::SetLoginCheck([] { return true; });
        auto owned = std::make_unique<Net::RecordingChannel>();
        // The session takes ownership of the channel on the next line, so the plain pointer is
        // kept first. It is valid only until the session is reset.
        channel = owned.get();
        session = std::make_shared<Net::VSession>(std::move(owned));
        session->AddListener(std::make_shared<Net::NetListener>());
        session->NewSession();
        // Makes room for new lives. With full lives Take stops before it sends anything, and the
        // request tests would have nothing to answer.
        Hearts().LossHeart(2);
        FreeLivesDataManager::UpdateData({Row(7, "Ярослава"), Row(9, "Kestrel")});
    }

    void TearDown() override {
        // The service holds the address of a member of this fixture, so it has to be cleared
        // before the fixture is destroyed.
        Brackwell::Runtime::Service<Tavimo::Runtime::IToast>::Set(nullptr);
        FreeLivesDataManager::UpdateData({});
        Net::NetMonobehavior::Shutdown();
        session.reset();
        RewardsFixture::TearDown();
    }

    static FreeLiveRowData Row(int code, std::string name) {
        return {.player_code = code, .player_name = std::move(name), .name_style = 0};
    }

    // Counts only the requests for a life, because the session may send other messages over the
    // same channel. The comparison adds 1 or 0.
    int Takes() const {
        int count = 0;
        for (const auto& sent : channel->sent) {
            count += sent.event == "cs_free_live";
        }
        return count;
    }

    // Searches from the newest message back, so after several taps the latest request is answered.
    // The reply carries that request's own "_id", which is how the waiting future is found, and
    // goes straight to the future manager without passing through the channel.
    void Answer(bool success) {
        for (auto at = channel->sent.rbegin(); at != channel->sent.rend(); ++at) {
            if (at->event == "cs_free_live") {
                const std::string id(at->json.at("_id").as_string());
                Net::VFutureManager::Instance().OnResponse(Net::CSSCResponse(id, success, "", ""));
                return;
            }
        }
        FAIL() << "nothing was asked";
    }

    Engine::UI::CanvasGroup& Group() {
        return Engine::Scene::Create<Engine::UI::RectTransform>("Row").AddComponent<Engine::UI::CanvasGroup>();
    }

    RecordingToast toast;
    Net::RecordingChannel* channel = nullptr;
    std::shared_ptr<Net::VSession> session;
};

// The state in the shared item is what stops repeated taps: Requesting blocks the second one, and
// Requested blocks any after the life was granted. The group is only locked while the answer is
// pending.
TEST_F(FreeLivesTest, ARowTakesItsLifeOnceAndLeavesTheList) {
    auto item = std::make_shared<FreeLivesItemData>(FreeLivesDataManager::Data()[0]);
    Engine::UI::CanvasGroup& group = Group();
    std::vector<size_t> heard;
    Engine::Tracked listener;
    // Subscribed after SetUp filled the list, so the one size heard, 1, comes from removing the
    // taken row.
    Engine::Signals::Subscribe<FreeLivesDataSignal>(
        listener, [&](const FreeLivesDataSignal& signal) { heard.push_back(signal.Data.size()); });
    const int before = Hearts().HeartCount();
    FreeLivesItemView::Take(item, &group);
    FreeLivesItemView::Take(item, &group);
    EXPECT_EQ(Takes(), 1) << "a second tap while the first waits asks nothing";
    EXPECT_FALSE(group.Interactable());
    EXPECT_EQ(channel->sent.back().json.at("player_code").as_int64(), 7);

    Answer(true);
    EXPECT_EQ(item->CurrentState, FreeLivesItemData::State::Requested);
    EXPECT_TRUE(group.Interactable());
    EXPECT_EQ(Hearts().HeartCount(), before + 1);
    ASSERT_EQ(FreeLivesDataManager::Data().size(), 1u);
    EXPECT_EQ(FreeLivesDataManager::Data()[0].player_name, "Kestrel");
    EXPECT_THAT(heard, ElementsAre(1));
    FreeLivesItemView::Take(item, &group);
    EXPECT_EQ(Takes(), 1) << "a taken row stays taken";
}

// A failed attempt must leave no trace: the row stays in the list, the group takes taps again and
// the next Take sends a new request.
TEST_F(FreeLivesTest, ARefusalOrNoAnswerFreesTheRowAgain) {
    auto item = std::make_shared<FreeLivesItemData>(FreeLivesDataManager::Data()[1]);
    Engine::UI::CanvasGroup& group = Group();
    FreeLivesItemView::Take(item, &group);
    Answer(false);
    EXPECT_EQ(item->CurrentState, FreeLivesItemData::State::None);
    EXPECT_TRUE(group.Interactable());
    EXPECT_EQ(FreeLivesDataManager::Data().size(), 2u);

    // No answer at all: once the reply's time-out has passed, the row takes taps again.
    FreeLivesItemView::Take(item, &group);
    EXPECT_EQ(Takes(), 2);
    // Checks one second before the limit and, after two more, one second past it, which leaves
    // room for frame steps on both sides.
    Seconds(FreeLivesItemView::ANSWER_SECONDS - 1);
    EXPECT_EQ(item->CurrentState, FreeLivesItemData::State::Requesting);
    Seconds(2);
    EXPECT_EQ(item->CurrentState, FreeLivesItemData::State::None);
    EXPECT_TRUE(group.Interactable());
    FreeLivesItemView::Take(item, &group);
    EXPECT_EQ(Takes(), 3);
}

// The check for full lives comes before the state change and the request, so the row can still be
// taken later. The null group shows that Take also works without one on this path.
TEST_F(FreeLivesTest, FullLivesTakeNothing) {
    Hearts().RecoveryMaxHeart();
    auto item = std::make_shared<FreeLivesItemData>(FreeLivesDataManager::Data()[0]);
    FreeLivesItemView::Take(item, nullptr);
    EXPECT_EQ(Takes(), 0);
    EXPECT_THAT(toast.shown, ElementsAre("Your lives are full"));
    EXPECT_EQ(item->CurrentState, FreeLivesItemData::State::None);
}

// The count of 2 appears with no update after the bar was made, so the display reads the current
// list when it starts and follows later changes from there.
TEST_F(FreeLivesTest, TheBadgeShowsTheCountAndHidesAtNone) {
    Engine::Object& bar = Engine::Templates::Instantiate(Engine::Json::Parse(R"({"name": "Bar", "rect": {},
        "components": [{"$type": "FreeLivesCountDisplay", "badge": "Badge", "countText": "Badge/Count"}],
        "children": [{"name": "Badge", "rect": {}, "children": [{"name": "Count", "rect": {},
                      "components": [{"$type": "Label"}]}]}]})"));
    Engine::Object& badge = *bar.Find("Badge");
    EXPECT_TRUE(badge.ActiveSelf());
    EXPECT_EQ(badge.Find("Count")->GetComponent<Engine::UI::Label>()->GetText(), "2");
    FreeLivesDataManager::UpdateData({Row(1, "a"), Row(2, "b"), Row(3, "c")});
    EXPECT_EQ(badge.Find("Count")->GetComponent<Engine::UI::Label>()->GetText(), "3");
    FreeLivesDataManager::UpdateData({});
    EXPECT_FALSE(badge.ActiveSelf());
    FreeLivesDataManager::Remove(Row(1, "a"));
    EXPECT_FALSE(badge.ActiveSelf()) << "removing what is not there tells no one";
}

}  // namespace
}  // namespace HeartSystem
