#pragma once

#include <functional>
#include <string>

namespace Platform::Device {

// The page view laid over a dialog: one per run, reused for every page. Extra request headers stay
// with the view until removed, so a caller that sends a credential to one host removes it before a
// page of another host.
class IWebView {
public:
    virtual ~IWebView() = default;

    // Once, before the first page: no callbacks, an opaque background, the default user agent.
    virtual void SetUp() = 0;
    virtual void AddCustomHeader(const std::string& name, const std::string& value) = 0;
    virtual void RemoveCustomHeader(const std::string& name) = 0;
    virtual void Load(const std::string& url) = 0;
    virtual void SetVisibility(bool visible) = 0;
    // Absolute screen pixels between the view and each screen edge.
    virtual void SetMargins(int left, int top, int right, int bottom) = 0;
    // False where pages are shown outside the game (in the system browser), so the dialog under the
    // view stays visible and should say where the page went.
    virtual bool ShowsPagesInPlace() const = 0;
    // Where pages open outside the game: told, on the main thread, whether each loaded page
    // really opened there, so the dialog never claims a page that did not open.
    virtual void SetPageOpenedHandler(std::function<void(bool opened)> handler) { (void)handler; }
};

}  // namespace Platform::Device
