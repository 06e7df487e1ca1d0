/*
 * Keeps notification channels, the notifications waiting for their time and those already
 * delivered, all under one mutex. A channel has to be registered before anything can be scheduled
 * on it. Poll moves what has come due from the waiting list to the delivered one and hands it to
 * the presenter, so a notification appears at the first Poll at or after its time.
 */
#include "platform/device/LocalNotifications.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

#ifdef VRDA_HAVE_LIBNOTIFY
#include <libnotify/notify.h>
#endif

namespace Platform::Device {

namespace {

#ifdef VRDA_HAVE_LIBNOTIFY
// Shows through the session's notification service; says once in the log when none answers.
class DesktopPresenter final : public INotificationPresenter {
public:
    void Show(const LocalNotification& notification) override {
        if (!Ready())
            return;
        NotifyNotification* shown =
            notify_notification_new(notification.title.c_str(), notification.text.c_str(), nullptr);
        GError* error = nullptr;
        if (!notify_notification_show(shown, &error)) {
            Log::Warning(std::string("The notification service refused a notification: ") +
                         (error ? error->message : "?"));
            // The error belongs to this method once set; the checks also allow for a failure that
            // sets none.
            if (error)
                g_error_free(error);
        }
        g_object_unref(G_OBJECT(shown));
    }

private:
    bool Ready() {
        // The service is checked once, at the first Show, and the answer holds for the presenter's
        // life: a service that starts later is not picked up.
        std::call_once(m_once, [this] {
            if (!notify_init("vrda")) {
                Log::Warning("No notification service; notifications stay in the app.");
                return;
            }
            // Starting at null makes the g_free calls harmless if the query fails without filling
            // these in.
            char *name = nullptr, *vendor = nullptr, *version = nullptr, *specVersion = nullptr;
            m_ready = notify_get_server_info(&name, &vendor, &version, &specVersion);
            g_free(name);
            g_free(vendor);
            g_free(version);
            g_free(specVersion);
            if (!m_ready)
                Log::Warning("No notification service answers; notifications stay in the app.");
        });
        return m_ready;
    }
    std::once_flag m_once;
    bool m_ready = false;
};
#endif

}  // namespace

LocalNotifications::LocalNotifications(std::shared_ptr<INotificationPresenter> presenter)
    : m_presenter(std::move(presenter)) {
#ifdef VRDA_HAVE_LIBNOTIFY
    // Without libnotify a null presenter stays null, and Poll then records notifications without
    // showing them.
    if (!m_presenter)
        m_presenter = std::make_shared<DesktopPresenter>();
#endif
}

LocalNotifications& LocalNotifications::Instance() {
    static LocalNotifications instance;
    return instance;
}

void LocalNotifications::RegisterChannel(NotificationChannel channel) {
    std::lock_guard lock(m_mutex);
    // The id is copied out first because the channel is moved into the map. Registering an id
    // again replaces its channel.
    std::string id = channel.id;
    m_channels[std::move(id)] = std::move(channel);
}

std::vector<NotificationChannel> LocalNotifications::Channels() const {
    std::lock_guard lock(m_mutex);
    std::vector<NotificationChannel> channels;
    for (const auto& [id, channel] : m_channels)
        channels.push_back(channel);
    return channels;
}

int LocalNotifications::Schedule(LocalNotification notification) {
    std::lock_guard lock(m_mutex);
    // Checked before any change, so a refused notification leaves the ids and the waiting list as
    // they were.
    if (!m_channels.contains(notification.channelId)) {
        throw ArgumentException("No notification channel " + notification.channelId + " is registered.");
    }
    if (notification.id == 0) {
        notification.id = m_nextId;
    }
    // Keeps generated ids above those chosen by callers: with m_nextId at 3, scheduling id 7 moves
    // it to 8, and the next notification with id 0 becomes 8.
    m_nextId = std::max(m_nextId, notification.id + 1);
    // An id is in the waiting list at most once, so scheduling it again replaces the earlier
    // entry.
    std::erase_if(m_scheduled, [&](const LocalNotification& each) { return each.id == notification.id; });
    const int id = notification.id;
    m_scheduled.push_back(std::move(notification));
    return id;
}

// False when no waiting notification has the id, which includes one that Poll has already taken.
bool LocalNotifications::Cancel(int id) {
    std::lock_guard lock(m_mutex);
    return std::erase_if(m_scheduled, [&](const LocalNotification& each) { return each.id == id; }) > 0;
}

void LocalNotifications::CancelAll() {
    std::lock_guard lock(m_mutex);
    m_scheduled.clear();
}

std::vector<LocalNotification> LocalNotifications::Scheduled() const {
    std::lock_guard lock(m_mutex);
    return m_scheduled;
}

std::vector<LocalNotification> LocalNotifications::Delivered() const {
    std::lock_guard lock(m_mutex);
    return m_delivered;
}

int LocalNotifications::Poll() {
    std::vector<LocalNotification> due;
    std::shared_ptr<INotificationPresenter> presenter;
    {
        std::lock_guard lock(m_mutex);
        const DateTime now = Clock::Instance().UtcNow();
        for (auto it = m_scheduled.begin(); it != m_scheduled.end();) {
            if (it->fireTime <= now) {
                due.push_back(std::move(*it));
                it = m_scheduled.erase(it);
            } else {
                ++it;
            }
        }
        // Notifications that came due between two polls are shown oldest first; the stable sort
        // keeps those with equal times in list order.
        std::stable_sort(due.begin(), due.end(), [](const LocalNotification& a, const LocalNotification& b) {
            return a.fireTime < b.fireTime;
        });
        // Copied, not moved, because due is still needed for showing and for the count.
        m_delivered.insert(m_delivered.end(), due.begin(), due.end());
        presenter = m_presenter;
    }
    // Showing happens after the lock is released, so a slow presenter does not hold up other
    // threads. The local shared_ptr keeps the presenter alive meanwhile.
    if (presenter) {
        for (const LocalNotification& notification : due)
            presenter->Show(notification);
    }
    // Counts what came due, even if there was no presenter or the service refused it.
    return static_cast<int>(due.size());
}

}  // namespace Platform::Device
