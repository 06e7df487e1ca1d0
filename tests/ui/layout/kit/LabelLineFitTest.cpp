#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/shell/ShellWorld.h"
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
// one line of its face draws nothing at all, whatever it is given. Every label of these screens
// and dialogs holds at least one line at the smallest size it may be drawn at.
TEST(LabelLineFitTest, EveryLabelOfTheCollectionScreensHoldsALineOfItsFace) {
    ShellWorld world;
    // Built under a hidden holder: measured, never started.
    GameObject* holder = GameObject::Create("Holder", world.Root().OverlayCanvas()->OverlayDialogRoot());
    holder->SetActive(false);
    const char* templates[] = {
        "CAR001",
        "CardDetailDialog",
        "CardSpecialEffectDialog",
        "SpecialEffectRow",
        "CardFilterDialog",
        "CardSortDialog",
        "FullCardIcon",
        "SimpleCardIcon",
        "GAC001",
        "GAC003",
        "GachaTicketItem",
        "FIG001",
        "ALB001",
        "ALB003",
        "ALB004",
        "ITE001",
        "ItemButton",
        "KOU001",
        "ExchangeDialog",
        "HEN001",
        "TitleScene",
        "PlayerProfileDialog",
    };
    Platform::UI::FontLibrary& face = Platform::UI::FontLibrary::Default();
    for (const char* name : templates) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Platform::Engine::Templates::Contains(name));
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

}  // namespace
}  // namespace VRDA::UI::Layout
