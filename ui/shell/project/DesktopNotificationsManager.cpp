/*
 * Schedules local notifications through the device service and keeps an entry for each in
 * m_pending, under the id the service returned. Scheduling and cancelling change both sides, while
 * FindPending compares them, because a delivery does not remove the entry here. Update drives the
 * service by polling it at intervals. Initialize has to run before CreateNotification gives out
 * anything.
 */
#include "ui/shell/project/DesktopNotificationsManager.h"

#include <algorithm>
#include <utility>

#include "platform/core/DateTime.h"
#include "platform/engine/Time.h"

namespace VRDA::UI::Project {

DesktopNotificationsManager::DesktopNotificationsManager() = default;
DesktopNotificationsManager::~DesktopNotificationsManager() = default;

void DesktopNotificationsManager::SetService(std::shared_ptr<Platform::Device::LocalNotifications> service) {
    m_service = std::move(service);
}

Platform::Device::LocalNotifications& DesktopNotificationsManager::Service() const {
    return m_service ? *m_service : Platform::Device::LocalNotifications::Instance();
}

void DesktopNotificationsManager::Initialize(std::vector<Platform::Device::NotificationChannel> channels) {
    for (auto& channel : channels) {
        // The first channel with a non-empty id becomes the default, and a later Initialize does
        // not change it. The id is copied before the channel is moved into the service.
        if (m_defaultChannel.empty()) {
            m_defaultChannel = channel.id;
        }
        Service().RegisterChannel(std::move(channel));
    }
    m_initialized = true;
}

std::unique_ptr<DesktopNotificationsManager::GameNotification>
DesktopNotificationsManager::CreateNotification() {
    if (!m_initialized) {
        return nullptr;
    }
    auto notification = std::make_unique<GameNotification>();
    notification->Group = m_defaultChannel;
    return notification;
}

std::shared_ptr<const DesktopNotificationsManager::PendingNotification>
DesktopNotificationsManager::FindPending(std::int32_t id) const {
    const auto found = m_pending.find(id);
    if (found == m_pending.end()) {
        return nullptr;
    }
    // Delivered ones are no longer pending, unless they are to come again.
    const auto scheduled = Service().Scheduled();
    // An entry whose id the service no longer lists counts as delivered and is hidden from the
    // caller, though it stays in the map.
    const bool waiting =
        std::any_of(scheduled.begin(), scheduled.end(),
                    [id](const Platform::Device::LocalNotification& each) { return each.id == id; });
    return waiting || found->second->Reschedule ? found->second : nullptr;
}

void DesktopNotificationsManager::CancelNotification(std::int32_t id) {
    m_pending.erase(id);
    // Runs even when the map has no such id, so a notification known only to the service is
    // cancelled too.
    Service().Cancel(id);
}

std::shared_ptr<DesktopNotificationsManager::PendingNotification>
DesktopNotificationsManager::ScheduleNotification(const GameNotification& notification) {
    Platform::Device::LocalNotification local;
    local.id = notification.Id;
    local.channelId = notification.Group.empty() ? m_defaultChannel : notification.Group;
    local.title = notification.Title;
    local.text = notification.Body;
    // The service gets the time in UTC; a time of another kind is converted first.
    local.fireTime = notification.DeliveryTime.Kind() == Platform::DateTimeKind::Utc
                         ? notification.DeliveryTime
                         : notification.DeliveryTime.ToUniversalTime();
    GameNotification scheduled = notification;
    // The returned id may differ from the one requested, so it replaces it in the entry and serves
    // as the map key. FindPending and CancelNotification must be called with this id.
    scheduled.Id = Service().Schedule(std::move(local));
    auto entry = std::make_shared<PendingNotification>(PendingNotification{std::move(scheduled), false});
    // The map and the caller share one entry, so a Reschedule the caller sets later is seen by
    // FindPending. An older entry under the same id is replaced.
    m_pending[entry->Notification.Id] = entry;
    return entry;
}

void DesktopNotificationsManager::CancelAllNotifications() {
    m_pending.clear();
    Service().CancelAll();
}

void DesktopNotificationsManager::Update() {
    // Unscaled time keeps the polling steady when the game's time scale is changed or set to zero.
    m_sincePoll += Platform::Engine::Time::UnscaledDeltaTime();
    if (m_sincePoll < POLL_INTERVAL) {
        return;
    }
    // Starting again from zero drops the excess: a frame of 3.5 seconds leads to one poll, not
    // three.
    m_sincePoll = 0;
    Service().Poll();
}

}  // namespace VRDA::UI::Project
