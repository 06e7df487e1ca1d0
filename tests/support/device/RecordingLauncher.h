#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/device/UrlOpener.h"

namespace VRDA::Tests::Support {

// The system browser, recorded instead: every launch succeeds and keeps its last argument, the
// address it was asked to open.
class RecordingLauncher final : public Platform::Device::IProcessLauncher {
public:
    bool Launch(const std::vector<std::string>& arguments) override {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_urls.push_back(arguments.empty() ? std::string() : arguments.back());
        return true;
    }
    std::vector<std::string> Urls() const {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_urls;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_urls;
};

}  // namespace VRDA::Tests::Support
