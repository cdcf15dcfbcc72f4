#include "engine/scene/Scene.h"
#include "net/NetFixture.h"
#include "net/connection/SendMessageWorker.h"
#include "net/data/Database.h"
#include "net/data/FilePreferences.h"
#include "net/data/JsonCompressing.h"
#include "net/data/Register.h"
#include "net/data/UserDataManager.h"
#include "platform/Files.h"
#include "platform/ServiceProcess.h"
#include "platform/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>

// The player record against the stand-in game server: accounts, logins, uploads and the server's replacements, with
// the game's own start-up and a restart as a new run over the same data folder.
namespace {

using namespace std::chrono_literals;
using Tavimo::Runtime::Database;
using Veltra::Mosswork::UserData::Data::FilePreferences;
using Veltra::Mosswork::UserData::Data::UserDataManager;

constexpr std::string_view GAME_SERVER = "tools/local-services/main.js";
// The server is restarted in these tests: the client's own reconnection waits up to five seconds between attempts.
constexpr auto RECONNECT_PATIENCE = 40s;

/// One line of the server's received.log.
struct Received {
    int connection = 0;
    std::string event;
    boost::json::value data;
};

class LiveRecord : public Net::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        if (const auto missing = Platform::ServiceProcess::Missing()) {
            GTEST_SKIP() << *missing;
        }
        Platform::Files::SetDataFolder(device.Path());
        Veltra::Mosswork::UserData::Data::Register();
    }

    void TearDown() override {
        if (!UserDataManager::IsNull()) {
            UserDataManager::Instance().Flush();
        }
        NetTest::TearDown();
    }

    void StartServer(int port = 0, std::string_view replaceWith = "full") {
        server = std::make_unique<Platform::ServiceProcess>(
            std::string(GAME_SERVER),
            std::vector<std::string>{"--data", serverData.Path().string(), "--port", std::to_string(port),
                                     "--replace-with", std::string(replaceWith)});
    }

    /// The game's start-up after its first scene, with the server that the settings would name.
    static void StartGame(std::string ip, int port) {
        Net::NetMonobehavior::Configure(std::move(ip), port, false);
        Engine::Startup::Run(Engine::Startup::Wave::AfterFirstScene);
    }

    /// Ends the run as a quit would and starts a new one over the same data folder.
    void RestartGame() {
        UserDataManager::Instance().Flush();
        Net::NetMonobehavior::Shutdown();
        Engine::Scene::Clear();
        StartGame("127.0.0.1", server->Port());
    }

    static UserDataManager& Manager() { return UserDataManager::Instance(); }
    static bool LoggedIn() { return Manager().LoginSuccess() && Net::NetMonobehavior::SessionActive(); }

    std::vector<Received> ReceivedLog() const {
        std::vector<Received> lines;
        std::ifstream in(serverData / "received.log");
        for (std::string line; std::getline(in, line);) {
            const boost::json::value json = Engine::Json::Parse(line);
            lines.push_back({static_cast<int>(json.at("connection").as_int64()),
                             std::string(json.at("event").as_string()), json.at("data")});
        }
        return lines;
    }

    std::vector<Received> ReceivedOf(std::string_view event) const {
        std::vector<Received> lines = ReceivedLog();
        std::erase_if(lines, [&](const Received& line) { return line.event != event; });
        return lines;
    }

    std::filesystem::path AccountFile(int code) const { return serverData / "accounts" / fmt::format("{}.json", code); }

    /// The server's copy of the account, as it keeps it on its disk.
    boost::json::object Account(int code) const {
        const auto text = Platform::Files::ReadText(AccountFile(code));
        return text ? Engine::Json::Parse(*text).as_object() : boost::json::object();
    }

    /// The sequence of the record that the server holds for the account, or -1.
    int ServerSequence(int code) const {
        const boost::json::object account = Account(code);
        const boost::json::value* record = account.if_contains("record");
        return record && record->is_object() ? static_cast<int>(record->at("sequence").as_int64()) : -1;
    }

    static boost::json::object Stored() {
        Manager().Flush();
        return Engine::Json::Parse(FilePreferences().GetString(UserDataManager::keyDataAntiCheat)).as_object();
    }

    /// Waits until the server keeps the device's record as it is now.
    bool ServerHasTheRecord() {
        const int code = Manager().clientData.userInfo.code;
        return RunUntil([&] { return ServerSequence(code) == Manager().clientData.sequence; });
    }

    Platform::TempFolder device;
    Platform::TempFolder serverData;
    std::unique_ptr<Platform::ServiceProcess> server;
};

TEST_F(LiveRecord, AFirstRunGetsAnAccountAndTheNextRunLogsInWithIt) {
    StartServer();
    StartGame("127.0.0.1", server->Port());
    ASSERT_TRUE(RunUntil([] { return LoggedIn() && Manager().clientData.userInfo.code != 0; }));
    const int code = Manager().clientData.userInfo.code;
    const std::string token = Manager().clientData.userInfo.token;
    EXPECT_FALSE(token.empty());

    const std::vector<Received> firstLogins = ReceivedOf("cs_login");
    ASSERT_EQ(firstLogins.size(), 1u);
    EXPECT_EQ(firstLogins[0].data.at("code"), 0);
    EXPECT_EQ(firstLogins[0].data.at("device_id").as_string(), Manager().clientData.userInfo.device_id);
    EXPECT_EQ(Account(code).at("token").as_string(), token);
    EXPECT_EQ(Stored().at("userInfo").at("code"), code);

    RestartGame();
    EXPECT_FALSE(Manager().LoginSuccess());
    ASSERT_TRUE(RunUntil([] { return LoggedIn(); }));
    const std::vector<Received> logins = ReceivedOf("cs_login");
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_EQ(logins[1].data.at("code"), code);
    EXPECT_NE(logins[1].connection, logins[0].connection);
    EXPECT_EQ(Manager().clientData.userInfo.code, code);
    EXPECT_EQ(Manager().clientData.userInfo.token, token);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(serverData / "accounts"), {}), 1)
        << "no second account";
    // The token reaches neither the game's log nor the server's.
    for (const std::string& line : Logged()) {
        EXPECT_EQ(line.find(token), std::string::npos) << line;
    }
    EXPECT_EQ(Platform::Files::ReadText(serverData / "received.log")->find(token), std::string::npos);
}

TEST_F(LiveRecord, ADatabaseWriteArrivesInFullFirstAndCompressedAfter) {
    StartServer();
    StartGame("127.0.0.1", server->Port());
    ASSERT_TRUE(RunUntil([] { return LoggedIn(); }));
    ASSERT_TRUE(ServerHasTheRecord());
    const int code = Manager().clientData.userInfo.code;

    // The new account's save: the whole record as an object, then at once its compressed text one count later.
    const std::vector<Received> full = ReceivedOf("cs_update_data");
    ASSERT_EQ(full.size(), 1u);
    const int firstSequence = static_cast<int>(full[0].data.at("clientData").at("sequence").as_int64());
    EXPECT_EQ(full[0].data.at("clientData").at("gameData").at("hasEncodedData"), false);
    EXPECT_EQ(ServerSequence(code), firstSequence + 1);
    EXPECT_EQ(Account(code).at("record").at("gameData").at("hasEncodedData"), true);
    const std::vector<Received> uploads = ReceivedLog();
    const auto fullAt = std::find_if(uploads.begin(), uploads.end(),
                                     [](const Received& line) { return line.event == "cs_update_data"; });
    ASSERT_NE(fullAt, uploads.end());
    ASSERT_NE(fullAt + 1, uploads.end());
    EXPECT_EQ((fullAt + 1)->event, "cs_update_data_encoded");

    Database::SetCoin(4321);
    Database::SetLevel(12);
    ASSERT_TRUE(ServerHasTheRecord());
    const boost::json::object kept = Account(code);
    EXPECT_EQ(kept.at("record").at("gameData").at("coin"), 4321);
    EXPECT_EQ(kept.at("record").at("gameData").at("level"), 12);
    EXPECT_EQ(ReceivedOf("cs_update_data").size(), 1u) << "later saves go compressed only";
    EXPECT_EQ(ReceivedOf("cs_update_data_encoded").size(), 3u);
    EXPECT_EQ(Stored().at("gameData").at("coin"), 4321);
}

TEST_F(LiveRecord, AServerReplacementTakesEffectInEachForm) {
    StartServer();
    const int port = server->Port();
    StartGame("127.0.0.1", port);
    ASSERT_TRUE(RunUntil([] { return LoggedIn(); }));
    ASSERT_TRUE(ServerHasTheRecord());
    const int code = Manager().clientData.userInfo.code;
    const std::string name = Manager().clientData.userInfo.displayName;

    int coins = 100;
    std::string expectedName = name;
    for (const std::string_view form : {"full", "encoded", "game"}) {
        SCOPED_TRACE(form);
        // A person edits the server's copy while it is down, as the services' notes describe.
        server->Kill();
        ASSERT_TRUE(RunUntil([] { return !Net::NetMonobehavior::SessionActive(); }));
        boost::json::object account = Account(code);
        boost::json::object& record = account.at("record").as_object();
        const int serverSequence = Manager().clientData.sequence + 10;
        coins += 111;
        record["sequence"] = serverSequence;
        record.at("gameData").as_object()["coin"] = coins;
        record.at("userInfo").as_object()["displayName"] = fmt::format("Server {}", form);
        ASSERT_TRUE(Platform::Files::WriteAtomic(AccountFile(code), Engine::Json::Serialize(account)));
        const auto sessionBefore = Net::NetMonobehavior::Session();
        StartServer(port, form);
        // Only a whole record brings the account part along.
        if (form != "game") {
            expectedName = fmt::format("Server {}", form);
        }

        // The same session comes back, logs in behind the server's copy and takes it; the game then reconnects.
        ASSERT_TRUE(RunUntil([&] { return Database::Coin() == coins; }, RECONNECT_PATIENCE));
        EXPECT_EQ(Manager().clientData.sequence, serverSequence);
        EXPECT_EQ(Manager().clientData.userInfo.code, code);
        EXPECT_FALSE(Manager().clientData.userInfo.token.empty());
        EXPECT_EQ(Manager().clientData.userInfo.displayName, expectedName);
        const boost::json::object stored = Stored();
        EXPECT_EQ(stored.at("sequence"), serverSequence);
        EXPECT_EQ(stored.at("gameData").at("coin"), coins);
        ASSERT_TRUE(RunUntil([&] { return LoggedIn() && Net::NetMonobehavior::Session() != sessionBefore; }));
        EXPECT_EQ(Database::Coin(), coins) << "the new session logs in level with the server and keeps the record";
    }
    // The replaced record goes on saving and uploading.
    Database::SetCoin(9);
    ASSERT_TRUE(ServerHasTheRecord());
    EXPECT_EQ(Account(code).at("record").at("gameData").at("coin"), 9);
}

TEST_F(LiveRecord, WithoutAServerEverythingSavesOnTheDeviceAndTheLogStaysQuiet) {
    struct Case {
        const char* name;
        bool addressed;
    };
    // No address at all, as `./play --offline` runs; and an address where nothing listens, as when the services died.
    for (const Case& c : {Case{"no address", false}, Case{"nothing listening", true}}) {
        SCOPED_TRACE(c.name);
        int port = 0;
        if (c.addressed) {
            StartServer();
            port = server->Port();
            server->Kill();
        }
        StartGame(c.addressed ? "127.0.0.1" : "", port);
        Frames(30);
        Database::SetCoin(77);
        Database::SetLevel(3);
        RunFor(c.addressed ? 3s : 0s);
        EXPECT_EQ(Stored().at("gameData").at("coin"), 77);
        Manager().Flush();
        Net::NetMonobehavior::Shutdown();
        Engine::Scene::Clear();
        StartGame(c.addressed ? "127.0.0.1" : "", port);
        Frames(30);
        EXPECT_EQ(Database::Coin(), 77);
        EXPECT_EQ(Database::Level(), 3);
        EXPECT_FALSE(Manager().LoginSuccess());
        Manager().Flush();
        Net::NetMonobehavior::Shutdown();
        Engine::Scene::Clear();
        std::vector<std::string> lines = Logged();
        if (c.addressed) {
            lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(2, lines.size())));
            // Each of the client's own attempts, a few seconds apart, notes the failed connection; nothing else.
            EXPECT_THAT(lines, testing::Each(testing::Eq("Channel disconnected!")));
            EXPECT_LE(lines.size(), 5u);
        } else {
            // The new player's device id is noted once; nothing else, in either run.
            EXPECT_THAT(lines,
                        testing::ElementsAre(testing::StartsWith("deviceID___"), testing::StartsWith("device ID___")));
        }
    }
}

}  // namespace
