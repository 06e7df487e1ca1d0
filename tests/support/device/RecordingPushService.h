#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/repository/device/IPushService.h"
#include "platform/async/Task.h"

namespace VRDA::Tests::Support {

// A push-messaging service that answers its check with `status` (or holds it until Answer when
// `hold` is set), keeps the handlers it is given and raises events only when a test asks.
class RecordingPushService final : public Infrastructure::Repository::Device::IPushService {
public:
    using TokenHandler = std::function<void(const Infrastructure::Repository::Device::PushTokenReceived&)>;
    using MessageHandler =
        std::function<void(const Infrastructure::Repository::Device::PushMessageReceived&)>;

    Platform::Task<int> CheckAndFixDependencies() override {
        ++checks;
        if (!hold) {
            return Platform::Tasks::FromResult(int{status});
        }
        m_pending.emplace();
        return m_pending->Task();
    }
    void AddTokenReceivedHandler(TokenHandler handler) override {
        tokenHandlers.push_back(std::move(handler));
    }
    void AddMessageReceivedHandler(MessageHandler handler) override {
        messageHandlers.push_back(std::move(handler));
    }

    // Ends a held check with the status.
    void Answer(int answer) {
        if (m_pending) {
            m_pending->SetResult(answer);
        }
    }
    void RaiseToken(const std::string& token) const {
        for (const auto& handler : tokenHandlers) {
            handler({.Token = token});
        }
    }
    void RaiseMessage(const std::string& from) const {
        for (const auto& handler : messageHandlers) {
            handler({.From = from});
        }
    }

    int status = Infrastructure::Repository::Device::IPushService::STATUS_AVAILABLE;
    bool hold = false;
    int checks = 0;
    std::vector<TokenHandler> tokenHandlers;
    std::vector<MessageHandler> messageHandlers;

private:
    std::optional<Platform::TaskCompletionSource<int>> m_pending;
};

}  // namespace VRDA::Tests::Support
