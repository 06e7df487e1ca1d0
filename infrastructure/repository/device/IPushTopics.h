#pragma once

#include <string>

#include "platform/async/Task.h"

namespace VRDA::Infrastructure::Repository::Device {

// How a topic change of the push-messaging service ended. A change the service could not make
// faults its task instead.
enum class TopicChange {
    Done,
    // The device has no push-messaging service (a desktop): nothing was changed.
    NotAvailable,
};

// The device's subscription to the push-messaging service's topics.
class IPushTopics {
public:
    virtual ~IPushTopics() = default;

    virtual Platform::Task<TopicChange> Subscribe(std::string topic) = 0;
    virtual Platform::Task<TopicChange> Unsubscribe(std::string topic) = 0;
};

// The process's push topics: on a desktop there is no push-messaging service, so every change
// answers NotAvailable at once.
class PushTopics {
public:
    PushTopics() = delete;

    static IPushTopics& Instance();
    // Makes Instance() answer topics (null: the desktop one again) until the next reset.
    static IPushTopics* SetForTesting(IPushTopics* topics);
};

}  // namespace VRDA::Infrastructure::Repository::Device
