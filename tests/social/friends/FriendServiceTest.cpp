/*
 * Checks what the friend service puts on the wire and when it calls back. The fixture marks the
 * player as logged in and opens a session over a recording channel; tests call the service, run
 * some frames so messages reach that channel, then read them back as JSON. A request or a removal
 * reports as soon as it is handed to the session, while an answer to someone's request waits for
 * an acknowledgement that the test feeds in by message id. Pushed messages take the opposite path,
 * from the registry's decoder to the subscribed listeners.
 */
#include "social/friends/FriendService.h"

#include "framework/services/Service.h"
#include "net/NetFixture.h"
#include "net/connection/NetMonobehavior.h"
#include "net/connection/SendMessageWorker.h"
#include "net/data/UserDataManager.h"
#include "net/messages/MessageRegistry.h"
#include "net/messages/SdkMessages.h"
#include "net/session/VFuture.h"
#include "social/friends/FriendMessages.h"
#include "social/friends/Friends.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Tavimo::Runtime::Social {
namespace {

using Brackwell::Runtime::Service;
using testing::ElementsAre;
using UserDataManager = Veltra::Mosswork::UserData::Data::UserDataManager;

class FriendServiceTest : public Net::NetTest {
protected:
    // The base set-up has to run first, as the session is opened on top of it. `channel` stays
    // null until `ActiveSession` fills it in, so no test can read sent messages before that.
    void SetUp() override {
        NetTest::SetUp();
        Friends::RegisterFriends();
        Net::SendMessageWorker::SetLoginCheck([] { return true; });
        session = ActiveSession(channel);
        UserDataManager::Instance().SetLoginSuccess(true);
        Frames(2);
    }
    // The login flag lives in a singleton and would carry over into the next test if it were not
    // cleared here.
    void TearDown() override {
        UserDataManager::Instance().SetLoginSuccess(false);
        NetTest::TearDown();
    }

    /// The sent messages of `event`, as JSON.
    std::vector<boost::json::value> Sent(std::string_view event) const {
        // Matches are copied in sending order. An event that was not sent gives an empty vector,
        // so check the size, or use `at`, before reading an entry.
        std::vector<boost::json::value> found;
        for (const auto& sent : channel->sent) {
            if (sent.event == event) {
                found.push_back(sent.json);
            }
        }
        return found;
    }

    // A fatal assertion only leaves the function it stands in: after a failed decode the test body
    // goes on, but `OnData` is not called on null.
    static void Deliver(const char* event, const std::string& json) {
        auto message = Net::MessageRegistry::Decode(event, json);
        ASSERT_NE(message, nullptr) << event;
        message->OnData();
    }

    Net::RecordingChannel* channel = nullptr;
    std::shared_ptr<Net::VSession> session;
};

TEST_F(FriendServiceTest, ARequestOrARemovalReportsOnceHandedOverAndNeverWithoutASession) {
    IFriendService& friends = Service<IFriendService>::Impl();
    std::vector<std::string> done;
    friends.RequestAddFriend(10001, [&] { done.push_back("asked"); });
    // Reported before any answer of the server.
    EXPECT_THAT(done, ElementsAre("asked"));
    friends.RemoveFriend(10002, [&] { done.push_back("removed"); });
    // A null callback is allowed and the message still goes out, which is why two requests are
    // counted below, 10001 and 10003, but only one "asked".
    friends.RequestAddFriend(10003, nullptr);
    Frames(3);
    ASSERT_EQ(Sent("cs_send_request").size(), 2u);
    EXPECT_EQ(Sent("cs_send_request")[0].at("code").as_int64(), 10001);
    EXPECT_EQ(Sent("cs_remove_friend").at(0).at("code").as_int64(), 10002);
    EXPECT_THAT(done, ElementsAre("asked", "removed"));

    // Without a session nothing leaves the device, so nothing is reported as sent.
    Net::NetMonobehavior::SetActiveSession(false);
    friends.RequestAddFriend(10004, [&] { done.push_back("offline ask"); });
    friends.RemoveFriend(10004, [&] { done.push_back("offline removal"); });
    Frames(3);
    EXPECT_THAT(done, ElementsAre("asked", "removed"));
    EXPECT_EQ(Sent("cs_send_request").size(), 2u);
}

TEST_F(FriendServiceTest, AnAnswerGoesAsOneOrZeroAndReportsOnTheAcknowledgementWhateverItSays) {
    IFriendService& friends = Service<IFriendService>::Impl();
    int done = 0;
    friends.ResponseFriendRequest(10001, true, [&] { ++done; });
    friends.ResponseFriendRequest(10002, false, [&] { ++done; });
    Frames(3);
    const auto answers = Sent("cs_response_request");
    ASSERT_EQ(answers.size(), 2u);
    // The type is checked before the value because a JSON `true` would be a different wire format
    // from the number 1.
    EXPECT_TRUE(answers[0].at("accept").is_int64());
    EXPECT_EQ(answers[0].at("accept").as_int64(), 1);
    EXPECT_EQ(answers[1].at("accept").as_int64(), 0);
    EXPECT_EQ(answers[0].at("r").as_int64(), Net::VMessage::ACK_AFTER_HANDLING);
    EXPECT_EQ(done, 0);
    // Each acknowledgement is matched to its message by `_id`. The second one reports a failure,
    // yet it still runs its callback, so the count reaches 2.
    Net::VFutureManager::Instance().OnResponse(
        Net::CSSCResponse(std::string(answers[0].at("_id").as_string()), true, "", ""));
    Net::VFutureManager::Instance().OnResponse(
        Net::CSSCResponse(std::string(answers[1].at("_id").as_string()), false, "", "no_request"));
    EXPECT_EQ(done, 2);
}

TEST_F(FriendServiceTest, EverySearchAnswerReachesEveryListenerWithItsStarsWhole) {
    Engine::Object& first = Engine::Scene::Create("First");
    Engine::Object& second = Engine::Scene::Create("Second");
    std::vector<std::string> heard;
    auto a = DataReceiverSearchUser::Subscribe(first, [&](const ScSearchUser& answer) {
        heard.push_back("first " + std::to_string(answer.users.at(0).star));
    });
    auto b = DataReceiverSearchUser::Subscribe(second, [&](const ScSearchUser& answer) {
        heard.push_back("second " + std::to_string(answer.users.at(0).friend_status));
    });
    // 5000000000 does not fit in 32 bits; cut to its low 32 bits it would read 705032704.
    Deliver("sc_search_user", R"({"users": [{"code": 100002, "star": 5000000000, "friend_status": 1}]})");
    EXPECT_THAT(heard, ElementsAre("first 5000000000", "second 1"));
}

}  // namespace
}  // namespace Tavimo::Runtime::Social
