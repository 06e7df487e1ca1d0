/*
 * Builds a rich text view for a URL and places it inside a scroll view of the scene. Info_Show
 * first makes sure that the scroll view has a handler component and a "Content" object, and only
 * then builds the view. The view gets two callbacks that route its requests through the
 * framework's header hook and response handling, so it needs no knowledge of Kestro itself.
 */
#include "framework/Info/IRichTextViewHandler.h"
#include "framework/Info/RichTextView.h"
#include "framework/Kestro.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/GameObject.h"

namespace KestroFramework {

namespace {

// The first of object and its descendants named name that has a rectangle, in tree order.
Platform::Engine::GameObject* FindRect(Platform::Engine::GameObject& object, const std::string& name) {
    // An object with the right name but no rectangle is not a match, yet its children are still
    // searched. The object is tested before its children, so an outer match wins over a nested
    // one.
    if (object.Name() == name && object.GetRectTransform() != nullptr) {
        return &object;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (auto* found = FindRect(*object.GetChild(i), name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void Kestro::Info_Show(Platform::Engine::GameObject& scrollView, const std::string& url,
                       std::optional<std::string> viewName) {
    Info::IRichTextViewHandler* handler = nullptr;
    // The handler is looked for on the scroll view object itself. The cast goes from component to
    // interface and gives null for components that do not implement it, so after the loop handler
    // is null unless the last one tested matched.
    for (Platform::Engine::Component* component : scrollView.GetComponents<Platform::Engine::Component>()) {
        handler = dynamic_cast<Info::IRichTextViewHandler*>(component);
        if (handler != nullptr) {
            break;
        }
    }
    if (handler == nullptr) {
        throw Platform::InvalidOperationException(
            "the information scroll view needs a component implementing IRichTextViewHandler");
    }
    // Checked before Build, so a badly set up scroll view throws without leaving a half-placed
    // view behind.
    Platform::Engine::GameObject* content = FindRect(scrollView, "Content");
    if (content == nullptr) {
        throw Platform::InvalidOperationException(
            "the information scroll view needs a \"Content\" object like the default scroll view");
    }
    Platform::Engine::RectTransform* own = scrollView.GetRectTransform();
    // Without a rectangle of its own the scroll view passes a default Vector2 as the size.
    const Platform::Engine::Vector2 size = own != nullptr ? own->SizeDelta() : Platform::Engine::Vector2{};

    // Looks up the framework at call time instead of capturing it. With no framework or no hook,
    // the headers go back as they came.
    auto requestHeader = [](const std::string& method, const std::string& requestUrl,
                            Info::RichTextView::Headers headers, const Info::RichTextView::Data& data) {
        Kestro* self = Kestro::kestro;
        if (self == nullptr || !self->httpRequestHeaderDelegate) {
            return headers;
        }
        return self->httpRequestHeaderDelegate(method, requestUrl, std::move(headers), data);
    };
    auto response = [](const std::string& connectionId, const Info::RichTextView::ResponseHeaders& headers,
                       int code, const Info::RichTextView::Data& data, const std::string& errorReason,
                       Info::RichTextView::SucceededAction succeeded,
                       Info::RichTextView::FailedAction failed) {
        Kestro* self = Kestro::kestro;
        if (self == nullptr) {
            failed(connectionId, code, "Kestro is null.");
            return;
        }
        // The view's failure action takes no KestroStatus, so a small wrapper drops that argument
        // and passes on the id, code and reason.
        self->HttpResponseHandling(
            connectionId, headers, code, data, errorReason, std::move(succeeded),
            [failed = std::move(failed)](const std::string& id, int failedCode, const std::string& reason,
                                         KestroStatus) { failed(id, failedCode, reason); });
    };
    Platform::Engine::GameObject* view = Info::RichTextView::Build(
        url, *handler, size, viewName.value_or(Info::RichTextView::DEFAULT_ROOT_NAME), requestHeader,
        response);
    view->SetParent(content, false);
}

}  // namespace KestroFramework
