#include "devtools/scenes/debugpanel/DebugPanelOptions.h"

#include <array>

#include "platform/engine/Time.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::DevTools::DebugPanel {

namespace {

constexpr std::string_view GENERAL = "General";

constexpr std::array OPTIONS{
    DebugPanelOptions::Option{
        .category = GENERAL,
        .displayName = "TimeScale",
        .sort = 0,
        .increment = 1.0,
        .range = DebugPanelOptions::Range{0, 50},
        .kind = DebugPanelOptions::Kind::Number,
        .read = [](const DebugPanelOptions& options) { return static_cast<double>(options.TimeScale()); },
        .write = [](DebugPanelOptions& options,
                    double value) { options.SetTimeScale(static_cast<float>(value)); },
    },
    DebugPanelOptions::Option{
        .category = GENERAL,
        .displayName = "SHOW HTTP LOG",
        .sort = 1,
        .increment = std::nullopt,
        .range = std::nullopt,
        .kind = DebugPanelOptions::Kind::Switch,
        .read = [](const DebugPanelOptions& options) { return options.HTTPLogEnabled() ? 1.0 : 0.0; },
        .write = [](DebugPanelOptions& options, double value) { options.SetHTTPLogEnabled(value != 0); },
    },
};

}  // namespace

float DebugPanelOptions::TimeScale() const {
    return Platform::Engine::Time::TimeScale();
}

void DebugPanelOptions::SetTimeScale(float value) {
    Platform::Engine::Time::SetTimeScale(value);
}

bool DebugPanelOptions::HTTPLogEnabled() const {
    const UI::Project::SceneRoot* root = UI::Project::SceneRoot::I();
    return root != nullptr && root->ShowHTTPLog();
}

void DebugPanelOptions::SetHTTPLogEnabled(bool value) {
    if (UI::Project::SceneRoot* root = UI::Project::SceneRoot::I()) {
        root->SetHTTPLog(value);
    }
}

std::span<const DebugPanelOptions::Option> DebugPanelOptions::Options() {
    return OPTIONS;
}

}  // namespace VRDA::DevTools::DebugPanel
