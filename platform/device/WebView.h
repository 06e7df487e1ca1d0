#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Platform::Device {

// The in-app web page, shown in the system browser: https pages only. The extra request
// headers a page would be sent with (the web content's Basic credentials among them) cannot
// travel with a browser launch, and are never put into the address instead.
class WebView {
public:
    // Answers whether the browser was started; opened, when given, learns whether the page opened.
    static bool Open(std::string_view url, const std::map<std::string, std::string>& headers = {},
                     std::function<void(bool opened)> opened = {});
};

}  // namespace Platform::Device
