/*
 * Builds the notification hub on first use and routes URL scheme links to the app's receiver. The
 * hub's observer registrations are passed on to KestroMainthreadDispatcher, and BasePath() becomes
 * the directory in which it looks for a link hand-over file.
 */
#include "framework/Kestro.h"
#include "framework/KestroMainthreadDispatcher.h"
#include "framework/Notification/Notifications.h"

namespace KestroFramework {

Notification::Notifications& Kestro::Notifications() {
    if (!_notifications) {
        _notifications = std::make_shared<Notification::Notifications>(
            [](const std::string& kind, Notification::Notifications::Handler handler) {
                KestroMainthreadDispatcher::AddNativeObserver(kind, std::move(handler));
            },
            BasePath());
    }
    return *_notifications;
}

void Kestro::Notification_SetURLSchemeReceiver(std::function<void(const URLSchemeParameters&)> onReceive) {
    Require().Notifications().SetURLSchemeReceiver(
        [onReceive = std::move(onReceive)](const URLSchemeParameters& parameters) {
            // Calling an empty std::function would throw std::bad_function_call.
            if (onReceive) {
                onReceive(parameters);
            }
        });
}

}  // namespace KestroFramework
