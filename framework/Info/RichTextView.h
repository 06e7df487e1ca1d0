#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/net/HttpHeaders.h"

namespace Platform::UI {
class Text;
}

namespace KestroFramework::Info {

class IRichTextViewHandler;

// A page of rich text loaded from a URL: its object holds one wrapping text, as wide as the view
// and as tall as the text wants. The request goes through the caller's header hook, the reply
// through the caller's response handling; the outcome goes to the handler.
class RichTextView final : public Platform::Engine::Component {
public:
    static constexpr const char* DEFAULT_ROOT_NAME = "RichTextView";
    static constexpr double TIMEOUT_SEC = 5.0;

    using Headers = std::shared_ptr<Platform::OrderedMap<std::string, std::string>>;
    using Data = std::variant<std::monostate, std::string, std::vector<std::uint8_t>>;
    using ResponseHeaders = std::optional<Platform::Net::HttpHeaders>;
    using RequestHeaderDelegate = std::function<Headers(const std::string& method, const std::string& url,
                                                        Headers headers, const Data& data)>;
    using SucceededAction = std::function<void(const std::string& connectionId, const Data& data)>;
    using FailedAction =
        std::function<void(const std::string& connectionId, int code, const std::string& reason)>;
    using ResponseDelegate = std::function<void(
        const std::string& connectionId, const ResponseHeaders& headers, int code, const Data& data,
        const std::string& errorReason, SucceededAction succeeded, FailedAction failed)>;

    // Makes the view object (without a parent) and starts loading url into it. handler must stay
    // while the view lives; a view destroyed before the reply reports nothing.
    static Platform::Engine::GameObject* Build(const std::string& url, IRichTextViewHandler& handler,
                                               Platform::Engine::Vector2 size, const std::string& viewName,
                                               RequestHeaderDelegate requestHeader,
                                               ResponseDelegate response);

    Platform::UI::Text& Body() const;
    const std::string& ConnectionId() const noexcept { return m_connectionId; }

private:
    Platform::Engine::Routine LoadRoutine(std::string url, Headers headers, ResponseDelegate response);
    void Show(const std::string& body);

    IRichTextViewHandler* m_handler = nullptr;
    Platform::UI::Text* m_body = nullptr;
    std::string m_connectionId;
};

}  // namespace KestroFramework::Info
