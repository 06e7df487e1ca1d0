/*
 * Builds a text object and fills it from a web request that runs as a coroutine on the view's own
 * component. Build sets up the object, lets the header hook supply the headers and starts
 * LoadRoutine. That routine sends the request, waits for the reply and hands the outcome to the
 * response hook or, without one, judges it by the status code. Both ways use the same two
 * callbacks, and the success callback sizes the view through Show before it tells the handler.
 */
#include "framework/Info/RichTextView.h"

#include <chrono>

#include "framework/Info/IRichTextViewHandler.h"
#include "platform/async/Task.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Guid.h"
#include "platform/engine/GameObject.h"
#include "platform/net/IWebClient.h"
#include "platform/ui/Text.h"

namespace KestroFramework::Info {

Platform::Engine::GameObject* RichTextView::Build(const std::string& url, IRichTextViewHandler& handler,
                                                  Platform::Engine::Vector2 size, const std::string& viewName,
                                                  RequestHeaderDelegate requestHeader,
                                                  ResponseDelegate response) {
    Platform::Engine::GameObject* view = Platform::Engine::GameObject::CreateUI(viewName);
    auto& rect = *view->GetRectTransform();
    // The width is fixed now because it decides where the text wraps; the height stays 0 until
    // Show can measure the text.
    rect.SetSizeDelta({size.x, 0});
    auto& body = view->AddComponent<Platform::UI::Text>();
    body.SetSupportRichText(true);
    body.SetHorizontalOverflow(Platform::UI::HorizontalWrapMode::Wrap);
    body.SetVerticalOverflow(Platform::UI::VerticalWrapMode::Overflow);
    auto& self = view->AddComponent<RichTextView>();
    // These fields must be set before the coroutine starts, since LoadRoutine and Show read them.
    self.m_handler = &handler;
    self.m_body = &body;
    self.m_connectionId = "info_" + Platform::Guid::NewGuid().ToString();

    Headers headers = std::make_shared<Platform::OrderedMap<std::string, std::string>>();
    if (requestHeader) {
        // What the hook returns replaces the header map; a null map adds no headers.
        headers = requestHeader("GET", url, headers, Data(std::string()));
    }
    self.StartCoroutine(self.LoadRoutine(url, std::move(headers), std::move(response)));
    return view;
}

Platform::UI::Text& RichTextView::Body() const {
    return *m_body;
}

// The parameters are taken by value so that the coroutine keeps its own copies; references could
// dangle once Build has returned.
Platform::Engine::Routine RichTextView::LoadRoutine(std::string url, Headers headers,
                                                    ResponseDelegate response) {
    Platform::Net::WebRequest request;
    request.method = Platform::Net::HttpMethod::Get;
    request.url = url;
    if (headers) {
        for (const auto& [name, value] : *headers) {
            request.headers.Set(name, value);
        }
    }
    request.timeout = std::chrono::milliseconds(static_cast<long>(TIMEOUT_SEC * 1000));
    int code = 0;
    ResponseHeaders responseHeaders;
    std::string body;
    std::string errorReason;
    // If Send throws there is no task to wait for. The flag skips the wait, and the failure is
    // still reported below, with code 0.
    bool sent = true;
    Platform::Task<Platform::Net::WebResponse> sending;
    try {
        sending = Platform::Net::WebClient::Instance()->Send(std::move(request));
    } catch (...) {
        sent = false;
        errorReason = Platform::DescribeException(std::current_exception());
    }
    if (sent) {
        co_yield sending;
        try {
            const Platform::Net::WebResponse& reply = sending.Result();
            code = static_cast<int>(reply.statusCode);
            responseHeaders = reply.headers;
            body = reply.body;
            // The reply's own error text comes first; an HTTP error without one gets a reason such
            // as "HTTP/1.1 404".
            errorReason =
                reply.error.empty() && reply.IsHttpError() ? "HTTP/1.1 " + std::to_string(code) : reply.error;
        } catch (...) {
            errorReason = Platform::DescribeException(std::current_exception());
        }
    }
    IRichTextViewHandler* handler = m_handler;
    // The response hook may keep the callbacks and call them later, so they hold the view weakly
    // and do nothing once it is gone. The raw handler pointer is used only after that check,
    // because the handler has to last only as long as the view.
    const Platform::Engine::WeakRef<RichTextView> self(this);
    SucceededAction succeeded = [self, handler](const std::string&, const Data& data) {
        if (!self) {
            return;
        }
        const auto* text = std::get_if<std::string>(&data);
        self->Show(text != nullptr ? *text : std::string());
        handler->OnRichTextViewLoaded(self->GetGameObject());
    };
    FailedAction failed = [self, handler](const std::string& connectionId, int failedCode,
                                          const std::string& reason) {
        if (self) {
            handler->OnRichTextViewLoadFailed(connectionId, failedCode, reason);
        }
    };
    if (response) {
        // With a hook the status code decides nothing here: the hook picks the callback and may
        // accept a 404 or reject a 200.
        response(m_connectionId, responseHeaders, code, Data(body), errorReason, succeeded, failed);
    } else if (code >= 200 && code <= 299) {
        succeeded(m_connectionId, Data(body));
    } else {
        failed(m_connectionId, code, errorReason);
    }
}

// The text goes in before the measuring, because the preferred height depends on it; the width is
// kept.
void RichTextView::Show(const std::string& body) {
    m_body->SetText(body);
    auto& rect = *GetGameObject().GetRectTransform();
    rect.SetSizeDelta({rect.SizeDelta().x, m_body->PreferredHeight()});
}

}  // namespace KestroFramework::Info
