#pragma once

#include <memory>

#include "domain/notification/ILocalNotification.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"
#include "platform/core/DateTime.h"

namespace VRDA::Domain::Notification {

// The local notifications scheduled on the device.
class IRepository {
public:
    virtual ~IRepository() = default;

    // Schedules the notification for deliveryTime, replacing a pending one with the same id; true
    // when scheduled, false when push notifications are off.
    virtual Platform::Task<System::IResult<bool>> SetLocalNotification(
        std::shared_ptr<const ILocalNotification> localNotification, ::Platform::DateTime deliveryTime) = 0;
    // Cancels every pending local notification; true.
    virtual Platform::Task<System::IResult<bool>> CancelAll() = 0;
};

}  // namespace VRDA::Domain::Notification
