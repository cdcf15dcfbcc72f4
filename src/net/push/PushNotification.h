#pragma once

#include "engine/records/Json.h"
#include "framework/singletons/Singleton.h"
#include "net/config/VeltraConfig.h"
#include "net/messages/VMessage.h"
#include "platform/Time.h"

#include <string>
#include <vector>

/// Switches the reminders of `PushNotification::pushLocals` on.
struct PushConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    bool auto_push_notification = false;

    DESCRIBE(PushConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig), (auto_push_notification))
};

/// A reminder at a time of day, `day` days from today.
struct PushNotificationLocal {
    int day = 0;
    int hour = 0;
    int minute = 0;
    std::string title;
    std::string content;

    DESCRIBE(PushNotificationLocal, (), (day, hour, minute, title, content))
};

/// One notification the server asks for, `push_seconds_from_now` after it arrives. `data` and `need_translate` are
/// carried and not used.
struct PushSchedule {
    int push_seconds_from_now = 0;
    std::string title;
    std::string body;
    std::string data;
    bool need_translate = false;

    DESCRIBE(PushSchedule, (), (push_seconds_from_now, title, body, data, need_translate))
};

/// Schedules the game's local notifications through `ILocalNotifications`: the scene's reminders at every start
/// when remote configuration allows, and what the server sends. The app keeps no list of its own; the platform's
/// notifications outlive the game, and clearing removes all of them at once. Lives across scene loads.
class PushNotification : public SingletonDontDestroy<PushNotification> {
public:
    static constexpr const char* CHANEL_ID = "tavimo";
    static constexpr const char* GROUP_NAME = "Tavimo";
    static constexpr const char* CHANNEL_GROUP_ID = "Main";
    static constexpr const char* CHANNEL_GROUP_NAME = "Main notifications";
    static constexpr const char* CHANNEL_NAME = "Tavimo Channel";
    static constexpr const char* CHANNEL_DESCRIPTION = "Generic notifications";
    static constexpr const char* SMALL_ICON = "small_icon";
    static constexpr const char* LARGE_ICON = "large_icon";

    /// Asks for the permission to post when the app lacks it, registers the channel and schedules the reminders.
    void OnStart() override;

    /// The notification's id; -1, scheduling nothing, when `content` is empty.
    int CreateAndroidNotification(const std::string& title, const std::string& content, Platform::DateTime fireTime);
    /// Each at the local time now plus its seconds; what was scheduled before stays.
    void PushFromServer(const std::vector<PushSchedule>& schedules);
    /// With `PushConfig::auto_push_notification` on: clears everything and schedules `pushLocals` again.
    void AutoPush();
    /// Cancels every scheduled and every shown notification of the app.
    void ClearAllPush();

    std::vector<PushNotificationLocal> pushLocals;

    DESCRIBE(PushNotification, (), (pushLocals))
};

class SCPushSchedule : public Net::Message<SCPushSchedule, Net::SCMessage, "sc_push_schedule"> {
public:
    std::vector<PushSchedule> push_schedules;

    void OnData() override { PushNotification::Instance().PushFromServer(push_schedules); }

    DESCRIBE_MESSAGE(SCPushSchedule, (push_schedules))
};

/// Removes the reminders too.
class ScDeleteAllPush : public Net::Message<ScDeleteAllPush, Net::SCMessage, "sc_deleve_all_push_schedule"> {
public:
    void OnData() override { PushNotification::Instance().ClearAllPush(); }

    DESCRIBE_MESSAGE(ScDeleteAllPush, ())
};
