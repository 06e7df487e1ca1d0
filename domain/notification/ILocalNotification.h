#pragma once

#include <cstdint>

#include "domain/notification/Body.h"
#include "domain/notification/Title.h"

namespace VRDA::Domain::Notification {

// A notification the client schedules on the device.
class ILocalNotification {
public:
    virtual ~ILocalNotification() = default;

    virtual const Notification::Title& Title() const = 0;
    virtual const Notification::Body& Body() const = 0;
    // The notification's id: one per kind, so scheduling a kind again replaces its pending one.
    virtual std::int32_t Value() const = 0;
};

}  // namespace VRDA::Domain::Notification
