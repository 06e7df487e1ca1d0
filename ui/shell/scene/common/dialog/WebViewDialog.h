#pragma once

#include <functional>

#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace Platform::Engine {
class RectTransform;
}
namespace Platform::UI {
class Image;
}

namespace VRDA::UI::Scene::Common::Dialog {

// The frame, title bar and close button the game draws around a web page. The page shows once the
// open animation has finished and goes when closing starts; the owner of the web view registers
// what that means.
class WebViewDialog : public SingleButtonDialog {
public:
    struct PageParts {
        Platform::UI::Image* bgImage = nullptr;
        // Where the page is shown.
        Platform::Engine::RectTransform* viewRectTrans = nullptr;
    };

    void SetPageParts(const PageParts& parts) { m_pageParts = parts; }
    Platform::Engine::RectTransform* ViewRectTrans() const noexcept { return m_pageParts.viewRectTrans; }

    void RegisterWebViewOpenEvent(std::function<void()> event) { m_webViewOpenEvent = std::move(event); }
    void RegisterWebViewCloseEvent(std::function<void()> event) { m_webViewCloseEvent = std::move(event); }

protected:
    void OnFinishOpen() override;
    void OnStartClose() override;

private:
    PageParts m_pageParts;
    std::function<void()> m_webViewOpenEvent;
    std::function<void()> m_webViewCloseEvent;
};

}  // namespace VRDA::UI::Scene::Common::Dialog
