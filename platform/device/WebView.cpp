/*
 * Passes a page address and its callback on to UrlOpener::OpenURL, which decides whether it may be
 * opened; the headers affect nothing but a log line.
 */
#include "platform/device/WebView.h"

#include "platform/core/Log.h"
#include "platform/device/UrlOpener.h"

namespace Platform::Device {

bool WebView::Open(std::string_view url, const std::map<std::string, std::string>& headers,
                   std::function<void(bool opened)> opened) {
    // Only the number of headers is logged, as their values may hold credentials.
    if (!headers.empty()) {
        Log::Info("The browser is opened without the page's " + std::to_string(headers.size()) +
                  " extra request headers.");
    }
    return UrlOpener::OpenURL(url, std::move(opened));
}

}  // namespace Platform::Device
