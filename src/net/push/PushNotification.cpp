/*
 * Sets up a notification channel at start and schedules local notifications on it, from the
 * configured reminders or from a server's list. Both paths end in `CreateAndroidNotification`, and
 * neither keeps the ids it returns, so cancelling is all or nothing: renewing the reminders also
 * removes what the server had scheduled.
 */
#include "net/push/PushNotification.h"

#include "framework/services/Service.h"
#include "providers/notifications/ILocalNotifications.h"

namespace {

using Tavimo::Providers::ILocalNotifications;
using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

ILocalNotifications& Notifications() {
    return Brackwell::Runtime::Service<ILocalNotifications>::Impl();
}

}  // namespace

void PushNotification::OnStart() {
    ILocalNotifications& notifications = Notifications();
    // The outcome of the request is not looked at here; registration and scheduling go on either
    // way.
    if (!notifications.HasPostPermission()) {
        notifications.RequestPostPermission();
    }
    // The group goes first because the channel refers to it by id.
    notifications.RegisterChannelGroup({CHANNEL_GROUP_ID, CHANNEL_GROUP_NAME});
    Tavimo::Providers::NotificationChannel channel;
    channel.id = CHANEL_ID;
    channel.name = CHANNEL_NAME;
    channel.description = CHANNEL_DESCRIPTION;
    channel.group = CHANNEL_GROUP_ID;
    notifications.RegisterChannel(channel);
    AutoPush();
}

int PushNotification::CreateAndroidNotification(const std::string& title, const std::string& content,
                                                Platform::DateTime fireTime) {
    if (content.empty()) {
        return -1;
    }
    Tavimo::Providers::LocalNotification notification;
    notification.title = title;
    notification.text = content;
    notification.smallIcon = SMALL_ICON;
    notification.largeIcon = LARGE_ICON;
    notification.fireTime = fireTime;
    notification.autoCancel = true;
    notification.group = GROUP_NAME;
    notification.groupSummary = true;
    notification.showTimestamp = true;
    return Notifications().Schedule(notification, CHANEL_ID);
}

void PushNotification::PushFromServer(const std::vector<PushSchedule>& schedules) {
    for (const PushSchedule& schedule : schedules) {
        // The clock is read anew for each entry: 90 seconds at 12:00:00 gives 12:01:30.
        CreateAndroidNotification(schedule.title, schedule.body,
                                  Platform::Clock::Now() +
                                      Platform::TimeSpan::FromSeconds(schedule.push_seconds_from_now));
    }
}

void PushNotification::AutoPush() {
    if (!VeltraConfig::Instance<PushConfig>()->auto_push_notification) {
        return;
    }
    // Without this, each start would add the same reminders again. It comes after the switch is
    // checked, so turning the switch off leaves earlier reminders scheduled.
    ClearAllPush();
    const Platform::DateTime today = Platform::Clock::Now().Date();
    for (const PushNotificationLocal& local : pushLocals) {
        // Counted from midnight, not from the present moment: day 1, hour 9, minute 30, scheduled
        // on a Monday afternoon, fires on Tuesday at 09:30.
        const Platform::DateTime fireTime = today + Platform::TimeSpan::FromDays(local.day) +
                                            Platform::TimeSpan::FromHours(local.hour) +
                                            Platform::TimeSpan::FromMinutes(local.minute);
        CreateAndroidNotification(local.title, local.content, fireTime);
    }
}

void PushNotification::ClearAllPush() {
    Notifications().CancelAll();
}
