#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "tests/ui/layout/BuiltHidden.h"
#include "tests/ui/layout/WorldExtent.h"
#include "ui/shell/common/OverlayCanvas.h"

namespace VRDA::UI::Layout {
namespace {

using Platform::Engine::GameObject;
using VRDA::Testing::Shell::ShellWorld;

std::string PathOf(const GameObject& object, const GameObject& root) {
    std::string path = object.Name();
    for (const GameObject* up = object.Parent(); up != nullptr && up != &root; up = up->Parent()) {
        path = up->Name() + "/" + path;
    }
    return path;
}

// A label drops every line whose bottom falls below its box, the first one too: a box lower than
// one line of its face draws nothing at all, whatever it is given. Every label of every template
// the layouts register holds at least one line at the smallest size it may be drawn at.
TEST(LabelLineFitTest, EveryLabelOfEveryRegisteredTemplateHoldsALineOfItsFace) {
    ShellWorld world;
    // Built under a hidden holder: measured, never started.
    GameObject* holder = GameObject::Create("Holder", world.Root().OverlayCanvas()->OverlayDialogRoot());
    holder->SetActive(false);
    const std::vector<std::string> templates = Platform::Engine::Templates::Names();
    // The registry is the layouts' own: a handful of names would mean the walk missed it.
    ASSERT_GT(templates.size(), 100u);
    Platform::UI::FontLibrary& face = Platform::UI::FontLibrary::Default();
    for (const std::string& name : templates) {
        SCOPED_TRACE(name);
        GameObject* made = Platform::Engine::Templates::Instantiate(name, holder);
        ASSERT_NE(made, nullptr);
        for (const Platform::UI::Text* label : made->GetComponentsInChildren<Platform::UI::Text>(true)) {
            const Platform::Engine::Rect box = label->GetGameObject().GetRectTransform()->GetRect();
            // Untruncated labels, and the empty captions of bare tap areas, draw whatever they hold.
            if (label->VerticalOverflow() != Platform::UI::VerticalWrapMode::Truncate ||
                (box.height <= 0 && label->GetText().empty())) {
                continue;
            }
            const int size = label->ResizeTextForBestFit() ? label->ResizeTextMinSize() : label->FontSize();
            EXPECT_GE(box.height + 0.5f, static_cast<float>(face.Metrics(size).height))
                << PathOf(label->GetGameObject(), *made) << " at size " << size;
            // A caption the layout writes wraps within its box, no line of it dropped.
            if (!label->GetText().empty()) {
                const float wrap =
                    label->HorizontalOverflow() == Platform::UI::HorizontalWrapMode::Wrap ? box.width : 0;
                EXPECT_LE(label->StackHeight(label->Layout(wrap, size)), box.height + 0.5f)
                    << PathOf(label->GetGameObject(), *made) << " \"" << label->GetText() << "\" is cut";
            }
        }
        Platform::Engine::Destroy(made);
        world.Host().Step();
    }
}

// The card picker's panels of the current and the chosen card stand inside its window, right of
// its list.
TEST(CardPickerLayoutTest, ThePanelsOfTheCurrentAndTheChosenCardStandInsideTheWindowBesideTheList) {
    ShellWorld world;
    GameObject* made = BuiltHidden(world, "FightCardSelectDialog");
    ASSERT_NE(made, nullptr);
    const Extent window = ExtentOf(*made->Find("Window"));
    const Extent list = ExtentOf(*made->Find("Window/List"));
    float leftmost = window.right;
    for (const char* name : {"Window/Current", "Window/Selected"}) {
        SCOPED_TRACE(name);
        const GameObject* panel = made->Find(name);
        ASSERT_NE(panel, nullptr);
        const Extent box = ExtentOf(*panel);
        EXPECT_GE(box.left, window.left - 0.5f);
        EXPECT_LE(box.right, window.right + 0.5f);
        EXPECT_GE(box.bottom, window.bottom - 0.5f);
        EXPECT_LE(box.top, window.top + 0.5f);
        leftmost = std::min(leftmost, box.left);
    }
    EXPECT_GE(leftmost, list.right) << "a panel lies over the list";
}

// The title menu's support dialog: its entries and its close button stand inside the window with a
// clear gap between any two.
TEST(SupportDialogLayoutTest, EveryButtonStandsInsideTheWindowApartFromTheOthers) {
    ShellWorld world;
    GameObject* made = BuiltHidden(world, "SupportDialog");
    ASSERT_NE(made, nullptr);
    const Extent window = ExtentOf(*made->Find("Window"));
    std::vector<std::pair<std::string, Extent>> buttons;
    for (const auto* button : made->GetComponentsInChildren<Platform::UI::Button>(true)) {
        buttons.emplace_back(button->GetGameObject().Name(), ExtentOf(button->GetGameObject()));
    }
    ASSERT_EQ(buttons.size(), 6u);
    constexpr float GAP = 20;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto& [name, box] = buttons[i];
        EXPECT_GE(box.bottom, window.bottom) << name;
        EXPECT_LE(box.top, window.top) << name;
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const Extent& other = buttons[j].second;
            const bool apart = box.bottom >= other.top + GAP || other.bottom >= box.top + GAP ||
                               box.left >= other.right + GAP || other.left >= box.right + GAP;
            EXPECT_TRUE(apart) << name << " touches " << buttons[j].first;
        }
    }
}

}  // namespace
}  // namespace VRDA::UI::Layout
