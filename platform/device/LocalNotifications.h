#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace Platform::Device {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct LocalNotification {
    int id = 0;  // 0: one is given when scheduled
    std::string channelId;
    std::string title;
    std::string text;
    DateTime fireTime;  // UTC
};

// Shows a notification that has come due.
class INotificationPresenter {
public:
    virtual ~INotificationPresenter() = default;
    virtual void Show(const LocalNotification& notification) = 0;
};

// Notifications the app schedules for later: kept in memory by channel, due on the device
// clock, and shown through the desktop's notification service when one answers (libnotify).
class LocalNotifications {
public:
    // With no presenter the desktop's service is used when the build has libnotify.
    explicit LocalNotifications(std::shared_ptr<INotificationPresenter> presenter = nullptr);

    static LocalNotifications& Instance();

    void RegisterChannel(NotificationChannel channel);
    std::vector<NotificationChannel> Channels() const;

    // Answers its id. Throws ArgumentException for a channel not registered.
    int Schedule(LocalNotification notification);
    // Answers whether it was still scheduled.
    bool Cancel(int id);
    void CancelAll();
    std::vector<LocalNotification> Scheduled() const;
    // Those shown so far, in the order they came due.
    std::vector<LocalNotification> Delivered() const;

    // Shows every notification whose time has come, earliest first; answers how many.
    int Poll();

private:
    mutable std::mutex m_mutex;
    std::shared_ptr<INotificationPresenter> m_presenter;
    std::map<std::string, NotificationChannel> m_channels;
    std::vector<LocalNotification> m_scheduled;
    std::vector<LocalNotification> m_delivered;
    int m_nextId = 1;
};

}  // namespace Platform::Device
