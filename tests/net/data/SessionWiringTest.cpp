/*
 * Drives a session over a recording channel and checks the login exchange, the server's order to
 * move, and the address built from the settings. The two session tests share a fixture that points
 * the file store at a temporary folder, registers the player data and steps the main queue and the
 * frame loop by hand, so a test decides when queued work runs. The player record is reached
 * through one process-wide manager, so each of them first sets the account fields it relies on.
 * The address test needs no fixture.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "net/NetFixture.h"
#include "net/connection/SendMessageWorker.h"
#include "net/data/FilePreferences.h"
#include "net/data/LoginMessages.h"
#include "net/data/Register.h"
#include "net/data/UserDataManager.h"
#include "platform/Files.h"
#include "platform/TempFolder.h"

#include <gmock/gmock.h>

// Where the session layer hands over to the player data: the login wait of a new session, the login flag of the
// gated requests and the server's order to move.
namespace {

using testing::ElementsAre;
using Veltra::Mosswork::UserData::Data::FilePreferences;
using Veltra::Mosswork::UserData::Data::UserDataManager;

// Has no fields of its own. Its base is the login-gated one, so a send before the login is held in
// the worker instead of reaching the channel.
class CsLevelReport : public Net::Message<CsLevelReport, Net::CSMessageWaitLoginSuccess, "cs_level_report"> {
public:
    DESCRIBE_MESSAGE(CsLevelReport, ())
};

class SessionWiring : public Net::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // Set before the registration and the startup wave, so that a store opened by either lies
        // in the temporary folder.
        Platform::Files::SetDataFolder(folder.Path());
        Veltra::Mosswork::UserData::Data::Register();
        Engine::Startup::Run(Engine::Startup::Wave::AfterFirstScene);
    }

    void TearDown() override {
        // The folder member outlives TearDown, so writes still queued here have a place to go.
        UserDataManager::Instance().Flush();
        NetTest::TearDown();
    }

    static UserDataManager& Manager() { return UserDataManager::Instance(); }

    static void Step() {
        Platform::MainQueue::RunAll();
        Engine::Loop::Step(Engine::Time::FIXED_DELTA);
    }

    Platform::TempFolder folder;
    Net::RecordingChannel* channel = nullptr;
};

TEST_F(SessionWiring, ANewSessionLogsInAndGatedRequestsWaitForTheAnswer) {
    Manager().clientData.userInfo.code = 0;
    const auto session = ActiveSession(channel);
    CsLevelReport().Send();
    EXPECT_EQ(Net::SendMessageWorker::Instance().Count(), 1u);
    Step();
    Step();
    // After two steps only the login has gone out: time alone does not release the gated request.
    ASSERT_THAT(channel->Events(), ElementsAre("cs_login"));
    EXPECT_EQ(channel->sent[0].json.at("code"), 0);
    EXPECT_EQ(channel->sent[0].json.at("sequence"), Manager().clientData.sequence);

    ScNewAccount account;
    account.FromJson(boost::json::object{{"code", 100001}, {"token", "fresh"}});
    // The answer sets the login flag before OnMessage returns; the held request is expected with
    // the step that follows.
    session->OnMessage(account);
    EXPECT_TRUE(Manager().LoginSuccess());
    Step();
    EXPECT_THAT(channel->Events(), testing::Contains("cs_level_report"));
    EXPECT_TRUE(Net::SendMessageWorker::Instance().IsEmpty());
}

TEST_F(SessionWiring, AServerChangeKeepsTheServerAndForgetsTheToken) {
    Manager().clientData.userInfo.code = 1234;
    Manager().clientData.userInfo.token = "secret";
    const int sequence = Manager().clientData.sequence;
    Net::ScChangeServer order;
    order.FromJson(boost::json::object{
        {"server_ip", "10.1.2.3"}, {"server_tcp_port", 11117}, {"server_udp_port", 16120}, {"server_name", "east"}});
    order.OnData();

    EXPECT_EQ(Manager().clientData.userInfo.code, 0);
    EXPECT_EQ(Manager().clientData.userInfo.token, "");
    // Forgetting the account counts as exactly one save.
    EXPECT_EQ(Manager().clientData.sequence, sequence + 1);
    const FilePreferences store;
    const auto kept = Engine::Json::Parse(store.GetString(Net::NetMonobehavior::KEY_SERVER));
    EXPECT_EQ(kept,
              Engine::Json::Parse(
                  R"({"server_ip":"10.1.2.3","server_tcp_port":11117,"server_udp_port":16120,"server_name":"east"})"));
    // Read without a flush, so the cleared token must already be in the store when OnData returns.
    const auto record = Engine::Json::Parse(store.GetString(UserDataManager::keyDataAntiCheat));
    EXPECT_EQ(record.at("userInfo").at("token"), "");
    EXPECT_EQ(record.at("userInfo").at("code"), 0);
}

TEST(ServerAddress, ComesFromTheSettingsWithTheGameServersPortByDefault) {
    struct Case {
        const char* ip;
        int port;
        bool secure;
        const char* uri;
    };
    // An empty address gives an empty URI whatever the port. Port 0 falls back to 11116, and the
    // secure flag changes only the scheme.
    for (const Case& c :
         {Case{"", 0, true, ""}, Case{"", 4000, false, ""}, Case{"127.0.0.1", 0, false, "ws://127.0.0.1:11116/tavimo/"},
          Case{"10.0.0.2", 4000, false, "ws://10.0.0.2:4000/tavimo/"},
          Case{"10.0.0.2", 4000, true, "wss://10.0.0.2:4000/tavimo/"}}) {
        Net::NetMonobehavior::Configure(c.ip, c.port, c.secure);
        EXPECT_EQ(Net::NetMonobehavior::Uri(), c.uri) << c.ip << ":" << c.port;
        // The first character of an empty URI is the terminator, so the two empty cases expect
        // false.
        EXPECT_EQ(Net::NetMonobehavior::Configured(), *c.uri != 0);
    }
}

}  // namespace
