#include "providers/notifications/ILocalNotifications.h"

#include "platform/Log.h"

#include <algorithm>

namespace Tavimo::Providers {

namespace {

/// Registering an id again replaces what it had, as on the phone.
template <class Item>
void Put(std::vector<Item>& items, const Item& item) {
    auto same = std::find_if(items.begin(), items.end(), [&](const Item& one) { return one.id == item.id; });
    if (same == items.end()) {
        items.push_back(item);
    } else {
        *same = item;
    }
}

}  // namespace

void DesktopLocalNotifications::RegisterChannelGroup(const NotificationChannelGroup& group) {
    std::lock_guard lock(mutex);
    Put(groups, group);
}

void DesktopLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    std::lock_guard lock(mutex);
    Put(channels, channel);
}

int DesktopLocalNotifications::Schedule(const LocalNotification& notification, const std::string& channelId) {
    std::lock_guard lock(mutex);
    const int id = nextId++;
    pending.push_back({id, channelId, notification});
    Platform::Log::Info("Notification {} on \"{}\" at {}: \"{}\" \"{}\"", id, channelId, notification.fireTime.ToIso(),
                        notification.title, notification.text);
    return id;
}

void DesktopLocalNotifications::CancelAll() {
    std::lock_guard lock(mutex);
    if (!pending.empty()) {
        Platform::Log::Info("Notifications cancelled: {}", pending.size());
    }
    pending.clear();
}

std::vector<DesktopLocalNotifications::Scheduled> DesktopLocalNotifications::Pending() const {
    std::lock_guard lock(mutex);
    return pending;
}

std::vector<NotificationChannel> DesktopLocalNotifications::Channels() const {
    std::lock_guard lock(mutex);
    return channels;
}

}  // namespace Tavimo::Providers
