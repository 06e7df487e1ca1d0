/*
 * Answers whether the device has a usable network interface, unless a test has installed its own
 * answer in g_override.
 */
#include "platform/store/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <mutex>

namespace Platform::Store {

namespace {

std::mutex g_mutex;
std::function<bool()> g_override;

bool AnyInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return false;
    }
    bool up = false;
    // The loop ends at the first match; an interface counts only if it is up, running and not
    // loopback.
    for (const ifaddrs* entry = list; entry != nullptr && !up; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        up = (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0;
    }
    freeifaddrs(list);
    return up;
}

}  // namespace

bool NetworkReachability::IsReachable() {
    std::function<bool()> check;
    {
        // The function is copied under the lock and called after it is released, so a test's
        // function may itself call SetForTesting without deadlock.
        std::lock_guard lock(g_mutex);
        check = g_override;
    }
    return check ? check() : AnyInterfaceUp();
}

void NetworkReachability::SetForTesting(std::function<bool()> reachable) {
    std::lock_guard lock(g_mutex);
    g_override = std::move(reachable);
}

}  // namespace Platform::Store
