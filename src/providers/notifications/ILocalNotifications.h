#pragma once

#include "platform/Time.h"

#include <mutex>
#include <string>
#include <vector>

namespace Tavimo::Providers {

class DesktopLocalNotifications;

struct NotificationChannelGroup {
    std::string id;
    std::string name;
};

/// A channel as the phone's notification settings list it. Importance 3 is the platform's default.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    std::string group;
    int importance = 3;
    bool showBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    bool canBypassDnd = false;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    Platform::DateTime fireTime;
    bool autoCancel = false;
    std::string group;
    bool groupSummary = false;
    bool showTimestamp = false;
};

/// The phone's local notifications: scheduled on a channel, they are shown at their time by the system, also when
/// the game is not running.
class ILocalNotifications {
public:
    using DefaultService = DesktopLocalNotifications;

    virtual ~ILocalNotifications() = default;

    virtual bool HasPostPermission() = 0;
    /// Asks the player; the answer comes later and is not reported.
    virtual void RequestPostPermission() = 0;
    virtual void RegisterChannelGroup(const NotificationChannelGroup& group) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Returns the notification's id.
    virtual int Schedule(const LocalNotification& notification, const std::string& channelId) = 0;
    /// Cancels every scheduled notification of the app and removes every shown one.
    virtual void CancelAll() = 0;
};

/// A desktop shows no notifications: it keeps and logs what would be scheduled. Any thread may use it.
class DesktopLocalNotifications : public ILocalNotifications {
public:
    struct Scheduled {
        int id = 0;
        std::string channelId;
        LocalNotification notification;
    };

    bool HasPostPermission() override { return true; }
    void RequestPostPermission() override {}
    void RegisterChannelGroup(const NotificationChannelGroup& group) override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const LocalNotification& notification, const std::string& channelId) override;
    void CancelAll() override;

    /// What is scheduled now, in the order it was scheduled.
    std::vector<Scheduled> Pending() const;
    std::vector<NotificationChannel> Channels() const;

private:
    mutable std::mutex mutex;
    std::vector<NotificationChannelGroup> groups;
    std::vector<NotificationChannel> channels;
    std::vector<Scheduled> pending;
    int nextId = 1;
};

}  // namespace Tavimo::Providers
