#include "devtools/scenes/experiments/SampleWeb.h"

#include <string>
#include <utility>

#include "devtools/scenes/experiments/ExperimentWebView.h"
#include "devtools/scenes/experiments/SampleTest.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/ui/Screen.h"

namespace VRDA::Test::Player {

void SampleWeb::Start() {
    if (m_webview == nullptr) {
        return;
    }
    // No error, start or finish callback: only the page's messages.
    ExperimentWebView::Callbacks callbacks;
    callbacks.message = [](const std::string& message) { Platform::Log::Info(message); };
    m_webview->Init(std::move(callbacks));
    m_webview->Load(Platform::Settings::Instance().Get(SampleTest::PAGE_URL));
    const int width = Platform::UI::Screen::Width();
    const int height = Platform::UI::Screen::Height();
    m_webview->SetMargins(width / 4, height / 4, width / 4, height / 4);
    m_webview->SetVisibility(true);
}

}  // namespace VRDA::Test::Player
