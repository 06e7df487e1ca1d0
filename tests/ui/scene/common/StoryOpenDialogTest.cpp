/*
 * Opens the story dialog with three titles, lets it run for some frames, and measures the
 * resulting rows in world space against the window and against each other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/ui/scene/common/CardWidgetsWorld.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/scene/common/StoryOpenDialog.h"

namespace VRDA::UI::Scene::Common {
namespace {

class StoryOpenDialogTest : public UI::Testing::CardWidgetsWorld {};

// The unlocked stories are read from the list: each name on a row of its own height, one under the
// other, inside the window.
TEST_F(StoryOpenDialogTest, EachUnlockedStoryHasARowOfItsOwnInsideTheWindow) {
    auto& dialog = Make<StoryOpenDialog>(Layout::Card::STORY_OPEN_DIALOG);
    dialog.SetStory({"第1章 第1話 プロローグ", "第1章 第2話 最初の一撃", "序章 第2話 はじめての試合"});
    // Nobody waits for the task that Open returns; the frames stepped next bring the dialog up.
    static_cast<void>(dialog.Open());
    Host().Step(30);

    Platform::Engine::Vector3 window[4];
    dialog.GetGameObject().Find("Window")->GetRectTransform()->GetWorldCorners(window);
    const Platform::Engine::GameObject& content =
        dialog.GetListParts().scrollRect->Content()->GetGameObject();
    ASSERT_EQ(content.ChildCount(), 3u);
    // Corner 0 is the bottom left and corner 2 the top right. The first row is held against the
    // window's top edge, and each later row against the bottom of the row before it.
    float above = window[2].y;
    for (std::size_t i = 0; i < content.ChildCount(); ++i) {
        Platform::Engine::Vector3 row[4];
        content.GetChild(i)->GetRectTransform()->GetWorldCorners(row);
        EXPECT_GE(row[2].y - row[0].y, 50) << "row " << i << " has no height";
        // Half a unit of overlap is tolerated, for rounding in the layout.
        EXPECT_LE(row[2].y, above + 0.5f) << "row " << i << " lies over the one above it";
        EXPECT_GE(row[0].y, window[0].y) << "row " << i << " below the window";
        above = row[0].y;
    }
}

}  // namespace
}  // namespace VRDA::UI::Scene::Common
