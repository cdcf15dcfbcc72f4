/*
 * Checks that UserService sends one request for a player however many callers ask, hands the
 * answer to them in order, and forgets them when the login is gone. Calls go in through
 * GetUserBasicInfo, requests come out on a recording channel after a few frames, and Answer plays
 * the server by decoding a reply and running its OnData. The tests therefore decide when an answer
 * comes, and whether it comes at all.
 */
#include "social/users/UserService.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "net/NetFixture.h"
#include "net/connection/SendMessageWorker.h"
#include "net/data/UserDataManager.h"
#include "social/users/UserMessages.h"
#include "social/users/Users.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace Tavimo::Runtime::Social {
namespace {

using Brackwell::Runtime::Service;
using testing::ElementsAre;
using UserDataManager = Veltra::Mosswork::UserData::Data::UserDataManager;

class UserServiceTest : public Net::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        RegisterUsers();
        Net::SendMessageWorker::SetLoginCheck([] { return true; });
        // The raw channel pointer is filled in here; the fixture keeps the session for the whole
        // test, since the requests are recorded on it.
        session = ActiveSession(channel);
        UserDataManager::Instance().SetLoginSuccess(true);
        service = &Engine::Scene::Create("Users").AddComponent<UserService>();
        Frames(2);
    }

    void TearDown() override {
        // The manager is a singleton, so a login left on would carry over into the next test.
        UserDataManager::Instance().SetLoginSuccess(false);
        NetTest::TearDown();
    }

    /// The codes of the "cs_user_basic_info" requests sent so far.
    std::vector<int64_t> Asked() const {
        std::vector<int64_t> codes;
        for (const auto& sent : channel->sent) {
            if (sent.event == "cs_user_basic_info") {
                codes.push_back(sent.json.at("code").as_int64());
            }
        }
        return codes;
    }

    /// The server's answer for `code`, decoded and handled as the session does.
    static void Answer(int code, const char* name) {
        // fmt turns each doubled brace into a single one; only the two plain pairs take the code
        // and the name.
        const std::string json =
            fmt::format(R"({{"userInfo": {{"code": {}, "displayName": "{}", "level": 7}}}})", code, name);
        auto message = Net::MessageRegistry::Decode("sc_user_basic_info", json);
        // A failed ASSERT returns from Answer only, not from the test that called it.
        ASSERT_NE(message, nullptr);
        message->OnData();
    }

    Net::RecordingChannel* channel = nullptr;
    std::shared_ptr<Net::VSession> session;
    UserService* service = nullptr;
};

TEST_F(UserServiceTest, OneRequestAPlayerAnswersEveryCallerInTheOrderTheyAsked) {
    std::vector<std::string> heard;
    IUserService& users = Service<IUserService>::Impl();
    ASSERT_EQ(&users, service);
    users.GetUserBasicInfo(10001, [&](const UserBasicInfo& info) { heard.push_back("first " + info.displayName); });
    users.GetUserBasicInfo(10001, [&](const UserBasicInfo& info) { heard.push_back("second " + info.displayName); });
    users.GetUserBasicInfo(10002, [&](const UserBasicInfo& info) { heard.push_back("other " + info.displayName); });
    Frames(3);
    EXPECT_THAT(Asked(), ElementsAre(10001, 10002));

    // An answer nobody waits for changes nothing.
    Answer(55555, "Nobody");
    Answer(10001, "Mira");
    EXPECT_THAT(heard, ElementsAre("first Mira", "second Mira"));
    // The first answer used up both callers, so a second one for the same player reaches nobody.
    Answer(10001, "Again");
    EXPECT_THAT(heard, ElementsAre("first Mira", "second Mira"));
    // What still waits is the request for 10002, which got no answer.
    EXPECT_EQ(service->Pending(), 1u);

    // Asked again once answered, the player is asked for again.
    users.GetUserBasicInfo(10001, [&](const UserBasicInfo& info) { heard.push_back("third " + info.displayName); });
    Frames(3);
    EXPECT_THAT(Asked(), ElementsAre(10001, 10002, 10001));
}

TEST_F(UserServiceTest, OfflineACallForgetsEveryRequestInWaitingAndNeverCallsBack) {
    int calls = 0;
    service->GetUserBasicInfo(1, [&](const UserBasicInfo&) { ++calls; });
    service->GetUserBasicInfo(2, [&](const UserBasicInfo&) { ++calls; });
    service->GetUserBasicInfo(3, [&](const UserBasicInfo&) { ++calls; });
    Frames(3);
    ASSERT_EQ(service->Pending(), 3u);

    UserDataManager::Instance().SetLoginSuccess(false);
    // The offline call drops itself along with the three already waiting, so Pending goes from 3
    // to 0 and both late answers find no caller.
    service->GetUserBasicInfo(2, [&](const UserBasicInfo&) { ++calls; });
    EXPECT_EQ(service->Pending(), 0u);
    Answer(1, "Late");
    Answer(2, "Late");
    EXPECT_EQ(calls, 0);

    UserDataManager::Instance().SetLoginSuccess(true);
    service->GetUserBasicInfo(2, [&](const UserBasicInfo&) { ++calls; });
    Frames(3);
    // The list keeps growing over the test: 1, 2, 3 from before the logout, nothing for the call
    // made offline, then 2 again.
    EXPECT_THAT(Asked(), ElementsAre(1, 2, 3, 2));
    Answer(2, "Back");
    EXPECT_EQ(calls, 1);
}

TEST_F(UserServiceTest, WithoutAServiceInTheSceneACallFails) {
    Engine::Scene::Destroy(service->GetObject());
    // A frame passes after Destroy, so that the service is gone by the time it is looked up.
    Frames(1);
    EXPECT_THROW(Service<IUserService>::Impl().GetUserBasicInfo(1, [](const UserBasicInfo&) {}), std::logic_error);
}

}  // namespace
}  // namespace Tavimo::Runtime::Social
