#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "ui/common/scene/common/PageIndicator.h"
#include "ui/layout/services/ServiceLayouts.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::UI::Layout::Services {
namespace {

using VRDA::Testing::Shell::ShellWorld;

// The grey level the image draws at: its sprite's first pixel tinted by its colour.
int TutorialDotLevel(const Platform::UI::Image& image) {
    const std::uint32_t rgba = image.GetSprite()->Texture()->GetPixelRGBA(0, 0);
    return static_cast<int>(static_cast<float>(rgba >> 24) * image.GetColor().r);
}

// The how-to-play pages read backwards: the current page's dot was the pale one, nearly the white of
// the window, and the other pages' dots stood out. The current dot is the one that stands out.
TEST(TutorialPageDotsTest, TheCurrentPagesDotStandsOutFromTheWindowMoreThanTheOthers) {
    ShellWorld world{"MYP001"};
    auto* dialog =
        world.Root().Dialog()->CreateToOverlay<Scene::Common::Dialog::TutorialDialog>(TUTORIAL_DIALOG);
    dialog->SetPage(3);
    auto* indicator = dialog->GetGameObject().GetComponentInChildren<Scene::Common::PageIndicator>(true);
    ASSERT_NE(indicator, nullptr);
    const auto* window = dialog->GetGameObject().Find("Window")->GetComponent<Platform::UI::Image>();
    const int paper = static_cast<int>(255 * window->GetColor().r);
    for (int page = 0; page < 3; ++page) {
        indicator->SetPage(page);
        const auto& dots = indicator->PageImages();
        ASSERT_EQ(dots.size(), 3u);
        for (int other = 0; other < 3; ++other) {
            if (other != page) {
                EXPECT_GT(std::abs(TutorialDotLevel(*dots[page]) - paper),
                          std::abs(TutorialDotLevel(*dots[other]) - paper) + 60)
                    << "page " << page;
            }
        }
    }
}

}  // namespace
}  // namespace VRDA::UI::Layout::Services
