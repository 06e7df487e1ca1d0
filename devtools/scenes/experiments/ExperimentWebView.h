#pragma once

#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace VRDA::Test::Player {

// The experiments' own web view. The desktop has no embedded browser, so a load fetches the page
// over the platform's web client (https only) and tells the callbacks what happened: started,
// then finished or an error. A page that loaded opens in the system browser while the view is
// visible, once per load. Pages send no messages on the desktop; the message callback is kept
// for the form of the call and never runs. The players' web views are not this one.
class ExperimentWebView final : public Platform::Engine::Component {
public:
    struct Callbacks {
        std::function<void(const std::string& message)> error;
        std::function<void(const std::string& url)> loaded;
        std::function<void(const std::string& url)> started;
        std::function<void(const std::string& message)> message;
    };
    struct Options {
        bool transparent = false;
        // Empty: the web client's own.
        std::string userAgent;
    };

    // Default options: not transparent, the web client's user agent.
    void Init(Callbacks callbacks);
    void Init(Callbacks callbacks, Options options);
    // A page that is not https is refused through the error callback, and nothing is fetched.
    void Load(std::string url);
    void SetMargins(int left, int top, int right, int bottom);
    void SetVisibility(bool visible);

    bool IsVisible() const noexcept { return m_visible; }
    // The page that last loaded, and whether it was handed to the browser.
    const std::string& LoadedUrl() const noexcept { return m_loadedUrl; }
    bool OpenedInBrowser() const noexcept { return m_opened; }
    struct Margins {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };
    const Margins& GetMargins() const noexcept { return m_margins; }

private:
    Platform::Engine::OwnedTask<void> Fetch(std::string url);
    void OpenLoadedPage();

    Callbacks m_callbacks;
    Options m_options;
    Margins m_margins;
    std::string m_loadedUrl;
    bool m_visible = false;
    bool m_opened = false;
    Platform::Task<void> m_fetch;
};

}  // namespace VRDA::Test::Player
