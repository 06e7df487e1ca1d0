#pragma once

namespace VRDA::Domain::Notification {

// The push topic every device subscribes to while push notifications are wanted.
struct Remote {
    static constexpr const char* NOTIFICATION_TOPIC = "all";
};

}  // namespace VRDA::Domain::Notification
