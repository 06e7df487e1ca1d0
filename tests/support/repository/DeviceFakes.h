#pragma once

// Recording stand-ins for the device services the repositories use: the push topics, the scene
// root's local-notification manager and the device facts. Header-only, so that the support library
// needs no repository code.

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/repository/device/IDeviceFacts.h"
#include "infrastructure/repository/device/ILocalNotificationsManager.h"
#include "infrastructure/repository/device/IPushTopics.h"

namespace VRDA::Tests::Support::Repository {

namespace Device = Infrastructure::Repository::Device;

// Records every topic change ("+all" subscribed, "-all" unsubscribed) and answers as scripted.
class RecordingPushTopics final : public Device::IPushTopics {
public:
    Platform::Task<Device::TopicChange> Subscribe(std::string topic) override { return Change("+" + topic); }
    Platform::Task<Device::TopicChange> Unsubscribe(std::string topic) override {
        return Change("-" + topic);
    }

    void Answer(Device::TopicChange answer) { m_answer = answer; }
    // Every later change faults its task.
    void Fail() { m_fail = true; }
    const std::vector<std::string>& Changes() const noexcept { return m_changes; }

private:
    Platform::Task<Device::TopicChange> Change(std::string change) {
        m_changes.push_back(std::move(change));
        return Changed(m_fail, m_answer);
    }
    static Platform::Task<Device::TopicChange> Changed(bool fail, Device::TopicChange answer) {
        if (fail) {
            throw std::runtime_error("the push service refused the topic change");
        }
        co_return answer;
    }

    Device::TopicChange m_answer = Device::TopicChange::Done;
    bool m_fail = false;
    std::vector<std::string> m_changes;
};

// The notification service of a device, in memory: what is pending by id, and every call made.
class RecordingNotificationsManager final : public Device::ILocalNotificationsManager {
public:
    std::unique_ptr<Device::GameNotification> CreateNotification() override {
        ++creates;
        return canCreate ? std::make_unique<Device::GameNotification>() : nullptr;
    }
    std::shared_ptr<const Device::PendingNotification> FindPending(std::int32_t id) const override {
        const auto found = pending.find(id);
        return found == pending.end() ? nullptr : found->second;
    }
    void CancelNotification(std::int32_t id) override {
        cancelled.push_back(id);
        pending.erase(id);
    }
    std::shared_ptr<Device::PendingNotification> ScheduleNotification(
        const Device::GameNotification& notification) override {
        auto entry =
            std::make_shared<Device::PendingNotification>(Device::PendingNotification{notification, true});
        pending[notification.Id] = entry;
        ++schedules;
        return entry;
    }
    void CancelAllNotifications() override {
        ++cancelAlls;
        pending.clear();
    }

    bool canCreate = true;
    std::map<std::int32_t, std::shared_ptr<Device::PendingNotification>> pending;
    std::vector<std::int32_t> cancelled;
    int creates = 0;
    int schedules = 0;
    int cancelAlls = 0;
};

// Device facts as a test sets them.
class FakeDeviceFacts final : public Device::IDeviceFacts {
public:
    std::optional<float> BatteryFraction() const override {
        if (batteryError) {
            std::rethrow_exception(batteryError);
        }
        return battery;
    }
    std::string ModelName() const override { return model; }
    std::string OSVersion() const override { return os; }

    std::optional<float> battery = 1.0f;
    std::exception_ptr batteryError;
    std::string model = "Test Model";
    std::string os = "TestOS 1.0";
};

}  // namespace VRDA::Tests::Support::Repository
