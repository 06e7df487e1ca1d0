#pragma once

#include <functional>
#include <string>

#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Repository::Device {

// The registration token the push-messaging service hands out.
struct PushTokenReceived {
    std::string Token;
};

// A message that reached the device; only its sender is read.
struct PushMessageReceived {
    std::string From;
};

// The device's push-messaging service as the app starts it.
class IPushService {
public:
    // The dependency check's answer when everything the service needs is there.
    static constexpr int STATUS_AVAILABLE = 0;

    virtual ~IPushService() = default;

    // Checks, and fixes where it can, what the service needs; the answer is STATUS_AVAILABLE or a
    // status naming what is missing. May finish on another thread.
    virtual Platform::Task<int> CheckAndFixDependencies() = 0;

    // The handlers may be called on any thread at any later time, and are kept for the process's
    // life.
    virtual void AddTokenReceivedHandler(std::function<void(const PushTokenReceived&)> handler) = 0;
    virtual void AddMessageReceivedHandler(std::function<void(const PushMessageReceived&)> handler) = 0;
};

// The process's push-messaging service. A desktop has none: its check answers
// STATUS_NOT_ON_DESKTOP and it never raises an event.
class PushService {
public:
    static constexpr int STATUS_NOT_ON_DESKTOP = 1;

    PushService() = delete;

    static IPushService& Instance();
    // Makes Instance() answer service (null: the desktop one again) until the next reset.
    static IPushService* SetForTesting(IPushService* service);
};

}  // namespace VRDA::Infrastructure::Repository::Device
