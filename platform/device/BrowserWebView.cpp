#include "platform/device/BrowserWebView.h"

#include <utility>

#include "platform/device/WebView.h"

namespace Platform::Device {

namespace {
constexpr const char* BLANK_PAGE = "about:blank";
}  // namespace

void BrowserWebView::AddCustomHeader(const std::string& name, const std::string& value) {
    m_headers[name] = value;
}

void BrowserWebView::RemoveCustomHeader(const std::string& name) {
    m_headers.erase(name);
}

void BrowserWebView::Load(const std::string& url) {
    // The blank page only clears an in-place view; there is nothing to clear in a browser.
    m_pendingUrl = url == BLANK_PAGE ? std::string() : url;
    if (m_visible)
        OpenPendingPage();
}

void BrowserWebView::SetVisibility(bool visible) {
    m_visible = visible;
    if (m_visible)
        OpenPendingPage();
}

void BrowserWebView::OpenPendingPage() {
    if (m_pendingUrl.empty())
        return;
    const std::string url = std::move(m_pendingUrl);
    m_pendingUrl.clear();
    WebView::Open(url, m_headers, m_opened);
}

}  // namespace Platform::Device
