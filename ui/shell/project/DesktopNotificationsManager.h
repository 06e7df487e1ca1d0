#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/repository/device/ILocalNotificationsManager.h"
#include "platform/device/LocalNotifications.h"
#include "platform/engine/Component.h"

namespace VRDA::UI::Project {

// The scene root's local-notification manager on a desktop: notifications are kept by the
// device's notification service, which shows them as they come due while the app runs. Until it
// is initialised with its channels it makes no notifications.
class DesktopNotificationsManager final
    : public Platform::Engine::Component,
      public Infrastructure::Repository::Device::ILocalNotificationsManager {
public:
    using GameNotification = Infrastructure::Repository::Device::GameNotification;
    using PendingNotification = Infrastructure::Repository::Device::PendingNotification;

    // Seconds between two looks for notifications that have come due.
    static constexpr float POLL_INTERVAL = 1.0f;

    DesktopNotificationsManager();
    ~DesktopNotificationsManager() override;

    // The service used; the device's own unless a test gives one.
    void SetService(std::shared_ptr<Platform::Device::LocalNotifications> service);
    void Initialize(std::vector<Platform::Device::NotificationChannel> channels);
    bool IsInitialized() const noexcept { return m_initialized; }

    std::unique_ptr<GameNotification> CreateNotification() override;
    std::shared_ptr<const PendingNotification> FindPending(std::int32_t id) const override;
    void CancelNotification(std::int32_t id) override;
    std::shared_ptr<PendingNotification> ScheduleNotification(const GameNotification& notification) override;
    void CancelAllNotifications() override;

protected:
    void Update() override;

private:
    Platform::Device::LocalNotifications& Service() const;

    std::shared_ptr<Platform::Device::LocalNotifications> m_service;
    bool m_initialized = false;
    std::string m_defaultChannel;
    std::map<std::int32_t, std::shared_ptr<PendingNotification>> m_pending;
    float m_sincePoll = 0;
};

}  // namespace VRDA::UI::Project
