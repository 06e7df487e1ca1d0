#include "devtools/scenes/debugpanel/DebugPanel.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/core/AppSettings.h"
#include "platform/core/Settings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Text.h"

namespace VRDA::DevTools::DebugPanel {

void DebugPanel::SetParts(Platform::Engine::GameObject* page, std::vector<Row> rows) {
    m_page = page;
    m_rows = std::move(rows);
}

bool DebugPanel::Init() {
    if (!Platform::Settings::Instance().Get(Platform::AppSettings::DEVELOPMENT_ENABLED)) {
        return false;
    }
    if (I() == nullptr) {
        Platform::Engine::GameObject* panel = Platform::Engine::Templates::Instantiate(TEMPLATE_NAME);
        Platform::Engine::DontDestroyOnLoad(panel);
    }
    return true;
}

DebugPanel* DebugPanel::I() {
    return Platform::Engine::GameObject::FindObjectOfType<DebugPanel>();
}

bool DebugPanel::Toggle() {
    DebugPanel* panel = I();
    if (panel == nullptr) {
        return false;
    }
    panel->Show(!panel->IsShown());
    return true;
}

bool DebugPanel::IsShown() const {
    return m_page != nullptr && m_page->ActiveSelf();
}

void DebugPanel::Show(bool shown) {
    if (m_page != nullptr) {
        m_page->SetActive(shown);
    }
    if (shown) {
        Refresh();
    }
}

void DebugPanel::Step(const DebugPanelOptions::Option& option, int direction) {
    if (option.kind != DebugPanelOptions::Kind::Number) {
        return;
    }
    double value = option.read(m_options) + direction * option.increment.value_or(1.0);
    if (option.range) {
        value = std::clamp(value, option.range->min, option.range->max);
    }
    option.write(m_options, value);
    Refresh();
}

void DebugPanel::Flip(const DebugPanelOptions::Option& option) {
    if (option.kind != DebugPanelOptions::Kind::Switch) {
        return;
    }
    option.write(m_options, option.read(m_options) != 0 ? 0.0 : 1.0);
    Refresh();
}

std::string DebugPanel::Format(const DebugPanelOptions::Option& option, double value) {
    if (option.kind == DebugPanelOptions::Kind::Switch) {
        return value != 0 ? "ON" : "OFF";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

void DebugPanel::Update() {
    if (IsShown()) {
        Refresh();
    }
}

void DebugPanel::Refresh() {
    for (const Row& row : m_rows) {
        if (row.value != nullptr) {
            row.value->SetText(Format(*row.option, row.option->read(m_options)));
        }
    }
}

}  // namespace VRDA::DevTools::DebugPanel
