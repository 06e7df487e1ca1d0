#pragma once

#include "platform/engine/Component.h"

namespace VRDA::Test::Player {

class ExperimentWebView;

// Opens the experiments' page in the experiments' web view when its scene starts, with a quarter
// of the screen as margin on each side; the page's messages go to the log.
class SampleWeb final : public Platform::Engine::Component {
public:
    void SetWebView(ExperimentWebView* view) noexcept { m_webview = view; }

protected:
    void Start() override;

private:
    ExperimentWebView* m_webview = nullptr;
};

}  // namespace VRDA::Test::Player
