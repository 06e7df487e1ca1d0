#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/DateTime.h"

namespace VRDA::Infrastructure::Repository::Device {

// One local notification as the device's notification service takes it.
struct GameNotification {
    std::int32_t Id = 0;
    std::string Title;
    std::string Body;
    std::string Group;
    Platform::DateTime DeliveryTime;
    std::string SmallIcon;
    std::string LargeIcon;
    std::int32_t BadgeNumber = 0;
};

// A scheduled notification waiting for its delivery time.
struct PendingNotification {
    GameNotification Notification;
    // Whether the service schedules the entry again after it was delivered.
    bool Reschedule = false;
};

// The device's local notifications, as the scene root's notification manager offers them. The
// scene root makes it at start-up and registers it here (LocalNotificationsManager::Register); this
// layer only calls it.
class ILocalNotificationsManager {
public:
    virtual ~ILocalNotificationsManager() = default;

    // A new, empty notification; none when the service cannot make notifications.
    virtual std::unique_ptr<GameNotification> CreateNotification() = 0;
    // The entry pending under id; null when none is.
    virtual std::shared_ptr<const PendingNotification> FindPending(std::int32_t id) const = 0;
    virtual void CancelNotification(std::int32_t id) = 0;
    // Schedules notification and answers its pending entry.
    virtual std::shared_ptr<PendingNotification> ScheduleNotification(
        const GameNotification& notification) = 0;
    virtual void CancelAllNotifications() = 0;
};

// The manager the notification repository uses. Until the scene root registers one, a manager
// that makes no notifications (nothing is scheduled, so every schedule answers false).
class LocalNotificationsManager {
public:
    LocalNotificationsManager() = delete;

    // Shared, so that a repository keeps the manager it was built with.
    static std::shared_ptr<ILocalNotificationsManager> Instance();
    // Called by the scene root once it has made its manager, before the first repository is used;
    // null puts the one that makes no notifications back.
    static void Register(std::shared_ptr<ILocalNotificationsManager> manager);
};

}  // namespace VRDA::Infrastructure::Repository::Device
