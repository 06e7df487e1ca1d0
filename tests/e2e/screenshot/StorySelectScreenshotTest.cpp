#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "tools/placeholders/PlaceholderGenerator.h"
#include "ui/scene/story/sto001/SceneManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::EndToEnd {
namespace {

using namespace Shots;
using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
using Tools::Placeholders::PlaceholderGenerator;
namespace STO001 = UI::Scene::Story::STO001;

using StorySelectScreenshotTest = DisplayTest;

// A row as drawn: its picture with the placeholder's name, and its name text.
struct StoryRowShown {
    Placed picture;
    Box name;
};

const GameObject* StoryHelpButton() {
    using Help = UI::Scene::Common::Dialog::TutorialDialog;
    const Help* help = GameObject::FindObjectOfType<Help>();
    return help == nullptr || !help->GetGameObject().ActiveInHierarchy()
               ? nullptr
               : help->GetGameObject().Find("Window/Button");
}

// The main story is reached by a scene change asked of the scene root once the download has ended.
TEST_F(StorySelectScreenshotTest, TheMainStoryChapters) {
    std::vector<StoryRowShown> chapters;
    std::shared_ptr<Platform::Task<bool>> change;
    WindowWalk walk;
    walk.WalkTo("DOW001")
        .UntilScene("LOG001")
        .Then("the main story asked for",
              [&change] {
                  change = std::make_shared<Platform::Task<bool>>(
                      UI::Project::SceneRoot::I()->ChangeScene("STO001"));
                  return true;
              })
        .UntilScene("STO001")
        .Click("the first visit's help closed", StoryHelpButton)
        .UntilSettled()
        .Then(
            "the chapter rows noted",
            [&chapters] {
                chapters.clear();
                for (const auto* row : GameObject::FindObjectsOfType<STO001::UI::MainStoryChapterButton>()) {
                    if (!row->GetGameObject().ActiveInHierarchy() ||
                        row->GetParts().iconImage->GetSprite() == nullptr)
                        continue;
                    // A locked chapter's cover darkens its picture.
                    if (row->GetParts().lock->ActiveSelf())
                        continue;
                    chapters.push_back({PlacedOf(*row->GetParts().iconImage),
                                        BoxOf(row->GetParts().nameText->GetGameObject())});
                }
                return !chapters.empty();
            })
        .Frames(3)
        .Shoot("story-main-chapters");
    ASSERT_EQ(walk.Run(), "");

    const Screenshot& main = walk.Shot("story-main-chapters");
    for (const StoryRowShown& row : chapters) {
        SCOPED_TRACE(row.picture.picture);
        ASSERT_FALSE(row.picture.picture.empty());
        const auto want = PlaceholderGenerator::ColourOf(row.picture.picture);
        EXPECT_TRUE(Near(PictureOf(main, row.picture.box), want))
            << Describe(PictureOf(main, row.picture.box));
        EXPECT_GT(DarkPixels(main, row.name), 150) << "the chapter's name";
    }
}

}  // namespace
}  // namespace VRDA::EndToEnd
