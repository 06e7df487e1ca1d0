/*
 * Drives the game through the unread tutorial with one WindowWalk and checks the backlog dialog,
 * the closed menu's arrow, the skip question and the list of unlocked stories. The walk's steps
 * reach live objects through the small finders below and copy boxes, colours and line positions
 * into the test's locals just before a shot is taken. Once Run has ended, the shots' pixels are
 * compared with those notes. A box describes the layout of its own moment only, so after the list
 * is scrolled the rows are noted anew for the second backlog shot.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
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

// Looked up anew on each call, so no pointer is kept across a change of scene. The result is null
// while no such object is found; the steps that wait for the novel test for that, the ones between
// them dereference it straight away.
Novel::SceneManager* Screen() {
    return GameObject::FindObjectOfType<Novel::SceneManager>();
}

Novel::UI::UiContainer* Ui() {
    Novel::SceneManager* screen = Screen();
    return screen != nullptr ? screen->GetUiContainer() : nullptr;
}

// An empty list stands for a missing screen and for a missing dialog alike, so a waiting step can
// ask for the size without a check of its own: with nothing there the size is 0 and the wish for
// six rows is just not met yet.
std::vector<Novel::UI::NovelLog*> Logs() {
    Novel::SceneManager* screen = Screen();
    return screen != nullptr && screen->StoryLogDialog() != nullptr ? screen->StoryLogDialog()->Logs()
                                                                    : std::vector<Novel::UI::NovelLog*>{};
}

// Gives the button's object for a click, or null while the button is missing or is not active in
// the hierarchy. It doubles as the test for a line waiting to be read, where only null or not null
// counts.
const GameObject* Shown(const Platform::UI::Button* button) {
    return button != nullptr && button->GetGameObject().ActiveInHierarchy() ? &button->GetGameObject()
                                                                            : nullptr;
}

// What a row of the backlog shows: its place and its first line's.
struct RowShown {
    Box row;
    Box line1;
    // True for a row whose screen frame is active. Its writing is light, not dark, so this decides
    // which kind of pixel is counted for the first line.
    bool screenFrame = false;
};

// The backlog as a shot shows it: its rows, its title bar and its list's view, and the colours of
// its rows' two frames.
struct BacklogShown {
    std::vector<RowShown> rows;
    Box title;
    Platform::UI::Color32 titleBar;
    Box view;
    // One colour of each kind stands for the whole list: every row noted overwrites the one
    // before, so the value relies on the rows sharing their frame colours.
    Platform::UI::Color32 speechFrame;
    Platform::UI::Color32 screenFrame;
};

// Reads the layout as it stands at the call, so it has to run right before the shot it is used
// with. The screen, its dialog, the title object and each row's first text and default frame must
// exist, as they are dereferenced without a test; a row's screen frame may be null.
BacklogShown NoteBacklog() {
    const Novel::UI::StoryLogDialog& dialog = *Screen()->StoryLogDialog();
    BacklogShown shown;
    for (const Novel::UI::NovelLog* log : Logs()) {
        const Novel::UI::NovelLog::Parts& parts = log->GetParts();
        shown.rows.push_back({BoxOf(log->GetGameObject()), BoxOf(parts.logText1->GetGameObject()),
                              parts.screenFrame != nullptr && parts.screenFrame->ActiveInHierarchy()});
        shown.speechFrame = parts.defaultFrame->GetComponent<Platform::UI::Image>()->GetColor().ToColor32();
        // The colour is taken even from an inactive screen frame, while the row's flag above needs
        // the frame to be active.
        if (parts.screenFrame != nullptr) {
            shown.screenFrame =
                parts.screenFrame->GetComponent<Platform::UI::Image>()->GetColor().ToColor32();
        }
    }
    shown.title = BoxOf(*dialog.DialogParts().titleObject);
    shown.titleBar =
        dialog.DialogParts().titleObject->GetComponent<Platform::UI::Image>()->GetColor().ToColor32();
    shown.view = BoxOf(dialog.GetLogParts().scrollView->Viewport()->GetGameObject());
    return shown;
}

// Shared edges count as inside. With a view from 200 to 900, a row from 780 to 900 is inside and
// one from 850 to 950 is not, as its bottom passes 900.
bool Inside(const Box& inner, const Box& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}

// The title is written on its bar, the rows in the view show their first lines, and nothing of a
// row is drawn on the window or on the screen past it, above or below the view.
void ExpectBacklogShown(const Screenshot& shot, const BacklogShown& shown) {
    // The bar shows its own colour but for the few pixels of its word, and the word on it.
    EXPECT_GT(PixelsNear(shot, shown.title, shown.titleBar, 6),
              shown.title.width * shown.title.height * 9 / 10)
        << "the title bar is drawn over";
    // The check before this one lets about a tenth of the bar differ from its colour, and this one
    // asks that some of it is dark. A bar of 1000 by 60 needs more than 54000 pixels of its own
    // colour and more than 100 dark ones.
    EXPECT_GT(DarkPixels(shot, shown.title), 100) << "no ログ on the title bar";
    int seen = 0;
    for (std::size_t i = 0; i < shown.rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const RowShown& row = shown.rows[i];
        EXPECT_GT(row.row.height, 100);
        // Screen y grows downwards and the rows are held from top to bottom, so each must start at
        // or below the end of the one before: after a row from 300 to 460 the next may begin at
        // 460 but not at 459. Rows outside the view are held to this too.
        if (i > 0) {
            EXPECT_GE(row.row.top, shown.rows[i - 1].row.Bottom()) << "rows drawn over each other";
        }
        // A first line cut by the view's edge or lying past it cannot be asked for its pixels, so
        // only lines wholly in view are looked at. A box without width has no pixels to count
        // either.
        if (Inside(row.line1, shown.view) && row.line1.width > 0) {
            ++seen;
            const int written = row.screenFrame ? LightPixels(shot, row.line1) : DarkPixels(shot, row.line1);
            EXPECT_GT(written, 100) << "the row's first line is not drawn";
        }
    }
    // Without this the loop could pass with no line looked at, for example if the view's box were
    // empty.
    EXPECT_GE(seen, 3) << "fewer than three rows in view";
    // The view's column from the screen's top to its bottom, the view itself left out.
    const Box above{shown.view.left, 0, shown.view.width, shown.view.top};
    // The two boxes take up the rest of the view's column on a screen 1080 high. For a view with
    // top 200 and height 700 they run from 0 to 200 and from 900 to 1080.
    const Box below{shown.view.left, shown.view.Bottom(), shown.view.width, 1080 - shown.view.Bottom()};
    // Rows scrolled out of view have boxes that reach into these strips, so a list that stopped
    // clipping would leave frame colour here. A single matching pixel fails the check, so nothing
    // else in the column may come within 2 of these colours.
    for (const Box& outside : {above, below}) {
        EXPECT_EQ(PixelsNear(shot, outside, shown.speechFrame, 2), 0) << "a row drawn outside the list";
        EXPECT_EQ(PixelsNear(shot, outside, shown.screenFrame, 2), 0) << "a row drawn outside the list";
    }
}

// The tutorial read a few lines in, its backlog opened from the menu, closed again, and the tutorial
// read to the dialog of the stories its reading unlocked.
TEST_F(NovelBacklogScreenshotTest, TheBacklogWithItsRowsAndTheUnlockedStories) {
    // The steps capture these locals by reference and fill them while the walk runs; the checks
    // after it read them.
    Box arrow;
    std::vector<float> questionLines;
    BacklogShown newest;
    BacklogShown oldest;
    std::vector<Box> unlocked;
    WindowWalk::Setup setup;
    setup.tutorialRead = false;
    WindowWalk walk(setup);
    walk.IntoTheTutorial()
        .ReadNovelUntil("more rows in the backlog than its list shows and a spoken line waiting",
                        [] {
                            Novel::UI::UiContainer* ui = Ui();
                            // The active read button means the story stands waiting on a line, so
                            // it does not move on while the menu and the backlog are used.
                            return ui != nullptr && Logs().size() >= 6 &&
                                   Shown(ui->Speech().GetParts().readButton) != nullptr;
                        })
        .Then("the closed menu's arrow noted",
              [&arrow] {
                  // The box is noted before the condition is returned, so if the step runs again
                  // the box that is kept is the one taken with the menu closed.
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
              [&newest] {
                  // Noted after the settling step, since rows still in motion would leave boxes
                  // that do not fit the shot.
                  newest = NoteBacklog();
                  return newest.rows.size() >= 6;
              })
        .Shoot("novel-backlog")
        .Then("the wheel turned up over the list",
              [] {
                  const Box view = BoxOf(
                      Screen()->StoryLogDialog()->GetLogParts().scrollView->Viewport()->GetGameObject());
                  // The wheel event is given no pointer position, so the motion to the view's
                  // centre is pushed first. In the other order the turn could meet the pointer
                  // where the last click left it.
                  SDL_Event motion{};
                  motion.type = SDL_MOUSEMOTION;
                  motion.motion.x = view.left + view.width / 2;
                  motion.motion.y = view.top + view.height / 2;
                  SDL_Event wheel{};
                  wheel.type = SDL_MOUSEWHEEL;
                  // A positive y in the normal direction is a turn away from the user, which
                  // scrolls up. The whole and the precise amount are both set, so a reader of
                  // either gets the same 20.
                  wheel.wheel.y = 20;
                  wheel.wheel.preciseY = 20;
                  wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
                  SDL_PushEvent(&motion);
                  SDL_PushEvent(&wheel);
                  // SDL_PushEvent only queues the events, so nothing has scrolled yet at this
                  // point; the next step waits for the position to change.
                  return true;
              })
        .Then("the list at its oldest row",
              [] {
                  // 1 is the top of the list, where the oldest row lies. Anything above 0.99 is
                  // taken, so a scroll that ends a hair short of 1 still counts.
                  return Screen()->StoryLogDialog()->GetLogParts().scrollView->VerticalNormalizedPosition() >
                         0.99f;
              })
        .Then("the rows noted again",
              [&oldest] {
                  oldest = NoteBacklog();
                  return true;
              })
        .Shoot("novel-backlog-oldest")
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
                  // Cleared first so that a repeated call starts afresh and cannot count a line
                  // twice.
                  questionLines.clear();
                  for (const auto& glyph : Screen()->SkipDialog()->DialogParts().message->Glyphs()) {
                      // Lines are told apart by their height: a glyph whose y differs from the
                      // last one noted begins a new line. Glyphs at 500, 500, 500 and 540 leave
                      // 500 and 540, so two lines. The comparison is exact, so the glyphs of one
                      // line must share the very same y.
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
                      // An inactive child draws nothing and would fail the later check for dark
                      // pixels.
                      if (content.GetChild(i)->ActiveSelf()) {
                          unlocked.push_back(BoxOf(*content.GetChild(i)));
                      }
                  }
                  // With no box noted, the loop over the unlocked stories after the walk would
                  // check nothing, so at least one is required here.
                  return !unlocked.empty();
              })
        .Shoot("novel-story-open");
    // A failed walk ends the test here, before shots that may not have been taken are asked for.
    ASSERT_EQ(walk.Run(), "");

    // The closed menu's open button carries its dark arrow on its light face.
    EXPECT_GT(DarkPixels(walk.Shot("novel-menu-closed"), arrow), 60)
        << "no arrow on the closed menu's button";

    {
        // Each block ends the scope of its trace, so a failure names only the state its own shot
        // belongs to.
        SCOPED_TRACE("opened on the newest row");
        ExpectBacklogShown(walk.Shot("novel-backlog"), newest);
        // The line just read is the list's last row, whole in view.
        EXPECT_TRUE(Inside(newest.rows.back().row, newest.view)) << "the newest row is not in view";
        // A row counts whether it is in view or not. A true result also means that there was a
        // screen frame for NoteBacklog to take its colour from.
        bool narration = false;
        for (const RowShown& row : newest.rows) {
            narration = narration || row.screenFrame;
        }
        EXPECT_TRUE(narration) << "no narration row";
    }
    {
        SCOPED_TRACE("wheeled up to the oldest row");
        ExpectBacklogShown(walk.Shot("novel-backlog-oldest"), oldest);
        EXPECT_TRUE(Inside(oldest.rows.front().row, oldest.view)) << "the oldest row is not in view";
    }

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
