#pragma once

#include <map>
#include <string>

#include "platform/device/IWebView.h"

namespace Platform::Device {

// The desktop has no embedded web view: a page loaded into this one opens in the system browser as
// soon as the view is shown, once per load. The browser gets the bare address; the extra headers
// cannot travel with it and are never put into the address.
class BrowserWebView final : public IWebView {
public:
    void SetUp() override {}
    void AddCustomHeader(const std::string& name, const std::string& value) override;
    void RemoveCustomHeader(const std::string& name) override;
    void Load(const std::string& url) override;
    void SetVisibility(bool visible) override;
    void SetMargins(int, int, int, int) override {}
    bool ShowsPagesInPlace() const override { return false; }
    void SetPageOpenedHandler(std::function<void(bool opened)> handler) override {
        m_opened = std::move(handler);
    }

private:
    void OpenPendingPage();

    std::map<std::string, std::string> m_headers;
    std::string m_pendingUrl;
    bool m_visible = false;
    std::function<void(bool opened)> m_opened;
};

}  // namespace Platform::Device
