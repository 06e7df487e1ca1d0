#include "infrastructure/repository/NotificationRepository.h"

#include <optional>
#include <utility>

#include "domain/notification/Local.h"
#include "domain/system/Result.h"
#include "infrastructure/repository/LazyInstance.h"
#include "platform/core/Exceptions.h"
#include "platform/core/TimeSpan.h"

namespace VRDA::Infrastructure::Repository {

using Domain::System::IResult;
using Domain::System::Result;
using Local = Domain::Notification::Local;
using Impl = NotificationRepository::NotificationRepositoryImpl;

namespace {

// Delivery times asked for the same full gauge differ by the timers' millisecond rounding from
// frame to frame; a notification service delivers to the second, so within one it is the same time.
// Both come from the game clock, so their kinds agree.
bool SameSecond(Platform::DateTime left, Platform::DateTime right) {
    const std::int64_t ticksPerSecond = Platform::TimeSpan::TicksPerSecond;
    return left.Ticks() / ticksPerSecond == right.Ticks() / ticksPerSecond;
}

}  // namespace

Impl::NotificationRepositoryImpl(std::shared_ptr<Device::ILocalNotificationsManager> notificationsManager,
                                 SaveData::ISaveDataConnection& savedataConnenction)
    : m_notificationsManager(std::move(notificationsManager)), m_savedataConnenction(savedataConnenction) {
    if (!m_notificationsManager) {
        throw Platform::ArgumentNullException("notificationsManager");
    }
}

Platform::Task<IResult<bool>> Impl::SetLocalNotification(
    std::shared_ptr<const Domain::Notification::ILocalNotification> localNotification,
    Platform::DateTime deliveryTime) {
    if (!localNotification) {
        throw Platform::ArgumentNullException("localNotification");
    }
    const std::int32_t id = localNotification->Value();
    if (const auto pending = m_notificationsManager->FindPending(id);
        pending && SameSecond(pending->Notification.DeliveryTime, deliveryTime) &&
        pending->Notification.Title == localNotification->Title().Value() &&
        pending->Notification.Body == localNotification->Body().Value()) {
        co_return Result::Success(true);
    }
    // Awaited, so the main thread goes on with its frame while the file is read. A new player's
    // header asks before any save file exists: no file holds a push choice, so nothing is scheduled,
    // and the stamina read that asked does not fail for it.
    std::optional<SaveData::Data> data;
    try {
        auto loading = m_savedataConnenction.Load();
        data = co_await loading;
    } catch (const Platform::IOException&) {
        co_return Result::Success(false);
    }
    if (!data->IsEnabledPushNotifications) {
        co_return Result::Success(false);
    }
    auto notification = m_notificationsManager->CreateNotification();
    if (!notification) {
        co_return Result::Success(false);
    }
    m_notificationsManager->CancelNotification(id);
    notification->Id = id;
    notification->Title = localNotification->Title().Value();
    notification->Body = localNotification->Body().Value();
    notification->Group = Local::CHANNEL_ID;
    notification->DeliveryTime = deliveryTime;
    notification->SmallIcon = Local::SMALL_ICON;
    notification->LargeIcon = Local::LARGE_ICON;
    notification->BadgeNumber = Local::BADGE_NUMBER;
    const auto pending = m_notificationsManager->ScheduleNotification(*notification);
    if (pending) {
        pending->Reschedule = false;
    }
    co_return Result::Success(true);
}

Platform::Task<IResult<bool>> Impl::CancelAll() {
    m_notificationsManager->CancelAllNotifications();
    co_return Result::Success(true);
}

Domain::Notification::IRepository& NotificationRepository::Instance() {
    static LazyInstance<Domain::Notification::IRepository> instance("NotificationRepository", [] {
        return std::make_shared<Impl>(Device::LocalNotificationsManager::Instance(),
                                      SaveData::SaveDataConnection::Instance());
    });
    return instance.Get();
}

}  // namespace VRDA::Infrastructure::Repository
