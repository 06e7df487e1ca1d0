#pragma once

#include <string>

namespace Platform::Engine {
class GameObject;
}

namespace KestroFramework::Info {

// The events of a rich-text view, taken by a component of the object that shows it.
class IRichTextViewHandler {
public:
    virtual ~IRichTextViewHandler() = default;

    // The page is shown in view, which is already as tall as its text.
    virtual void OnRichTextViewLoaded(Platform::Engine::GameObject& view) = 0;
    virtual void OnRichTextViewLoadFailed(const std::string& connectionId, int code,
                                          const std::string& reason) = 0;
};

}  // namespace KestroFramework::Info
