/*
 * Keeps the process-wide notification manager in one mutex-guarded slot. Registration fills the
 * slot, and a request for the instance copies the shared pointer out of it, or answers a
 * do-nothing manager while the slot is empty. Callers therefore get a non-null manager before any
 * registration has happened too.
 */
#include <memory>
#include <mutex>
#include <utility>

#include "infrastructure/repository/device/ILocalNotificationsManager.h"

namespace VRDA::Infrastructure::Repository::Device {
namespace {

// A device without a local-notification service (a desktop before the scene root registers one).
class NoNotifications final : public ILocalNotificationsManager {
public:
    std::unique_ptr<GameNotification> CreateNotification() override { return nullptr; }
    std::shared_ptr<const PendingNotification> FindPending(std::int32_t) const override { return nullptr; }
    void CancelNotification(std::int32_t) override {}
    // The answer is a non-null record built from the notification, though nothing is scheduled and
    // FindPending still answers null for it.
    std::shared_ptr<PendingNotification> ScheduleNotification(const GameNotification& notification) override {
        return std::make_shared<PendingNotification>(PendingNotification{notification, false});
    }
    void CancelAllNotifications() override {}
};

struct Registered {
    std::mutex mutex;
    std::shared_ptr<ILocalNotificationsManager> manager;
};

Registered& Current() {
    static Registered registered;
    return registered;
}

}  // namespace

std::shared_ptr<ILocalNotificationsManager> LocalNotificationsManager::Instance() {
    static const auto none = std::make_shared<NoNotifications>();
    auto& current = Current();
    std::lock_guard lock(current.mutex);
    // The copy is made under the lock and shares ownership, so a manager that a later Register
    // replaces lives on for callers still holding it.
    return current.manager ? current.manager : none;
}

// A null manager empties the slot, and Instance then answers the do-nothing manager again.
void LocalNotificationsManager::Register(std::shared_ptr<ILocalNotificationsManager> manager) {
    auto& current = Current();
    std::lock_guard lock(current.mutex);
    current.manager = std::move(manager);
}

}  // namespace VRDA::Infrastructure::Repository::Device
