/*
 * Checks how notifications asked for by the server and reminders held by the component end up in
 * the desktop's local notifications. Each test stops the clock and installs its own notifications
 * object as the service, then handles a message through OnData or calls the component, and reads
 * back what is pending. Because the clock stands still between scheduling and checking, fire times
 * can be compared to the exact tick.
 */
#include "net/push/PushNotification.h"

#include "engine/records/Json.h"
#include "engine/scene/Scene.h"
#include "framework/sdk/store/VDataPool.h"
#include "framework/services/Service.h"
#include "net/config/VConfigRepo.h"
#include "platform/Files.h"
#include "platform/Time.h"
#include "providers/notifications/ILocalNotifications.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Tavimo::Providers::DesktopLocalNotifications;
using Tavimo::Providers::ILocalNotifications;
using Veltra::VeltraCore::Scripts::RemoteConfig::ConfigResponse;
using Veltra::VeltraCore::Scripts::RemoteConfig::VConfigRepo;

/// The push component on a scene object, scheduling through the desktop's notifications at a stopped clock.
class PushNotificationTest : public ::testing::Test {
protected:
    static constexpr std::string_view TODAY = "2026-03-02T09:30:00";

    // The clock and the service are in place before the component is added, so whatever it reads
    // from them is already the test's own.
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        // Tests in one process share the name, hence the removal before use.
        folder = std::filesystem::temp_directory_path() /
                 fmt::format("tavimo-push-{}-{}", ::getpid(), ::testing::UnitTest::GetInstance()->random_seed());
        std::filesystem::remove_all(folder);
        Platform::Files::SetDataFolder(folder);
        now = *Platform::DateTime::ParseIso(TODAY);
        // The text names no zone. Rebuilding the time from the same ticks marks it as local
        // without moving the hour, so 09:30 stays 09:30.
        now = Platform::DateTime(now.Ticks(), Platform::DateTimeKind::Local);
        Platform::Clock::UseVirtual(now);
        Brackwell::Runtime::Service<ILocalNotifications>::Set(&notifications);
        push = &Engine::Scene::Create("Push").AddComponent<PushNotification>();
    }
    // The service is cleared because it points at a member that dies with the fixture.
    void TearDown() override {
        Engine::Scene::Clear();
        Brackwell::Runtime::Service<ILocalNotifications>::Set(nullptr);
        Platform::Clock::UseReal();
        std::filesystem::remove_all(folder);
    }

    // The doubled braces are fmt's escape for single ones, so on = true gives {"configs":
    // {"auto_push_notification": true}}.
    static void AutoPushConfigured(bool on) {
        VConfigRepo::Save(ConfigResponse::Parse(
            fmt::format(R"({{"configs": {{"auto_push_notification": {}}}}})", on ? "true" : "false")));
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& one : notifications.Pending()) {
            texts.push_back(one.notification.text);
        }
        return texts;
    }

    std::filesystem::path folder;
    Platform::DateTime now;
    DesktopLocalNotifications notifications;
    // Points into the scene and must not be used after Scene::Clear().
    PushNotification* push = nullptr;
};

TEST_F(PushNotificationTest, AServerScheduleLandsAtItsSecondsFromNowAndAddsToWhatWasThere) {
    auto schedule = Engine::Json::FromText<SCPushSchedule>(R"({"push_schedules": [
        {"push_seconds_from_now": 60, "title": "Lives", "body": "Full again"},
        {"push_seconds_from_now": 3600, "title": "Empty", "body": ""},
        {"push_seconds_from_now": 86400, "title": "Chest", "body": "Open it", "data": "x", "need_translate": true}]})");
    // Handled twice: three entries less the one with an empty body make two, and two rounds make
    // four.
    schedule.OnData();
    schedule.OnData();
    const auto pending = notifications.Pending();
    ASSERT_EQ(pending.size(), 4u) << "a notification without a text is not scheduled";
    // The list is in the order of scheduling, not of fire time: Lives, Chest, Lives, Chest. Index
    // 1 is therefore the one a day away, and index 2 the second Lives.
    EXPECT_EQ(pending[0].notification.title, "Lives");
    EXPECT_EQ(pending[0].notification.fireTime.Ticks(), (now + Platform::TimeSpan::FromSeconds(60)).Ticks());
    EXPECT_EQ(pending[1].notification.fireTime.Ticks(), (now + Platform::TimeSpan::FromDays(1)).Ticks());
    EXPECT_EQ(pending[1].channelId, PushNotification::CHANEL_ID);
    EXPECT_TRUE(pending[1].notification.autoCancel);
    EXPECT_NE(pending[0].id, pending[2].id);

    Engine::Json::FromText<ScDeleteAllPush>("{}").OnData();
    EXPECT_TRUE(notifications.Pending().empty());
}

TEST_F(PushNotificationTest, RemindersReplaceEverythingOnlyWhenConfigurationAllows) {
    // Each entry gives days from today, hour, minute, title and text: {2, 8, 15} means 08:15 two
    // days on. The one without a text has to be left out.
    push->pushLocals = {
        {0, 20, 0, "Tonight", "Play a level"}, {2, 8, 15, "Morning", "Your lives are full"}, {1, 12, 0, "Noon", ""}};
    Engine::Json::FromText<SCPushSchedule>(
        R"({"push_schedules": [{"push_seconds_from_now": 5, "body": "From the server"}]})")
        .OnData();

    AutoPushConfigured(false);
    push->AutoPush();
    EXPECT_EQ(Texts(), std::vector<std::string>{"From the server"}) << "switched off: nothing changes";

    // The server's notification goes as well, since the clearing does not ask where an entry came
    // from.
    AutoPushConfigured(true);
    push->AutoPush();
    push->AutoPush();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Play a level", "Your lives are full"}))
        << "cleared first, so a second start does not double them";
    // Reminders count from midnight and not from the current 09:30, so hour 20 on day 0 is 20:00
    // today.
    const Platform::DateTime today = now.Date();
    const auto pending = notifications.Pending();
    EXPECT_EQ(pending[0].notification.fireTime.Ticks(), (today + Platform::TimeSpan::FromHours(20)).Ticks());
    EXPECT_EQ(pending[1].notification.fireTime.Ticks(),
              (today + Platform::TimeSpan::FromDays(2) + Platform::TimeSpan::FromHours(8) +
               Platform::TimeSpan::FromMinutes(15))
                  .Ticks());
}

TEST_F(PushNotificationTest, StartingRegistersTheChannel) {
    // With the reminders switched off, the test looks at the channel alone.
    AutoPushConfigured(false);
    push->OnStart();
    const auto channels = notifications.Channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].id, "tavimo");
    EXPECT_EQ(channels[0].group, "Main");
}

}  // namespace
