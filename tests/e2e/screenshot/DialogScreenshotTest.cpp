/*
 * Drives the game's real window through scripted walks and checks what its dialogs draw, both by
 * the boxes of their parts and by the colours of the captured pixels. A test first queues steps on
 * a WindowWalk: clicks, polled conditions, notes of positions and shots. Nothing is measured until
 * Run plays them in order, and the assertions follow once it has returned an empty string. Steps
 * hand their findings over through local variables captured by reference, so those locals must
 * outlive Run. Boxes are noted just before the shot they belong to, because the pixel checks look
 * them up in that image.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "devtools/sampleserver/SampleServer.h"
#include "infrastructure/data/presentbox/PresentData.h"
#include "infrastructure/data/presentbox/PresentThumbnailData.h"
#include "infrastructure/data/training/TrainingData.h"
#include "platform/core/DateTime.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/render_sdl/WindowHost.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "ui/common/scene/common/item/ItemIcon.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/battle/FightResultLayouts.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/layout/dialog/DialogLayouts.h"
#include "ui/layout/event/EventLayouts.h"
#include "ui/layout/exchange/ExchangeLayouts.h"
#include "ui/layout/item/ItemLayouts.h"
#include "ui/layout/mypage/MypageDialogs.h"
#include "ui/layout/services/ServiceLayouts.h"
#include "ui/layout/shop/ShopLayouts.h"
#include "ui/layout/training/TrainingListLayouts.h"
#include "ui/scene/battle/bat003/ui/PointAcqusitionDialog.h"
#include "ui/scene/common/Rival.h"
#include "ui/scene/common/dialog/RivalDetailDialog.h"
#include "ui/scene/dialog/FighterRankUpDialog.h"
#include "ui/scene/download/dow001/ui/DownloadMainPanel.h"
#include "ui/scene/download/dow001/ui/FighterProfilePage.h"
#include "ui/scene/event/eve001/ui/EventPayDialog.h"
#include "ui/scene/event/eve001/ui/PointReward.h"
#include "ui/scene/event/eve001/ui/RankingReward.h"
#include "ui/scene/exchange/kou001/ui/ExchangeDialog.h"
#include "ui/scene/item/ite001/ui/NomalItemDetailDialog.h"
#include "ui/scene/mypage/myp001/ui/mission/Mission.h"
#include "ui/scene/mypage/myp001/ui/presentbox/Present.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsStampAreaControl.h"
#include "ui/scene/training/tra001/ui/TrainingButton.h"
#include "ui/shell/common/DialogBase.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TouchMask.h"
#include "ui/shell/project/CrystalPurchaseCompleteDialog.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/DownloadDialog.h"
#include "ui/shell/scene/common/dialog/TripleButtonDialog.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
using Platform::UI::Color;
using Platform::UI::Color32;
using Shots::Box;
using Shots::BoxOf;
using Shots::DarkPixels;
using Shots::Describe;
using Shots::FaceOf;
using Shots::Near;
using Shots::WindowBox;

// The band of the message's last line, from where its glyphs were placed.
Box LastLineOf(const Platform::UI::Text& text) {
    // Glyph rectangles are in the text's own space, where y grows upwards, so the smallest y
    // belongs to the last line. The first pass finds that y, and the second joins the glyphs that
    // share it. With lines at y 0 and -30, bottom becomes -30 and glyphs up to -29.5 are taken.
    const auto& glyphs = text.Glyphs();
    float bottom = 1e9f;
    for (const auto& glyph : glyphs) {
        bottom = std::min(bottom, glyph.rect.y);
    }
    // The bounds start inverted so that the first matching glyph replaces them all. A text without
    // glyphs leaves them inverted, so callers first make sure that the message has the wording
    // they expect.
    float left = 1e9f, right = -1e9f, top = -1e9f;
    for (const auto& glyph : glyphs) {
        if (glyph.rect.y <= bottom + 0.5f) {
            left = std::min(left, glyph.rect.x);
            right = std::max(right, glyph.rect.x + glyph.rect.width);
            top = std::max(top, glyph.rect.y + glyph.rect.height);
        }
    }
    // Two opposite corners are enough to carry the band from the text's local space through its
    // transform to window pixels, where y grows downwards.
    const auto& world = text.GetGameObject().GetTransform();
    return WindowBox(world.TransformPoint({left, bottom, 0}), world.TransformPoint({right, top, 0}));
}

// Notes where the named objects are on the window, in the frame the next shot takes.
WindowWalk::Step Note(std::map<std::string, Box>& boxes, std::vector<std::string> names) {
    // The map is held by reference and has to live until the walk has run; the names are copied,
    // since the argument is gone by then.
    return [&boxes, names] {
        for (const std::string& name : names) {
            // "Dialog/Window/Button": the first segment by name anywhere, the rest below it.
            const std::size_t slash = name.find('/');
            // Without a slash, find gives npos and substr returns the whole name, so a plain name
            // and a path share this line. "TitleMenuDialog/Window/Button" looks up
            // "TitleMenuDialog" and then finds "Window/Button" beneath it.
            const GameObject* object = GameObject::FindByName(name.substr(0, slash));
            if (object != nullptr && slash != std::string::npos) {
                object = object->Find(name.substr(slash + 1));
            }
            // Returning false keeps the walk on this step, to be asked again later. A repeat
            // starts from the first name and overwrites the boxes already noted, so a finished
            // step holds positions that were all read in one pass.
            if (object == nullptr || object->GetRectTransform() == nullptr) {
                return false;
            }
            boxes[name] = BoxOf(*object);
        }
        return true;
    };
}

// Whether some active text of the tree reads with this beginning.
bool TextShown(const std::string& beginning) {
    // Matching the beginning alone lets the rest of the text vary. Texts that exist but are hidden
    // by themselves or by a parent don't count as shown.
    for (const Platform::UI::Text* text : GameObject::FindObjectsOfType<Platform::UI::Text>()) {
        if (text->GetGameObject().ActiveInHierarchy() && Read(text).starts_with(beginning)) {
            return true;
        }
    }
    return false;
}

// The fixture holds no state: each test builds its own walk and locals. A fatal assertion in SetUp
// makes GoogleTest skip the test body, so no walk starts without a video device.
class DialogScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Run under Xvfb by the suite; without a display this fails rather than passing unseen.
        std::string problem;
        ASSERT_TRUE(Platform::RenderSdl::WindowHost::VideoAvailable(&problem)) << problem;
    }
};

// Two shots from one walk: the open menu, and the confirmation its cache-clear entry opens. The
// buttons' fills are compared with the layout's own face constants, so a palette change there
// carries over to this test.
TEST_F(DialogScreenshotTest, TheTitleMenuAndTheCacheClearConfirmationShowButtonFacesAndTheWholeQuestion) {
    std::map<std::string, Box> menu;
    std::map<std::string, Box> confirmation;
    Box lastLine;
    WindowWalk walk;
    walk.UntilTitleWaits()
        .Shoot("title")
        .Click("the menu button", WindowWalk::Named("MenuButton"))
        .UntilSettled()
        .Then("the menu's buttons noted", Note(menu, {"SupportButton", "AccountButton", "CacheClearButton",
                                                      "TitleMenuDialog/Window/Button"}))
        .Shoot("title-menu")
        .Click("the cache-clear entry", WindowWalk::Named("CacheClearButton"))
        .UntilSettled()
        .Then("the confirmation noted",
              [&] {
                  // Several dialogs of this type may exist at once, so the right one is picked by
                  // its message. Until it is there with both buttons, the step returns false and
                  // is asked again.
                  for (auto* dialog :
                       GameObject::FindObjectsOfType<UI::Scene::Common::Dialog::DoubleButtonDialog>()) {
                      const GameObject* left = dialog->GetGameObject().Find("Window/LeftButton");
                      const GameObject* right = dialog->GetGameObject().Find("Window/RightButton");
                      const Platform::UI::Text* message = dialog->DialogParts().message;
                      // Matching the end of the message ties the check to the question itself,
                      // which is also the line that LastLineOf measures, whatever text precedes
                      // it.
                      if (message != nullptr && Read(message).ends_with("キャッシュデータを削除しますか？") &&
                          left != nullptr && right != nullptr) {
                          confirmation["left"] = BoxOf(*left);
                          confirmation["right"] = BoxOf(*right);
                          // The band and the two buttons are read in the same pass, so their
                          // positions can be compared with each other below.
                          lastLine = LastLineOf(*message);
                          return true;
                      }
                  }
                  return false;
              })
        .Shoot("cache-clear");
    // Run's text describes what went wrong and is empty when the walk got through. The assertion
    // is fatal because the shots and boxes used below exist only after a complete walk.
    ASSERT_EQ(walk.Run(), "");

    const Screenshot& menuShot = walk.Shot("title-menu");
    const auto& secondary = UI::Layout::SECONDARY_FACE;
    const auto& primary = UI::Layout::PRIMARY_FACE;
    // FaceOf samples the button's fill from the image and Near allows a small difference from the
    // constant; on failure Describe prints the colour that was found.
    EXPECT_TRUE(Near(FaceOf(menuShot, menu["CacheClearButton"]), secondary.fill))
        << Describe(FaceOf(menuShot, menu["CacheClearButton"]));
    EXPECT_TRUE(Near(FaceOf(menuShot, menu["TitleMenuDialog/Window/Button"]), primary.fill))
        << Describe(FaceOf(menuShot, menu["TitleMenuDialog/Window/Button"]));
    // Every entry is usable: its label and rim are drawn unfaded.
    for (const char* on : {"SupportButton", "AccountButton", "CacheClearButton"}) {
        EXPECT_GT(DarkPixels(menuShot, menu[on]), 200) << on;
    }

    const Screenshot& confirmShot = walk.Shot("cache-clear");
    EXPECT_TRUE(Near(FaceOf(confirmShot, confirmation["left"]), secondary.fill))
        << Describe(FaceOf(confirmShot, confirmation["left"]));
    EXPECT_TRUE(Near(FaceOf(confirmShot, confirmation["right"]), primary.fill))
        << Describe(FaceOf(confirmShot, confirmation["right"]));
    // The question, the message's last line, is drawn, above the buttons.
    EXPECT_GT(DarkPixels(confirmShot, lastLine), 300) << lastLine.left << "," << lastLine.top;
    // Window pixels grow downwards, so the question's lower edge must have the smaller number. A
    // question reaching from 500 to 530 passes with a button whose top is 560.
    EXPECT_LT(lastLine.top + lastLine.height, confirmation["right"].top);
}

// A press on the dim beside the title's menu reached the title behind it, and a new player was shown
// the terms over the still open menu. A press beside the menu, beside each dialog its entries open
// over it, and beside the terms once they are up, leaves the dialogs standing and starts nothing
// behind them: the touch mask a tap on the title puts up at once stays down.
TEST_F(DialogScreenshotTest, APressBesideTheTitlesMenuAndItsTermsStartsNothingBehindThem) {
    // The press and the release use this same point, so together they form a tap. It has to lie
    // outside the window of each dialog this test opens, or the tap would land on the dialog
    // itself.
    constexpr Platform::Engine::Vector2 BESIDE{200, 600};
    // What one press left behind. The defaults are chosen to fail: an entry that no step filled in
    // reads as touchMasked, and each press is checked for that, so a press that was not recorded
    // can't pass.
    struct Seen {
        bool touchMasked = true;
        bool menuOpen = false;
        bool termsOpen = true;
        bool nameOpen = false;
        std::size_t standing = 0;
    };
    // The dialogs open at full size, newest last.
    const auto standingDialogs = [] {
        std::vector<const GameObject*> found;
        for (const auto* dialog : GameObject::FindObjectsOfType<UI::Common::DialogBase>()) {
            const GameObject* shown = dialog->GetGameObject().Find("Window");
            // A dialog's window grows as it opens, so a scale below 1 means it is still on its
            // way. Leaving such dialogs out makes the count serve both as a wait for opening and
            // as a check on what stands.
            if (shown != nullptr && shown->ActiveInHierarchy() && shown->GetTransform().LocalScale().x >= 1) {
                found.push_back(&dialog->GetGameObject());
            }
        }
        return found;
    };
    // Keyed by the label given to pressBeside: "menu", an entry's button name, "terms" or "name
    // entry". The checks at the end must use the same labels.
    std::map<std::string, Seen> seen;
    // Looks the dialog up afresh on each call, since dialogs come and go during the walk, and
    // gives null when it isn't there so that a step can wait for it.
    const auto window = [](const char* dialog) -> const GameObject* {
        const GameObject* root = GameObject::FindByName(dialog);
        return root == nullptr ? nullptr : root->Find("Window");
    };
    // The same test of being active and fully grown as in standingDialogs, for one dialog by name.
    const auto standing = [window](const char* dialog) {
        const GameObject* found = window(dialog);
        return found != nullptr && found->ActiveInHierarchy() && found->GetTransform().LocalScale().x >= 1;
    };
    // Queues a tap beside the dialog followed by a step that records the state, and returns the
    // walk so that more steps can be chained.
    const auto pressBeside = [&](WindowWalk& walk, const std::string& after) -> WindowWalk& {
        // One frame passes between press and release and another after the release, so that the
        // game has handled the tap before the state is read. Reading sooner could miss a dialog or
        // mask that the tap had set off.
        return walk.PressAt(BESIDE).Frames(1).ReleaseAt(BESIDE).Frames(1).Then(
            "what the press beside the " + after + " started", [&seen, standing, standingDialogs, after] {
                // The mask's own active flag is read because a tap on the title raises it at once,
                // before a new dialog has had time to grow. It shows a tap that got through even
                // while no further dialog is standing.
                const auto* mask = UI::Project::SceneRoot::I()->OverlayCanvas()->TouchMask()->MaskObject();
                seen[after] = {.touchMasked = mask->ActiveSelf(),
                               .menuOpen = standing("TitleMenuDialog"),
                               .termsOpen = standing("AgreementDialog"),
                               .nameOpen = standing("NameInputDialog"),
                               .standing = standingDialogs().size()};
                return true;
            });
    };
    // The route runs from the menu through its three entries, closes the menu, then goes on to the
    // terms and the name entry, with a press beside each dialog on the way.
    WindowWalk walk;
    walk.UntilTitleWaits()
        .Click("the menu button", WindowWalk::Named("MenuButton"))
        .Then("the menu at full size", [standing] { return standing("TitleMenuDialog"); });
    pressBeside(walk, "menu").UntilSettled().Shoot("title-menu-pressed-beside");
    // Each entry's dialog over the menu, and the button that closes it.
    const struct {
        std::string entry;
        std::string close;
    } entries[] = {
        {"SupportButton", "Button"}, {"AccountButton", "Button"}, {"CacheClearButton", "LeftButton"}};
    // The loop only queues steps; the dialogs open later, inside Run. That is why entry and close
    // are captured by value and the objects are looked up inside the lambdas.
    for (const auto& [entry, close] : entries) {
        walk.Click("the menu's " + entry,
                   [window, entry] {
                       // The entry is searched for inside the menu's window, so an object of the
                       // same name elsewhere can't be clicked by mistake. A null makes the click
                       // wait for the button.
                       const GameObject* menu = window("TitleMenuDialog");
                       return menu == nullptr ? nullptr : menu->Find(entry);
                   })
            .Then("the " + entry + "'s dialog at full size",
                  [standingDialogs] { return standingDialogs().size() == 2; });
        // At this point two dialogs stand, the menu and the entry's own. The press must leave
        // both, and closing the upper one brings the count back to 1 before the next round starts.
        pressBeside(walk, entry)
            .Click("the " + entry + "'s dialog's " + close,
                   [standingDialogs, close]() -> const GameObject* {
                       const auto open = standingDialogs();
                       for (const GameObject* dialog : open) {
                           // The entry's dialog is found as the standing one that isn't the menu,
                           // so the table above needs no dialog names. With the menu alone
                           // standing, the loop ends and null is returned.
                           if (dialog->Name() != "TitleMenuDialog") {
                               return dialog->Find("Window/" + close);
                           }
                       }
                       return nullptr;
                   })
            .Then("the " + entry + "'s dialog closed",
                  [standingDialogs] { return standingDialogs().size() == 1; });
    }
    // The menu has to be gone before the title's tap area is clicked; while it is open, its dim
    // covers the title.
    walk.Click("the menu's close button",
               [window] {
                   const GameObject* menu = window("TitleMenuDialog");
                   return menu == nullptr ? nullptr : menu->Find("Button");
               })
        .Then("the menu closed",
              [] {
                  // Found only while shown.
                  return GameObject::FindByName("TitleMenuDialog") == nullptr;
              })
        .Click("the title's tap area", WindowWalk::Named("TapArea"))
        .Then("the terms at full size", [standing] { return standing("AgreementDialog"); });
    pressBeside(walk, "terms").UntilSettled().Shoot("title-terms-pressed-beside");
    // Agreeing to the terms leads on to the name entry, which is the last dialog that gets a press
    // beside it.
    walk.Click("the terms' agree button",
               [window] {
                   const GameObject* terms = window("AgreementDialog");
                   return terms == nullptr ? nullptr : terms->Find("RightButton");
               })
        .Then("the name entry at full size", [standing] { return standing("NameInputDialog"); });
    pressBeside(walk, "name entry").UntilSettled().Shoot("title-name-entry-pressed-beside");
    ASSERT_EQ(walk.Run(), "");

    // The mask must be down after the press. Had the tap reached the title, the mask would be up
    // even though the terms were not yet visible.
    EXPECT_FALSE(seen["menu"].touchMasked) << "the press beside the menu tapped the title";
    EXPECT_TRUE(seen["menu"].menuOpen);
    EXPECT_FALSE(seen["menu"].termsOpen);
    for (const auto& [entry, close] : entries) {
        SCOPED_TRACE(entry);
        EXPECT_FALSE(seen[entry].touchMasked) << "the press beside the entry's dialog tapped the title";
        EXPECT_TRUE(seen[entry].menuOpen);
        EXPECT_FALSE(seen[entry].termsOpen);
        // Exactly two: 1 would mean that the press closed the entry's dialog, and 3 that it opened
        // something more.
        EXPECT_EQ(seen[entry].standing, 2u) << "the entry's dialog closed or another opened";
    }
    EXPECT_FALSE(seen["terms"].touchMasked) << "the press beside the terms tapped the title";
    EXPECT_TRUE(seen["terms"].termsOpen);
    EXPECT_FALSE(seen["name entry"].touchMasked) << "the press beside the name entry tapped the title";
    EXPECT_TRUE(seen["name entry"].nameOpen);
}

// Every how-to-play page showed its title and picture and not its text, which its picture was drawn
// over. The fight list's first visit, of two pages: each page's text, the first on opening and the
// second after the arrow, is drawn dark on the window under the picture.
TEST_F(DialogScreenshotTest, AHowToPlayPageShowsItsTextUnderItsPictureOnEveryPage) {
    using Help = UI::Scene::Common::Dialog::TutorialDialog;
    struct Page {
        std::string text;
        Box lines;
        Box picture;
    };
    std::map<std::string, Page> pages;
    const auto help = [] { return GameObject::FindObjectOfType<Help>(); };
    // Notes the page's text and where it and the page's picture are drawn, once the text reads want.
    const auto note = [&pages, help](const std::string& shot, const std::string& want) {
        return [&pages, help, shot, want] {
            // Looked up on each poll, since the dialog appears only some time after the scene has
            // changed. The window's scale is checked next so that the boxes aren't measured while
            // it is still growing.
            Help* dialog = help();
            if (dialog == nullptr ||
                dialog->GetGameObject().Find("Window")->GetTransform().LocalScale().x < 1) {
                return false;
            }
            Platform::UI::Text& text = *dialog->DialogParts().message;
            // The first page's wanted text is also the beginning of the second's, so it tells the
            // pages apart only because the first page is noted before the arrow is clicked. The
            // second wanted text includes the line with the page number, so the step waits until
            // the page has really turned.
            if (!Read(&text).starts_with(want)) {
                return false;
            }
            // The mesh is asked for before the glyphs are read, so that the placements belong to
            // the text as it now stands and not to the page before.
            text.Mesh();
            Page& page = pages[shot];
            page.text = Read(&text);
            const auto& world = text.GetGameObject().GetTransform();
            // Unlike LastLineOf, this joins the glyphs of all lines, so the box covers the whole
            // text. The top of this box is what has to lie below the picture.
            float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
            for (const auto& glyph : text.Glyphs()) {
                left = std::min(left, glyph.rect.x);
                bottom = std::min(bottom, glyph.rect.y);
                right = std::max(right, glyph.rect.x + glyph.rect.width);
                top = std::max(top, glyph.rect.y + glyph.rect.height);
            }
            page.lines = Shots::WindowBox(world.TransformPoint({left, bottom, 0}),
                                          world.TransformPoint({right, top, 0}));
            // The dialog keeps an object for each page, and the active one is the picture on show;
            // its box is the one the text is compared with.
            for (const GameObject* shown : dialog->Pages()) {
                if (shown->ActiveInHierarchy()) {
                    page.picture = BoxOf(*shown);
                }
            }
            return true;
        };
    };
    // The task is shared because the step below is polled and must find the same task each time.
    // It starts out invalid, which marks the scene change as not yet requested.
    auto change = std::make_shared<Platform::Task<bool>>();
    WindowWalk walk;
    walk.WalkTo("LOG001")
        .Then("the fight list loaded",
              [change] {
                  // The first poll requests the scene change; later polls find a valid task and
                  // merely ask whether it has completed. Without this test each poll would request
                  // the change again.
                  if (!change->IsValid()) {
                      *change = UI::Project::SceneRoot::I()->ChangeScene("BAT001");
                  }
                  return change->IsCompleted();
              })
        .Then("the first page noted", note("help-page-1", "バトルの遊び方です。"))
        .UntilSettled()
        .Shoot("help-page-1")
        .Click("the right arrow",
               [help]() -> const GameObject* {
                   return help() == nullptr ? nullptr : help()->GetGameObject().Find("Window/RightArrow");
               })
        .Then("the second page noted", note("help-page-2", "バトルの遊び方です。\nページ2"))
        .UntilSettled()
        .Shoot("help-page-2");
    ASSERT_EQ(walk.Run(800), "");

    for (const char* shot : {"help-page-1", "help-page-2"}) {
        SCOPED_TRACE(shot);
        // The checks run on the page noted under the shot's own name, so text, picture and image
        // all come from the same page.
        const Page& page = pages[shot];
        EXPECT_FALSE(page.text.empty());
        // Under the picture, clear of it, and drawn: its strokes dark on the window.
        EXPECT_GE(page.lines.top, page.picture.top + page.picture.height);
        EXPECT_GT(DarkPixels(walk.Shot(shot), page.lines), 300) << page.lines.left << "," << page.lines.top;
    }
}

// Sends one committed text and then an unfinished composition, as an input method does, and checks
// that the field shows both. The composition is left open, since committing it would take the
// underline away.
TEST_F(DialogScreenshotTest, TheNameDialogShowsACompositionInProgressUnderlinedAtTheCaret) {
    std::map<std::string, Box> marks;
    WindowWalk walk;
    walk.UntilTitleWaits()
        .Click("the title's tap area", WindowWalk::Named("TapArea"))
        .Click("the terms' agreement", WindowWalk::Named("RightButton"))
        .Click("the player name field", WindowWalk::Named("InputPlayerName"))
        .Send({WindowWalk::TextInput("ゆう"), WindowWalk::TextEditing("き", 1)})
        .UntilSettled()
        .Then("the composition shown",
              [&] {
                  // The field, its composition and the underline must all be present in the same
                  // pass. Waiting for exactly "き" makes sure that the editing event has arrived,
                  // not just the committed "ゆう" before it.
                  const auto* field = GameObject::FindByName("InputPlayerName");
                  const auto* input = field ? field->GetComponent<Platform::UI::InputField>() : nullptr;
                  const GameObject* underline = GameObject::FindByName("CompositionUnderline");
                  if (input == nullptr || input->Composition() != "き" || underline == nullptr) {
                      return false;
                  }
                  marks["underline"] = BoxOf(*underline);
                  marks["field"] = BoxOf(*field);
                  return true;
              })
        .Shoot("name-composition");
    ASSERT_EQ(walk.Run(), "");

    const Screenshot& shot = walk.Shot("name-composition");
    const Box underline = marks["underline"];
    // The width is checked first because the pixel count below is measured against it: with a
    // width of 0, a single dark pixel would be enough to pass.
    EXPECT_GT(underline.width, 20);
    // A thin underline can round to a height of 0 pixels, which would leave nothing to count, so
    // at least one row is looked at. An underline 30 pixels wide needs more than 15 dark pixels.
    EXPECT_GT(
        DarkPixels(shot, {underline.left, underline.top, underline.width, std::max(underline.height, 1)}),
        underline.width / 2)
        << "the composition is underlined";
    // The typed text and the composition both draw in the field.
    EXPECT_GT(DarkPixels(shot, marks["field"]), 400);
}

// Shows the download screen in the middle of a download. The delay must be set before the walk
// starts; otherwise the package could arrive and the screen be left before the shot.
TEST_F(DialogScreenshotTest, TheDownloadScreenWhileTheGameDataComesDown) {
    WindowWalk walk;
    // The game data's first package answers late, so the screen is seen while it downloads.
    walk.Server().Faults().Inject("GET", "/main_assets/Android/2019.10.31.00/master",
                                  DevTools::SampleServer::Fault::Delay(std::chrono::seconds(20)), 1);
    // Filled by the polled step below. An empty name means that no shown profile has been found
    // yet.
    std::string name;
    Box nameBox;
    std::map<std::string, Box> boxes;
    walk.WalkTo("DOW001")
        .Then("the download line", [] { return TextShown("ダウンロード中"); })
        .UntilSettled()
        // The fighter's name heads the profile page shown between the arrows.
        .Then("the shown profile's name read",
              [&] {
                  const auto* panel =
                      GameObject::FindObjectOfType<UI::Scene::Download::DOW001::UI::DownloadMainPanel>();
                  // A missing panel gives a null view, so the single test of view below also
                  // covers the uses of panel further down.
                  const GameObject* view =
                      panel == nullptr ? nullptr : panel->GetGameObject().Find("Left/Pager");
                  if (view == nullptr)
                      return false;
                  // The pager holds several pages side by side, and a page is taken as shown when
                  // its middle lies within the pager's box. With a pager from 100 to 500, a page
                  // at 120 of width 360 has its middle at 300 and counts; its neighbour at 500 has
                  // it at 680 and doesn't.
                  const Box shown = BoxOf(*view);
                  for (const auto* page :
                       GameObject::FindObjectsOfType<UI::Scene::Download::DOW001::UI::FighterProfilePage>()) {
                      const Box box = BoxOf(page->GetGameObject());
                      const int middle = box.left + box.width / 2;
                      if (page->GetGameObject().ActiveInHierarchy() && middle > shown.left &&
                          middle < shown.Right()) {
                          // Name, page and photo are noted together from one page, so that the
                          // overlap checks don't mix two profiles.
                          name = Read(*page->PageParts().characterName);
                          nameBox = BoxOf(page->PageParts().characterName->GetGameObject());
                          boxes["page"] = box;
                          boxes["photo"] = BoxOf(page->PageParts().character->GetGameObject());
                      }
                  }
                  boxes["<"] = BoxOf(*panel->GetGameObject().Find("Left/LeftArrow"));
                  boxes[">"] = BoxOf(*panel->GetGameObject().Find("Left/RightArrow"));
                  // The arrows are noted on each poll, but the step is finished only once a shown
                  // page has given a name that isn't empty.
                  return !name.empty();
              })
        .Then("the progress and the stamp button noted",
              [&boxes] {
                  // The progress dialog and the stamp area are separate objects from the profile
                  // panel, so they are waited for in a step of their own.
                  const auto* progress =
                      GameObject::FindObjectOfType<UI::Scene::Common::Dialog::DownloadDialog>();
                  const auto* stamps =
                      GameObject::FindObjectOfType<UI::Scene::Mypage::MYP001::UI::SNS::SnsStampAreaControl>();
                  if (progress == nullptr || stamps == nullptr)
                      return false;
                  boxes["progress"] = BoxOf(*progress->GetGameObject().Find("Window"));
                  boxes["stamp button"] =
                      BoxOf(*stamps->GetParts().snsStampAreaObject->FindChild("InOutButton"));
                  return true;
              })
        .Shoot("download");
    ASSERT_EQ(walk.Run(), "");
    // The walk must still be on the download screen; had the delay run out early, the last scene
    // would be a different one and the shot would say nothing about this screen.
    EXPECT_EQ(walk.Trail().Scenes().back(), "DOW001");
    // A name box lower than a line of its face had drawn no name at all.
    EXPECT_GT(DarkPixels(walk.Shot("download"), nameBox), 50) << name;
    // Each arrow beside the page it turns, the progress below it, the closed stamp area's button
    // whole above the window's bottom edge.
    const auto where = [&boxes](const char* part) {
        // Builds the failure text from a part's position and size, such as "progress 300,900
        // 1200x80", so that an overlap can be understood without opening the image.
        const Box& b = boxes[part];
        return std::string(part) + " " + std::to_string(b.left) + "," + std::to_string(b.top) + " " +
               std::to_string(b.width) + "x" + std::to_string(b.height);
    };
    for (const char* over : {"<", ">", "progress"}) {
        EXPECT_FALSE(Shots::Overlap(boxes[over], boxes["page"])) << where(over) << " over " << where("page");
    }
    EXPECT_FALSE(Shots::Overlap(boxes["<"], boxes["photo"])) << where("<") << " over " << where("photo");
    // The window is 1080 pixels high, so the button's lower edge may reach 1072 at most, which
    // leaves 8 pixels free below it.
    EXPECT_LE(boxes["stamp button"].Bottom(), 1080 - 8) << where("stamp button");
}

// The lines a text was laid out in, from where its glyphs were placed.
std::size_t LinesOf(const Platform::UI::Text& text) {
    // Glyphs on one line share a y, so the number of distinct values is the number of lines. The
    // cast drops fractions, so 12.2 and 12.7 count as one line. A text without glyphs gives 0,
    // which also fails a check for exactly one line.
    std::set<int> lines;
    for (const auto& glyph : text.Glyphs()) {
        lines.insert(static_cast<int>(glyph.rect.y));
    }
    return lines.size();
}

// The reason the sample world gives a card sent to the present box by a full card box.
constexpr const char* PRESENT_REASON = "カード所持枠がいっぱいのため、プレゼントボックスに送りました。";

// Dialogs of the screens opened alone over the title, each at full size: the full-voice question's
// three buttons inside its window, the team's entrusting question on one line, the item detail under
// no empty title bar, the exchange's icon clear of its point rows, the points apart from their unit,
// a rival's picture clear of its rank, the event rewards' tiers one under the other from the top;
// and two rows with their marks up, a suspended course's and a cleared mission's.
TEST_F(DialogScreenshotTest, TheScreensQuestionsAndDetailsKeepTheirPartsApart) {
    using Triple = UI::Scene::Common::Dialog::TripleButtonDialog;
    using Double = UI::Scene::Common::Dialog::DoubleButtonDialog;
    using Detail = UI::Scene::Item::ITE001::UI::NomalItemDetailDialog;
    using Exchange = UI::Scene::Exchange::KOU001::UI::ExchangeDialog;
    // One dialog or row to show. The shot name labels the walk's steps, names the image and
    // prefixes the keys in boxes; name is the template to instantiate, and fill puts in the
    // content before it opens.
    struct Case {
        std::string shot;
        const char* name;
        std::function<void(GameObject&)> fill;
    };
    // Each case's objects are destroyed after its shot, so whatever the checks at the end need is
    // copied into these locals while the objects still exist.
    std::map<std::string, Box> boxes;
    std::size_t questionLines = 0;
    // This flag and the next start at the value that fails their checks, so a case whose note
    // never ran can't pass.
    bool detailHasTitle = true;
    bool nameShown = true;
    std::string reasonShown;
    std::vector<Platform::UI::GlyphPlacement> reasonGlyphs;
    Platform::Engine::Rect reasonBox;
    const std::vector<Case> cases{
        {"full-voice-question", UI::Layout::Services::FULL_VOICE_DOWNLOAD_CONFIRMATION_DIALOG,
         [](GameObject& root) {
             auto& dialog = *root.GetComponent<Triple>();
             dialog.SetTitle("ボイスダウンロード確認");
             dialog.SetMessage("フルボイスストーリーです。\nボイスを再生しますか？");
             dialog.SetLeftButtonText("閉じる");
             dialog.SetCenterButtonText("ボイスなし");
             dialog.SetRightButtonText("ボイスあり");
         }},
        {"entrust-question", UI::Layout::Dialog::DOUBLE_BUTTON_DIALOG_LARGE,
         [](GameObject& root) {
             auto& dialog = *root.GetComponent<Double>();
             dialog.SetTitle("おまかせ編成確認");
             dialog.SetMessage("表示中のチームをおまかせで編成します。よろしいですか？");
             dialog.SetLeftButtonText("閉じる");
             dialog.SetRightButtonText("確認");
         }},
        {"item-detail", UI::Layout::Item::NOMAL_ITEM_DETAIL_DIALOG,
         [](GameObject& root) {
             auto& dialog = *root.GetComponent<Detail>();
             dialog.GetDetailParts().nameText->SetText("スタミナドリンク");
             dialog.GetDetailParts().limitText->SetText("使用期限：2027/01/31 23:59");
             dialog.SetMessage("TPを50回復する。");
             dialog.GetDetailParts().icon->SetItemIcon(UI::Layout::SolidSprite({0.9f, 0.5f, 0.3f, 1}, 8, 8),
                                                       3, UI::Scene::Common::Item::ItemIcon::TP_FP_SCALE,
                                                       true);
         }},
        {"exchange-question", UI::Layout::Exchange::EXCHANGE_DIALOG,
         [](GameObject& root) {
             auto& dialog = *root.GetComponent<Exchange>();
             dialog.SetTitle("アイテム交換");
             dialog.GetExchangeParts().itemName->SetText("スタミナドリンク");
             // As the dialog shows an item: its icon at the item lists' scale.
             dialog.GetExchangeParts().icon->SetItemIconExChange(
                 UI::Layout::SolidSprite({0.3f, 0.6f, 0.9f, 1}, 8, 8), 1,
                 UI::Scene::Common::Item::ItemIcon::ITEMLIST_SCALE, true);
         }},
        {"point-dialog", UI::Layout::Battle::POINT_ACQUSITION_DIALOG,
         [](GameObject& root) {
             auto& dialog = *root.GetComponent<UI::Scene::Battle::BAT003::UI::PointAcqusitionDialog>();
             dialog.SetTitle("取得したポイント");
             dialog.GetPointParts().pointText->SetText("1,250");
             dialog.GetPointParts().totalText->SetText("123,456");
         }},
        {"rival-detail", UI::Layout::Card::RIVAL_DETAIL_DIALOG,
         [](GameObject& root) {
             auto& dialog = *root.GetComponent<UI::Scene::Common::Dialog::RivalDetailDialog>();
             dialog.SetTitle("ライバル詳細");
             // All the rivals are filled so that the dialog looks complete, though the position
             // checks below look at the first one, Rival0.
             for (UI::Scene::Common::Rival* rival : dialog.RivalUiList()) {
                 const auto& parts = rival->GetParts();
                 parts.charaImage->SetSprite(UI::Layout::SolidSprite({0.5f, 0.3f, 0.7f, 1}, 110, 150));
                 parts.characterNameText->SetText("天城 ハヤト");
                 parts.rankText->SetText("12");
                 parts.hpText->SetText("1,200");
                 parts.powerText->SetText("130");
                 parts.speedText->SetText("120");
                 parts.techniqueRangeText->SetText("単体");
                 rival->SetEnable(true);
             }
         }},
        {"event-rewards", UI::Layout::Event::EVENT_PAY_DIALOG,
         [](GameObject& root) {
             auto& dialog = *root.GetComponent<UI::Scene::Event::EVE001::UI::EventPayDialog>();
             dialog.SetTitle("イベント報酬");
             // Three tiers of two lines of items, as a tier of three or four rewards is tall.
             for (int tier = 0; tier < 3; ++tier) {
                 // The rows become children of the list's content, which places them one below the
                 // other. They are named Tier0 to Tier2 so that the noting step can find them by
                 // path.
                 GameObject* row = Platform::Engine::Templates::Instantiate(UI::Layout::Event::RANKING_REWARD,
                                                                            dialog.GetPayParts().content);
                 row->SetName("Tier" + std::to_string(tier));
                 const auto& parts =
                     row->GetComponent<UI::Scene::Event::EVE001::UI::RankingReward>()->GetParts();
                 // The ranges follow on from each other: tier 0 reads "1～10位", tier 1 "11～20位" and
                 // tier 2 "21～30位".
                 parts.rankingText->SetText(std::to_string(tier * 10 + 1) + "～" +
                                            std::to_string(tier * 10 + 10) + "位");
                 // Both panels, the basic one and the one for the player's own rank, get the same
                 // height and keep their widths, so the row is equally tall whichever of them is
                 // shown.
                 for (auto* panel : {parts.basePanelRectTramsform, parts.myPanelRectTramsform}) {
                     panel->SetSizeDelta({panel->SizeDelta().x, 388});
                 }
             }
         }},
        // A reached point reward of the event, as its list and the fight result's list show it.
        {"point-reward-row", UI::Layout::Event::POINT_REWARD,
         [](GameObject& root) {
             const auto& parts = root.GetComponent<UI::Scene::Event::EVE001::UI::PointReward>()->GetParts();
             parts.eventPointText->SetText("1,000");
             parts.itemMessageText->SetText("ガチャチケット×1");
             parts.stamp->SetActive(true);
         }},
        // A fighter's rank-up with every value changed, opened as the results open it.
        {"fighter-rank-up", UI::Layout::Card::FIGHTER_RANK_UP_DIALOG,
         [](GameObject& root) {
             auto& dialog = *root.GetComponent<UI::Scene::Dialog::FighterRankUpDialog>();
             const auto& parts = dialog.GetParts();
             // Every pair gets two different values, so no row of the panel is left showing an
             // unchanged figure. The speed row, 素早さ, is the one measured against the button below.
             for (auto [before, after, from, to] :
                  {std::tuple{parts.beforeRank, parts.afterRank, "3", "4"},
                   std::tuple{parts.beforeHp, parts.afterHp, "1,200", "1,260"},
                   std::tuple{parts.beforeAttack, parts.afterAttack, "130", "136"},
                   std::tuple{parts.beforeSpeed, parts.afterSpeed, "120", "125"}}) {
                 before->SetText(from);
                 after->SetText(to);
             }
             (void)dialog.Open();
         }},
        // Two rows with their marks up: a suspended new course, a cleared mission.
        {"training-row", UI::Layout::Training::TRAINING_BUTTON,
         [](GameObject& root) {
             using Course = Infrastructure::Data::Training::TrainingData;
             root.GetComponent<UI::Scene::Training::TRA001::UI::TrainingButton>()->Init(
                 Course(101, Course::Difficulty::Normal, Course::ClearState::New, "地獄の強化合宿", 40, false,
                        true, 1));
         }},
        {"mission-row", UI::Layout::Mypage::MISSION_ROW,
         [](GameObject& root) {
             // The row is filled through its parts instead of from mission data, so the cleared
             // background and the cleared mark both have to be set by hand.
             const auto& parts =
                 root.GetComponent<UI::Scene::Mypage::MYP001::UI::Mission::Mission>()->GetParts();
             parts.icon->SetItemIcon(UI::Layout::SolidSprite({0.3f, 0.7f, 0.4f, 1}, 8, 8), 10,
                                     UI::Scene::Common::Item::ItemIcon::ITEMLIST_SCALE, true);
             parts.descriptionText->SetText("カードを1回強化する");
             parts.itemNameText->SetText("ダンベル（小）");
             parts.progressText->SetText("1/1");
             parts.background->SetSprite(parts.clearedBack);
             parts.cleared->SetActive(true);
         }},
        // A purchase of 120 crystals over 3,120 free ones: each count after the shop list's caption.
        // After the rows, which have no dim: the walk tells a dim from the shot before it.
        {"purchase-complete", UI::Layout::Shop::CRYSTAL_PURCHASE_COMPLETE_DIALOG,
         [](GameObject& root) {
             root.GetComponent<UI::Project::CrystalPurchaseCompleteDialog>()->SetCrystal(120, 3120, true);
         }},
        // A card sent to the box by a full card box: its reason is longer than the row's line.
        {"present-row", UI::Layout::Mypage::PRESENT_ROW,
         [](GameObject& root) {
             using Thumbnail = Infrastructure::Data::PresentBox::PresentThumbnailData;
             root.GetComponent<UI::Scene::Mypage::MYP001::UI::PresentBox::Present>()->Init(
                 Infrastructure::Data::PresentBox::PresentData(
                     1, std::make_shared<const Thumbnail>(Thumbnail::ItemType::Card, false, "card"),
                     "天城 ハヤト［炎の拳］", std::string(PRESENT_REASON), 1, Platform::DateTime()),
                 UI::Layout::SolidSprite({0.9f, 0.5f, 0.3f, 1}, 8, 8));
         }},
    };
    WindowWalk walk;
    walk.UntilTitleWaits();
    for (const Case& each : cases) {
        // The canvas doesn't exist yet while the steps are being queued. Each case gets its own
        // shared cell, which the first step fills and the later ones read; the cell is shared by
        // value, so it outlives this round of the loop.
        std::shared_ptr<GameObject*> canvas = std::make_shared<GameObject*>(nullptr);
        walk.Then("the " + each.shot + " opened",
                  [canvas, each] {
                      *canvas = GameObject::CreateUI("DialogTestCanvas");
                      (*canvas)->AddComponent<Platform::UI::Canvas>().SetSortingOrder(50);
                      GameObject* root = Platform::Engine::Templates::Instantiate(each.name, *canvas);
                      // The content goes in before Open, so the dialog grows with its final text
                      // and is laid out for it.
                      each.fill(*root);
                      // Rows have no DialogBase and are complete as soon as they are instantiated,
                      // so there is nothing to open.
                      if (auto* dialog = root->GetComponent<UI::Common::DialogBase>()) {
                          dialog->Open();
                      }
                      return true;
                  })
            .Then("the " + each.shot + " at full size",
                  [canvas] {
                      // The template is the canvas's one child, so index 0 is always its root.
                      const GameObject& root = *(*canvas)->GetChild(0);
                      const GameObject* window = root.Find("Window");
                      // Most dialogs keep their growing part in "Window", the rank-up dialog in
                      // "Bg/Panel". A row has neither, so the pointer stays null.
                      if (window == nullptr) {
                          window = root.Find("Bg/Panel");
                      }
                      // A row has no window to grow.
                      return window == nullptr || window->GetTransform().LocalScale().x >= 1;
                  })
            .UntilSettled()
            .Then("the " + each.shot + " noted",
                  [canvas, &boxes, &questionLines, &detailHasTitle, &nameShown, &reasonShown, &reasonGlyphs,
                   &reasonBox, shot = each.shot] {
                      // One list of paths serves all the cases: a part that this template lacks is
                      // skipped without an entry. The key joins shot and path, as in
                      // "exchange-question/Window/ItemIcon", so equal paths in different dialogs
                      // stay apart.
                      GameObject& root = *(*canvas)->GetChild(0);
                      for (const char* part :
                           {"Window", "Window/LeftButton", "Window/CenterButton", "Window/RightButton",
                            "Window/Button", "Window/ItemIcon", "Window/ItemIcon/Root/Icon",
                            "Window/NeedPointLabel", "Window/NameText", "Window/Message", "Window/Title"}) {
                          if (const GameObject* found = root.Find(part)) {
                              boxes[shot + "/" + part] = BoxOf(*found);
                          }
                      }
                      for (const char* part : {"Window/Point/Value",
                                               "Window/AllFreeCrystalLabel",
                                               "Window/AllFreeCrystalText",
                                               "Window/PaidCrystalLabel",
                                               "Window/PaidCrystalText",
                                               "Window/FreeCrystalLabel",
                                               "Window/FreeCrystalText",
                                               "Window/Point/Unit",
                                               "Window/Rival0/Enable/Chara",
                                               "Window/Rival0/Enable/ランクCaption",
                                               "Window/List",
                                               "Window/List/Content/Tier0",
                                               "Window/List/Content/Tier1",
                                               "Bg/TeamText",
                                               "Bg/Suspension",
                                               "Bg/New",
                                               "Bg/TpCaption",
                                               "Bg/TpText",
                                               "ItemIcon/Root/Icon",
                                               "Cleared",
                                               "Description",
                                               "EventPoint",
                                               "PointCaption",
                                               "Bg/Panel/Button",
                                               "Bg/Panel/素早さCaption",
                                               "Bg/Panel/素早さBefore",
                                               "Bg/Panel/素早さAfter"}) {
                          if (const GameObject* found = root.Find(part)) {
                              boxes[shot + "/" + part] = BoxOf(*found);
                          }
                      }
                      // The glyphs and the text's rectangle are both in the text's local space, so
                      // they can be compared later without converting to pixels. Copies are kept
                      // because the row is destroyed after its shot.
                      if (shot == "present-row") {
                          auto& reason =
                              *root.GetComponent<UI::Scene::Mypage::MYP001::UI::PresentBox::Present>()
                                   ->GetParts()
                                   .itemDescriptionText;
                          reason.Mesh();
                          reasonShown = Read(reason);
                          reasonGlyphs = reason.Glyphs();
                          reasonBox = reason.GetGameObject().GetRectTransform()->GetRect();
                      }
                      if (shot == "entrust-question") {
                          questionLines = LinesOf(*root.GetComponent<Double>()->DialogParts().message);
                      }
                      if (shot == "training-row") {
                          // Unlike a search with FindByName, finding a child by path also gives
                          // one that is hidden, which is what lets the row report that its name is
                          // switched off.
                          nameShown = root.Find("Bg/TeamText")->ActiveInHierarchy();
                      }
                      if (shot == "item-detail") {
                          detailHasTitle = root.GetComponent<Detail>()->DialogParts().titleObject != nullptr;
                      }
                      return true;
                  })
            .Shoot(each.shot)
            .Then("the " + each.shot + " gone", [canvas] {
                // Removing the canvas ends the case, so that the next one is shown over the title
                // alone and not over this dialog.
                Platform::Engine::Destroy(*canvas);
                return true;
            });
    }
    ASSERT_EQ(walk.Run(), "");

    // Boxes are in window pixels, top down.
    const auto inside = [](const Box& inner, const Box& outer, int margin) {
        return inner.left >= outer.left + margin && inner.Right() <= outer.Right() - margin;
    };
    const Box& voice = boxes["full-voice-question/Window"];
    for (const char* button : {"LeftButton", "CenterButton", "RightButton"}) {
        EXPECT_TRUE(inside(boxes[std::string("full-voice-question/Window/") + button], voice, 40))
            << button << " against the window's edge";
    }
    EXPECT_EQ(questionLines, 1u) << "the entrusting question broken over lines";
    EXPECT_FALSE(detailHasTitle) << "the item detail's title bar";
    // One pixel of leeway allows for rounding to whole pixels when the two parts touch exactly.
    EXPECT_LE(boxes["item-detail/Window/NameText"].Bottom(), boxes["item-detail/Window/Message"].top + 1);
    const Box& icon = boxes["exchange-question/Window/ItemIcon/Root/Icon"];
    EXPECT_FALSE(Shots::Overlap(icon, boxes["exchange-question/Window/NeedPointLabel"]))
        << "the icon over 必要ポイント";
    EXPECT_GE(icon.top, boxes["exchange-question/Window/Title"].Bottom()) << "the icon over the title bar";
    // The unit must start at least 8 pixels after the digits end, so a value ending at 400 needs
    // its unit at 408 or later.
    EXPECT_GE(boxes["point-dialog/Window/Point/Unit"].left,
              boxes["point-dialog/Window/Point/Value"].Right() + 8)
        << "Pt against the digits";
    EXPECT_GE(boxes["point-reward-row/PointCaption"].left, boxes["point-reward-row/EventPoint"].Right() + 8)
        << "Pt against the digits of a point reward";
    // The whole speed line is checked, caption and both values, since any of the three could reach
    // down to the button.
    for (const char* value : {"素早さCaption", "素早さBefore", "素早さAfter"}) {
        EXPECT_GE(boxes["fighter-rank-up/Bg/Panel/Button"].top,
                  boxes[std::string("fighter-rank-up/Bg/Panel/") + value].Bottom() + 10)
            << "ＯＫ against " << value;
    }
    EXPECT_FALSE(Shots::Overlap(boxes["rival-detail/Window/Rival0/Enable/Chara"],
                                boxes["rival-detail/Window/Rival0/Enable/ランクCaption"]))
        << "ランク under the picture's edge";
    // The tiers one under the other, the first as far from the list's top as each from the one above.
    const Box& first = boxes["event-rewards/Window/List/Content/Tier0"];
    // Both distances are measured downwards between edges. With the list's top at 200, the first
    // tier from 212 to 600 and the second from 612, above and between are both 12. The gap must be
    // positive as well as equal, since two equal overlaps would otherwise pass.
    const int above = first.top - boxes["event-rewards/Window/List"].top;
    const int between = boxes["event-rewards/Window/List/Content/Tier1"].top - first.Bottom();
    EXPECT_GT(between, 0) << "the tiers touch or overlap";
    EXPECT_NEAR(above, between, 1) << "the first tier against the list's top edge";
    // The suspended course's mark stands in its name's stead: where the name starts, on its line,
    // its word drawn, the name itself hidden; clear of NEW and of the cost.
    const Box& suspension = boxes["training-row/Bg/Suspension"];
    const Box& name = boxes["training-row/Bg/TeamText"];
    EXPECT_FALSE(nameShown) << "the suspended course's name still drawn";
    // The mark has to take the name's place closely: its left edge may differ by 2 pixels, and its
    // upper and lower edges may pass the name's line by no more than 2.
    EXPECT_NEAR(suspension.left, name.left, 2) << "中断中 away from the name's start";
    EXPECT_GE(suspension.top, name.top - 2);
    EXPECT_LE(suspension.Bottom(), name.Bottom() + 2);
    // The word is light on the mark, so light pixels are counted here where the other texts are
    // counted by dark ones.
    EXPECT_GT(Shots::LightPixels(walk.Shot("training-row"), suspension), 100) << "no 中断中 drawn";
    for (const char* other : {"Bg/New", "Bg/TpCaption", "Bg/TpText"}) {
        EXPECT_FALSE(Shots::Overlap(suspension, boxes[std::string("training-row/") + other]))
            << "中断中 over " << other;
    }
    // Each crystal count of the purchase stands after its caption, both drawn.
    const Screenshot& purchase = walk.Shot("purchase-complete");
    // The three stems give both object names, so "PaidCrystal" stands for "PaidCrystalLabel" and
    // "PaidCrystalText". The highlight colour is chosen by comparing the whole stem, so
    // "AllFreeCrystal" isn't taken for "FreeCrystal" and is counted by dark pixels.
    for (const char* count : {"AllFreeCrystal", "PaidCrystal", "FreeCrystal"}) {
        const Box& caption = boxes[std::string("purchase-complete/Window/") + count + "Label"];
        const Box& value = boxes[std::string("purchase-complete/Window/") + count + "Text"];
        // Fatal, because the comparisons after it would mean nothing for a caption that has no
        // box.
        ASSERT_GT(caption.width, 0) << count << " has no caption";
        EXPECT_LE(caption.Right(), value.left) << count;
        EXPECT_GT(Shots::DarkPixels(purchase, caption), 50) << count << "'s caption is not drawn";
        // The free count in the highlight of crystals just added.
        EXPECT_GT(std::string(count) == "FreeCrystal"
                      ? Shots::PixelsNear(purchase, value, Platform::UI::Color32(0xEB, 0x26, 0x5E, 255), 40)
                      : Shots::DarkPixels(purchase, value),
                  30)
            << count << " is not drawn";
    }
    // The present's reason, cut to its line, says that it is cut, and draws inside its box.
    EXPECT_TRUE(reasonShown.ends_with("…")) << reasonShown;
    // The ellipsis takes 3 bytes in UTF-8, so cutting 3 bytes off the end leaves the part that was
    // kept, which must be the beginning of the full reason. This shows that the text was shortened
    // at its end and not replaced.
    EXPECT_TRUE(std::string(PRESENT_REASON).starts_with(reasonShown.substr(0, reasonShown.size() - 3)))
        << reasonShown;
    // Fatal, since back() on an empty list is undefined.
    ASSERT_FALSE(reasonGlyphs.empty());
    EXPECT_EQ(reasonGlyphs.back().codepoint, U'…');
    // Each glyph must stay within the left, right and lower edges of the text's rectangle, with
    // half a unit allowed for rounding. In this space y grows upwards, so rect.y is a glyph's
    // lower edge.
    for (const Platform::UI::GlyphPlacement& glyph : reasonGlyphs) {
        EXPECT_GE(glyph.rect.x, reasonBox.x - 0.5f);
        EXPECT_LE(glyph.rect.x + glyph.rect.width, reasonBox.x + reasonBox.width + 0.5f);
        EXPECT_GE(glyph.rect.y, reasonBox.y - 0.5f);
    }
    // The cleared mark lies within the same row as the icon and the description, so it is checked
    // against both.
    for (const char* other : {"ItemIcon/Root/Icon", "Description"}) {
        EXPECT_FALSE(Shots::Overlap(boxes["mission-row/Cleared"], boxes[std::string("mission-row/") + other]))
            << "達成 over " << other;
    }
}

}  // namespace
}  // namespace VRDA::EndToEnd
