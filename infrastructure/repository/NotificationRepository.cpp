#include "infrastructure/repository/NotificationRepository.h"

#include <utility>

#include "domain/notification/Local.h"
#include "domain/system/Result.h"
#include "infrastructure/repository/LazyInstance.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Repository {

using Domain::System::IResult;
using Domain::System::Result;
using Local = Domain::Notification::Local;
using Impl = NotificationRepository::NotificationRepositoryImpl;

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
        pending && pending->Notification.DeliveryTime == deliveryTime &&
        pending->Notification.Title == localNotification->Title().Value() &&
        pending->Notification.Body == localNotification->Body().Value()) {
        co_return Result::Success(true);
    }
    // Awaited, so the main thread goes on with its frame while the file is read.
    auto loading = m_savedataConnenction.Load();
    const SaveData::Data data = co_await loading;
    if (!data.IsEnabledPushNotifications) {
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
