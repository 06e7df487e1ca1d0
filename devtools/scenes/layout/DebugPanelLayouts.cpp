#include "devtools/scenes/layout/DebugPanelLayouts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "devtools/scenes/debugpanel/DebugPanel.h"
#include "devtools/scenes/debugpanel/DebugPanelOptions.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/layout/LayoutKit.h"

namespace VRDA::DevTools::Scenes::Layout {

namespace {

using DevTools::DebugPanel::DebugPanel;
using DevTools::DebugPanel::DebugPanelOptions;
using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using UI::Layout::AddButton;
using UI::Layout::AddImage;
using UI::Layout::AddPanel;
using UI::Layout::AddText;
using UI::Layout::ButtonRole;
using UI::Layout::Place;
using UI::Layout::TextStyle;

constexpr float ROW_HEIGHT = 80;
constexpr float PAGE_WIDTH = 760;
constexpr Vector2 STEP_BUTTON{80, 64};

// The options in the panel's order: by category as they come, then by sort priority.
std::vector<const DebugPanelOptions::Option*> Ordered() {
    std::vector<const DebugPanelOptions::Option*> options;
    for (const DebugPanelOptions::Option& option : DebugPanelOptions::Options()) {
        options.push_back(&option);
    }
    std::vector<std::string_view> categories;
    for (const auto* option : options) {
        if (std::find(categories.begin(), categories.end(), option->category) == categories.end()) {
            categories.push_back(option->category);
        }
    }
    const auto rank = [&categories](std::string_view category) {
        return std::find(categories.begin(), categories.end(), category) - categories.begin();
    };
    std::stable_sort(options.begin(), options.end(), [&rank](const auto* a, const auto* b) {
        return rank(a->category) != rank(b->category) ? rank(a->category) < rank(b->category)
                                                      : a->sort < b->sort;
    });
    return options;
}

void BuildDebugPanel(GameObject& root) {
    UI::Layout::MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>().SetSortingOrder(DEBUG_PANEL_SORTING_ORDER);
    const std::vector<const DebugPanelOptions::Option*> options = Ordered();

    std::vector<std::string_view> categories;
    for (const auto* option : options) {
        if (categories.empty() || categories.back() != option->category) {
            categories.push_back(option->category);
        }
    }
    const float height = ROW_HEIGHT * static_cast<float>(options.size() + categories.size() + 1) + 20;
    Place pagePlace = Place::At({PAGE_WIDTH, height}, {-PAGE_WIDTH / 2 - 20, -height / 2 - 20});
    pagePlace.anchor = {1, 1};
    // The page keeps the taps on it from the screen under it.
    Platform::UI::Image& page =
        UI::Layout::TakePresses(AddImage(root, "Page", pagePlace, Color(0.05f, 0.06f, 0.08f, 0.88f)));
    GameObject& pageObject = page.GetGameObject();

    float y = height / 2 - ROW_HEIGHT / 2 - 10;
    AddText(pageObject, "Title", Place::At({PAGE_WIDTH - 40, ROW_HEIGHT}, {0, y}), "Debug",
            TextStyle{.fontSize = 40, .color = Color::White()});
    auto& panel = root.AddComponent<DebugPanel>();
    std::vector<DebugPanel::Row> rows;
    std::string_view category;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const DebugPanelOptions::Option& option = *options[i];
        if (option.category != category) {
            category = option.category;
            y -= ROW_HEIGHT;
            AddText(pageObject, std::string(category), Place::At({PAGE_WIDTH - 40, ROW_HEIGHT}, {0, y}),
                    std::string(category),
                    TextStyle{.fontSize = 32,
                              .color = Color(0.7f, 0.8f, 1.0f, 1),
                              .alignment = Platform::UI::TextAnchor::MiddleLeft});
        }
        y -= ROW_HEIGHT;
        GameObject& row = AddPanel(pageObject, "Option" + std::to_string(i),
                                   Place::At({PAGE_WIDTH - 40, ROW_HEIGHT}, {0, y}));
        AddText(
            row, "Name", Place::At({340, ROW_HEIGHT}, {-190, 0}), std::string(option.displayName),
            TextStyle{
                .fontSize = 30, .color = Color::White(), .alignment = Platform::UI::TextAnchor::MiddleLeft});
        Platform::UI::Text& value = AddText(row, "Value", Place::At({140, ROW_HEIGHT}, {110, 0}), {},
                                            TextStyle{.fontSize = 30, .color = Color::White()});
        DebugPanel* owner = &panel;
        const DebugPanelOptions::Option* described = &option;
        if (option.kind == DebugPanelOptions::Kind::Number) {
            AddButton(row, "Down", Place::At(STEP_BUTTON, {0, 0}), "-", ButtonRole::Secondary)
                .button->OnClick()
                .AddListener([owner, described] { owner->Step(*described, -1); });
            AddButton(row, "Up", Place::At(STEP_BUTTON, {220, 0}), "+", ButtonRole::Secondary)
                .button->OnClick()
                .AddListener([owner, described] { owner->Step(*described, +1); });
        } else {
            AddButton(row, "Flip", Place::At({160, 64}, {220, 0}), "切替", ButtonRole::Secondary)
                .button->OnClick()
                .AddListener([owner, described] { owner->Flip(*described); });
        }
        rows.push_back({.option = &option, .value = &value});
    }
    panel.SetParts(&pageObject, std::move(rows));
    pageObject.SetActive(false);
}

}  // namespace

void RegisterDebugPanelLayouts() {
    Platform::Engine::Templates::Register(DebugPanel::TEMPLATE_NAME, &BuildDebugPanel);
    if (Platform::Engine::FrameLoop* loop = Platform::Engine::FrameLoop::Current()) {
        loop->AddStartupHook([] { DebugPanel::Init(); });
    }
}

}  // namespace VRDA::DevTools::Scenes::Layout
