#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "ui/scene/common/StoryOpenDialog.h"
#include "ui/scene/story/sto006/SceneManager.h"
#include "ui/scene/story/sto006/ui/MenuPanel.h"
#include "ui/scene/story/sto006/ui/NovelLog.h"
#include "ui/scene/story/sto006/ui/SpeechPanel.h"
#include "ui/scene/story/sto006/ui/StoryLogDialog.h"
#include "ui/scene/story/sto006/ui/UiContainer.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::EndToEnd {
namespace {

using namespace Shots;
using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
namespace Novel = UI::Scene::Story::STO006;

using NovelBacklogScreenshotTest = DisplayTest;

Novel::SceneManager* Screen() {
    return GameObject::FindObjectOfType<Novel::SceneManager>();
}

Novel::UI::UiContainer* Ui() {
    Novel::SceneManager* screen = Screen();
    return screen != nullptr ? screen->GetUiContainer() : nullptr;
}

std::vector<Novel::UI::NovelLog*> Logs() {
    Novel::SceneManager* screen = Screen();
    return screen != nullptr && screen->StoryLogDialog() != nullptr ? screen->StoryLogDialog()->Logs()
                                                                    : std::vector<Novel::UI::NovelLog*>{};
}

const GameObject* Shown(const Platform::UI::Button* button) {
    return button != nullptr && button->GetGameObject().ActiveInHierarchy() ? &button->GetGameObject()
                                                                            : nullptr;
}

// What a row of the backlog shows: its place and its first line's.
struct RowShown {
    Box row;
    Box line1;
    bool screenFrame = false;
};

// The tutorial read a few lines in, its backlog opened from the menu, closed again, and the tutorial
// read to the dialog of the stories its reading unlocked.
TEST_F(NovelBacklogScreenshotTest, TheBacklogWithItsRowsAndTheUnlockedStories) {
    Box arrow;
    std::vector<float> questionLines;
    std::vector<RowShown> rows;
    std::vector<Box> unlocked;
    WindowWalk::Setup setup;
    setup.tutorialRead = false;
    WindowWalk walk(setup);
    walk.IntoTheTutorial()
        .ReadNovelUntil("three rows in the backlog and a spoken line waiting",
                        [] {
                            Novel::UI::UiContainer* ui = Ui();
                            return ui != nullptr && Logs().size() >= 3 &&
                                   Shown(ui->Speech().GetParts().readButton) != nullptr;
                        })
        .Then("the closed menu's arrow noted",
              [&arrow] {
                  arrow = BoxOf(Ui()->Menu().GetParts().openButton->GetGameObject());
                  return !Ui()->Menu().IsOpen();
              })
        .Shoot("novel-menu-closed")
        .Click("the menu's open button", [] { return Shown(Ui()->Menu().GetParts().openButton); })
        .Then("the menu open", [] { return Ui()->Menu().IsOpen() && !Ui()->Menu().IsMoveMenu(); })
        .Click("the menu's backlog button", [] { return Shown(Ui()->Menu().GetParts().logButton); })
        .Then("the backlog open",
              [] { return Screen()->StoryLogDialog()->GetGameObject().ActiveInHierarchy(); })
        .UntilSettled()
        .Then("the rows noted",
              [&rows] {
                  rows.clear();
                  for (const Novel::UI::NovelLog* log : Logs()) {
                      rows.push_back({BoxOf(log->GetGameObject()),
                                      BoxOf(log->GetParts().logText1->GetGameObject()),
                                      log->GetParts().screenFrame != nullptr &&
                                          log->GetParts().screenFrame->ActiveInHierarchy()});
                  }
                  return rows.size() >= 3;
              })
        .Shoot("novel-backlog")
        .Click("the backlog's close button",
               [] { return Shown(Screen()->StoryLogDialog()->GetLogParts().closeButton); })
        .Then("the backlog closed",
              [] { return !Screen()->StoryLogDialog()->GetGameObject().ActiveInHierarchy(); })
        .Click("the menu's skip button", [] { return Shown(Ui()->Menu().GetParts().skipButton); })
        .Then("the skip question open",
              [] { return Screen()->SkipDialog()->GetGameObject().ActiveInHierarchy(); })
        .UntilSettled()
        .Then("the skip question's lines noted",
              [&questionLines] {
                  questionLines.clear();
                  for (const auto& glyph : Screen()->SkipDialog()->DialogParts().message->Glyphs()) {
                      if (questionLines.empty() || questionLines.back() != glyph.rect.y) {
                          questionLines.push_back(glyph.rect.y);
                      }
                  }
                  return true;
              })
        .Shoot("novel-skip-question")
        .Click("the skip question's いいえ",
               [] { return Screen()->SkipDialog()->GetGameObject().Find("Window/LeftButton"); })
        .Then("the skip question closed",
              [] { return !Screen()->SkipDialog()->GetGameObject().ActiveInHierarchy(); })
        .ReadNovelUntil("the unlocked stories shown",
                        [] {
                            const auto* dialog = Screen() != nullptr ? Screen()->StoryOpenDialog() : nullptr;
                            return dialog != nullptr && dialog->GetGameObject().ActiveInHierarchy();
                        })
        .UntilSettled()
        .Then("the unlocked stories noted",
              [&unlocked] {
                  unlocked.clear();
                  const auto* dialog = Screen()->StoryOpenDialog();
                  const GameObject& content = dialog->GetListParts().scrollRect->Content()->GetGameObject();
                  for (std::size_t i = 0; i < content.ChildCount(); ++i) {
                      if (content.GetChild(i)->ActiveSelf()) {
                          unlocked.push_back(BoxOf(*content.GetChild(i)));
                      }
                  }
                  return !unlocked.empty();
              })
        .Shoot("novel-story-open");
    ASSERT_EQ(walk.Run(), "");

    // The closed menu's open button carries its dark arrow on its light face.
    EXPECT_GT(DarkPixels(walk.Shot("novel-menu-closed"), arrow), 60)
        << "no arrow on the closed menu's button";

    const Screenshot& backlog = walk.Shot("novel-backlog");
    bool narration = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_GT(rows[i].row.height, 100);
        if (i > 0) {
            EXPECT_GE(rows[i].row.top, rows[i - 1].row.Bottom()) << "rows drawn over each other";
        }
        narration = narration || rows[i].screenFrame;
        // Rows scrolled out of the list are not drawn; those on screen show their first line.
        if (rows[i].row.top >= 0 && rows[i].row.Bottom() <= 1080 && rows[i].line1.width > 0) {
            const int written = rows[i].screenFrame ? LightPixels(backlog, rows[i].line1)
                                                    : DarkPixels(backlog, rows[i].line1);
            EXPECT_GT(written, 100) << "the row's first line is not drawn";
        }
    }
    EXPECT_TRUE(narration) << "no narration row";

    // "ストーリーをスキップしますか？" is one line: nothing of it wraps alone onto a second.
    EXPECT_EQ(questionLines.size(), 1u);

    const Screenshot& opened = walk.Shot("novel-story-open");
    for (const Box& row : unlocked) {
        EXPECT_GT(row.height, 30);
        EXPECT_GT(DarkPixels(opened, row), 100) << "an unlocked story's name is not drawn";
    }
}

}  // namespace
}  // namespace VRDA::EndToEnd
