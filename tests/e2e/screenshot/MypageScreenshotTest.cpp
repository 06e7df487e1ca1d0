/*
 * Walks a real window to the home screen and its dialogs, then judges them by the pixels of named
 * shots and by values noted on the way. A test chains steps onto a WindowWalk; nothing it notes is
 * filled in until Run plays them, so the checks come after Run has returned an empty string. A
 * Then step is asked again until it returns true, which makes it both a wait and a place to take
 * notes. Places are noted as points or boxes just before the shot they belong to, because the
 * screen moves on afterwards. The steps write to the test's locals by reference, so those locals
 * have to live through Run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "infrastructure/api/IFighterApi.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/RectTransform.h"
#include "platform/render_sdl/WindowHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/e2e/MessengerGeometry.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/screenshot/HomeSteps.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "ui/api/GameApiManager.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/common/component/serif/SerifControl.h"
#include "ui/scene/mypage/myp001/SceneManager.h"
#include "ui/scene/mypage/myp001/ui/CharacterController.h"
#include "ui/scene/mypage/myp001/ui/MypagePanel.h"
#include "ui/scene/mypage/myp001/ui/mission/MissionDialog.h"
#include "ui/scene/mypage/myp001/ui/presentbox/Present.h"
#include "ui/scene/mypage/myp001/ui/presentbox/PresentBoxDialog.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsFighterPanel.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsPanelManager.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsStampAreaControl.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::EndToEnd {
namespace {

using HomeSteps::Home;
using HomeSteps::Screen;
using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
using Platform::UI::Color32;
using Shots::At;
using Shots::Describe;
using Shots::Point;
namespace Dialogs = UI::Scene::Common::Dialog;

// The fixed Color32 parameters let a caller write a colour as a braced list, such as {219, 230,
// 247, 255}. The tolerance of 12 holds wherever a call gives no other.
bool Near(Color32 a, Color32 b, int tolerance = 12) {
    return Shots::Near(a, b, tolerance);
}

// A new player's road home: past the download, home by a scene change, its pop-ups closed.
WindowWalk& HomeAfterItsPopups(WindowWalk& walk) {
    // The inner call runs first, so the steps past the download are queued ahead of those that
    // close the pop-ups. The walk comes back by reference for the caller to chain on.
    return HomeSteps::HomeWithItsPopupsClosed(HomeSteps::PastTheDownload(walk));
}

// Without a usable video driver a test ends here: a fatal failure in SetUp keeps GoogleTest from
// running the test body, and the problem text is printed with the failure.
class MypageScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string problem;
        ASSERT_TRUE(Platform::RenderSdl::WindowHost::VideoAvailable(&problem)) << problem;
    }
};

// The home screen of a new player after its pop-ups: the frame over the background, the side
// buttons, the banner strips and the favourite fighter.
TEST_F(MypageScreenshotTest, TheHomeScreenAfterItsPopups) {
    // The points below start without a place and are set by the steps during Run, then used to
    // read pixels from the finished shots.
    WindowWalk walk;
    Point background;
    Point banner;
    Point character;
    Point header;
    Point mainTab;
    Point presentTab;
    Point historyTab;
    Point rowIcon;
    // The argument is evaluated first, so the home screen is noted and shot before the steps that
    // open the mission dialog are queued. The rest of the chain then starts with that dialog open.
    HomeSteps::MissionsFromTheSideButton(
        HomeAfterItsPopups(walk)
            .Then("note the places",
                  [&] {
                      const auto& parts = Screen()->SceneParts().mypagePanel->GetParts();
                      const GameObject& panel = Screen()->SceneParts().mypagePanel->GetGameObject();
                      // The two numbers are fractions of the object's rectangle, so the point
                      // follows the layout instead of being a fixed pixel.
                      background = At(panel, 0.8f, 0.75f);
                      // Only a hundredth of the width in from the left edge, because the check
                      // below wants the colour of the strip's frame and not of what it surrounds.
                      banner = At(*panel.Find("Right/CampaignBanner"), 0.01f, 0.5f);
                      character =
                          At(parts.characterController->GetParts().characterCardImage->GetGameObject(), 0.5f,
                             0.5f);
                      // A fixed pixel, unlike the others: halfway across a picture 1920 wide and
                      // 20 rows down from its top.
                      header = {960, 20};
                      return true;
                  })
            .Shoot("mypage-home"))
        .Then("note the tab",
              [&mainTab] {
                  const auto* tabs = Screen()->SceneParts().missionDialog->MissionParts().toggleButtonGroup;
                  // The first button is the main tab. It is sampled a tenth of the way in from its
                  // left end, away from the middle, since the check needs the tab's own colour.
                  mainTab = At(tabs->Buttons()[0]->GetGameObject(), 0.1f, 0.5f);
                  return true;
              })
        .Shoot("mypage-missions")
        .Click("the mission dialog's close button",
               []() -> const GameObject* {
                   return Screen()->SceneParts().missionDialog->GetGameObject().Find("Window/LeftButton");
               })
        .Then("the mission dialog closed",
              [] { return !Screen()->SceneParts().missionDialog->GetGameObject().ActiveInHierarchy(); })
        .UntilSettled()
        .Click("the present side button", WindowWalk::Named("PresentButton"))
        // Shot once the box has grown to its full size, with its welcome presents listed.
        .Then("the present box open",
              [] {
                  const auto* box = Screen()->SceneParts().presentBoxDialog;
                  // The tests run from left to right, so a missing box is never followed. The
                  // scale is compared with exactly 1, so the step keeps waiting while the box is
                  // still growing.
                  return box != nullptr && box->GetGameObject().ActiveInHierarchy() &&
                         box->GetGameObject().Find("Window")->GetTransform().LocalScale().x == 1.0f &&
                         !box->ShownPresents().empty();
              })
        .UntilSettled()
        .Then("note the box's places",
              [&] {
                  const auto* box = Screen()->SceneParts().presentBoxDialog;
                  const auto& tabs = box->PresentBoxParts().changeButtonGroup->Buttons();
                  presentTab = At(tabs[0]->GetGameObject(), 0.1f, 0.5f);
                  historyTab = At(tabs[1]->GetGameObject(), 0.1f, 0.5f);
                  // A later active row overwrites an earlier one, so the point ends on the last
                  // active row found. The step before has already waited for a list that is not
                  // empty; inactive rows are passed over because they are not drawn.
                  for (auto* row :
                       GameObject::FindObjectsOfType<UI::Scene::Mypage::MYP001::UI::PresentBox::Present>())
                      if (row->GetGameObject().ActiveInHierarchy())
                          rowIcon = At(row->GetParts().itemImage->GetGameObject(), 0.5f, 0.5f);
                  return true;
              })
        .Shoot("mypage-presents");
    // An empty result means the walk got through its steps. The check is fatal because the points
    // and shots read below exist only after a finished walk.
    ASSERT_EQ(walk.Run(600), "");

    // The tab shown is drawn in the on colour, from the dialogs' first opening.
    const Color32 tabOn{59, 132, 232, 255};
    const Color32 missionTab = walk.Shot("mypage-missions").PixelAt(mainTab.x, mainTab.y);
    EXPECT_TRUE(Near(missionTab, tabOn)) << "the main tab " << Describe(missionTab);
    const Screenshot& box = walk.Shot("mypage-presents");
    EXPECT_TRUE(Near(box.PixelAt(presentTab.x, presentTab.y), tabOn))
        << "the present tab " << Describe(box.PixelAt(presentTab.x, presentTab.y));
    // The second half of the tab check: if both tabs were drawn in the on colour, the present tab
    // alone would still pass.
    EXPECT_FALSE(Near(box.PixelAt(historyTab.x, historyTab.y), tabOn))
        << "the history tab " << Describe(box.PixelAt(historyTab.x, historyTab.y));
    // Which present the row holds is left open, so the check asks only for a picture that is not
    // near white, not for one known colour.
    const Color32 icon = box.PixelAt(rowIcon.x, rowIcon.y);
    EXPECT_FALSE(Near(icon, {255, 255, 255, 255})) << "a present's icon " << Describe(icon);

    const Screenshot& shot = walk.Shot("mypage-home");
    // This pixel is checked against a known colour and then serves as the yardstick for the
    // fighter and the header, which count as drawn when they differ from it by more than the
    // tolerance.
    const Color32 bg = shot.PixelAt(background.x, background.y);
    EXPECT_TRUE(Near(bg, {219, 230, 247, 255})) << "background " << Describe(bg);
    const Color32 strip = shot.PixelAt(banner.x, banner.y);
    EXPECT_TRUE(Near(strip, {23, 26, 40, 255})) << "banner frame " << Describe(strip);
    const Color32 fighter = shot.PixelAt(character.x, character.y);
    EXPECT_FALSE(Near(fighter, bg)) << "the fighter's picture " << Describe(fighter);
    const Color32 top = shot.PixelAt(header.x, header.y);
    EXPECT_FALSE(Near(top, bg)) << "the header " << Describe(top);
}

// The home fighter's balloon saying the sample master's morning line, in the reference window and in
// the client's default one: the line drawn whole, its closing mark too (it had been wrapped alone onto
// a third line that the balloon dropped).
TEST_F(MypageScreenshotTest, TheHomeBalloonSaysItsWholeLine) {
    const std::string morning = "おはよう！ 朝のロードワーク、一緒に行くか？";
    const struct {
        int width;
        int height;
        const char* shot;
    } windows[] = {{1920, 1080, "mypage-balloon-1920"}, {1280, 720, "mypage-balloon-1280"}};
    for (const auto& window : windows) {
        SCOPED_TRACE(window.shot);
        // A fresh walk for each window size, so the second size starts from the beginning again
        // and keeps its own shot. The trace above names the size in a failure.
        WindowWalk walk(WindowWalk::Setup{.windowWidth = window.width, .windowHeight = window.height});
        // Set by the first step and used by the second, while the scene that owns the text is
        // still up. What the checks need later is copied out into said and last.
        const Platform::UI::Text* balloon = nullptr;
        std::string said;
        Shots::Box last;
        bool asked = false;
        HomeAfterItsPopups(walk)
            .Then("the balloon shown with the morning line",
                  [&] {
                      const auto* character =
                          Screen()->SceneParts().mypagePanel->GetParts().characterController;
                      UI::Component::Serif::SerifControl* serif = character->GetParts().serif;
                      // The home says a line of its own once its pop-ups have closed, after the
                      // fighter's voice has loaded on a worker: set before that, the walk's line
                      // would give way to the home's.
                      const Platform::Task<void>& own = character->SpeechTask();
                      if (!own.IsValid() || !own.IsCompleted())
                          return false;
                      // The step is asked repeatedly until the balloon is fully shown. The flag
                      // keeps the line to one request; without it a new one would be made on every
                      // try while the balloon fades in.
                      if (!asked) {
                          // The line as the screen says it, held long enough to be shot.
                          Platform::Task<void> line = serif->SetSerif(morning, 60000);
                          (void)line;
                          asked = true;
                      }
                      balloon = serif->GetGameObject().Find("Text")->GetComponent<Platform::UI::Text>();
                      const auto* group = serif->GetGameObject().GetComponent<Platform::UI::CanvasGroup>();
                      // Waits for full opacity, since a half-faded balloon would give paler ink
                      // and upset the count of dark pixels.
                      return group != nullptr && group->Alpha() >= 1.0f;
                  })
            .Then("the line read",
                  [&] {
                      said = Read(*balloon);
                      // Called for its effect on the text's layout, before the rectangle and the
                      // glyphs are read from it. It is not a const method, hence the cast.
                      const_cast<Platform::UI::Text*>(balloon)->Mesh();
                      const Platform::Engine::Rect box = balloon->LastRect();
                      // The line ends in its question mark, so the last glyph laid out is the
                      // closing mark.
                      const Platform::Engine::Rect glyph = balloon->Glyphs().back().rect;
                      // Turns the glyph's corners into fractions of the text's rectangle, with the
                      // vertical one turned over. In a rectangle 100 high, a glyph 20 high that
                      // starts at 10 gives 1 - 30/100 = 0.7 here and 1 - 10/100 = 0.9 for the
                      // other corner. The box then runs from the first point to the second.
                      const Shots::Point low = At(balloon->GetGameObject(), (glyph.x - box.x) / box.width,
                                                  1 - (glyph.y + glyph.height - box.y) / box.height);
                      const Shots::Point high =
                          At(balloon->GetGameObject(), (glyph.x + glyph.width - box.x) / box.width,
                             1 - (glyph.y - box.y) / box.height);
                      last = {low.x, low.y, high.x - low.x, high.y - low.y};
                      return true;
                  })
            .Shoot(window.shot);
        ASSERT_EQ(walk.Run(600), "");
        EXPECT_EQ(said, morning);
        // The closing mark inked where it was laid out, in the window's own pixels.
        const float scale = static_cast<float>(window.width) / 1920;
        // The box was noted in units of a 1920-wide screen, while the shot has the window's own
        // pixels. At 1280 the scale is two thirds, so a left edge of 900 becomes 600 and a width
        // of 30 becomes 20. Both windows are 16:9, so one scale serves both directions.
        const Shots::Box mark{static_cast<int>(static_cast<float>(last.left) * scale),
                              static_cast<int>(static_cast<float>(last.top) * scale),
                              static_cast<int>(static_cast<float>(last.width) * scale),
                              static_cast<int>(static_cast<float>(last.height) * scale)};
        // A low bar, as it asks only whether the mark was inked at all, and the glyph covers few
        // pixels in the smaller window.
        EXPECT_GT(Shots::DarkPixels(walk.Shot(window.shot), mark), 5) << "the closing mark";
    }
}

// The balloon lies over the top of the home fighter's tap area. A tap on the balloon's middle, on
// the fighter's upper eighth, reaches the fighter while the balloon is hidden and while it speaks.
TEST_F(MypageScreenshotTest, ATapOnTheHomeFightersTopReachesItUnderTheBalloon) {
    WindowWalk walk;
    int taps = 0;
    bool counting = false;
    bool asked = false;
    bool topOfTheFighter = false;
    // Looks the balloon up afresh at each call, so it can serve as the target of both clicks and
    // as the source of the opacity below.
    const auto balloon = []() -> const GameObject* {
        return &Screen()
                    ->SceneParts()
                    .mypagePanel->GetParts()
                    .characterController->GetParts()
                    .serif->GetGameObject();
    };
    const auto alpha = [balloon] { return balloon()->GetComponent<Platform::UI::CanvasGroup>()->Alpha(); };
    HomeAfterItsPopups(walk)
        .Then("the home's own line over, its balloon hidden, the fighter's taps counted",
              [&] {
                  const auto* character = Screen()->SceneParts().mypagePanel->GetParts().characterController;
                  const Platform::Task<void>& own = character->SpeechTask();
                  // The home's own line must be over and faded out first; otherwise the first tap
                  // would meet a speaking balloon and the hidden case would go untested.
                  if (!own.IsValid() || !own.IsCompleted() || alpha() > 0)
                      return false;
                  GameObject* area =
                      Screen()->SceneParts().mypagePanel->GetGameObject().Find("Center/CharacterButton");
                  // One listener only. A second would raise taps by two for a single tap, and the
                  // later steps, which wait for exactly 1 and then exactly 2, would never pass.
                  if (!counting) {
                      area->GetComponent<Platform::UI::Button>()->OnClick().AddListener([&taps] { ++taps; });
                      counting = true;
                  }
                  const Shots::Box fighter = Shots::BoxOf(*area);
                  const Platform::Engine::Vector2 middle =
                      Platform::Engine::HeadlessHost::CenterOf(*balloon());
                  // The centre is measured up from the bottom of a 1080-high screen and the box
                  // down from its top, so the centre is turned over first. With a centre at 800
                  // and a fighter whose top is at 250, this gives 1080 - 800 - 250 = 30; for a
                  // fighter 400 high the upper eighth is 50, so the point lies within it.
                  const float fromTop = 1080 - middle.y - static_cast<float>(fighter.top);
                  topOfTheFighter = fromTop >= 0 && fromTop <= static_cast<float>(fighter.height) / 8;
                  return true;
              })
        .Click("the hidden balloon's middle", balloon)
        .Then("the tap reached the fighter", [&taps] { return taps == 1; })
        .Then("the balloon says a line",
              [&] {
                  if (!asked) {
                      Platform::Task<void> line =
                          Screen()
                              ->SceneParts()
                              .mypagePanel->GetParts()
                              .characterController->GetParts()
                              .serif->SetSerif("今日もよく戦ったな。ゆっくり休めよ。", 60000);
                      (void)line;
                      asked = true;
                  }
                  // The second tap has to wait for full opacity, so that it falls on a balloon
                  // that is really speaking.
                  return alpha() >= 1;
              })
        .Shoot("mypage-balloon-over-the-fighter")
        .Click("the speaking balloon's middle", balloon)
        .Then("that tap reached the fighter too", [&taps] { return taps == 2; });
    // The taps are checked by the walk itself: a tap that does not reach the fighter leaves its
    // step waiting, and the result is then not empty.
    ASSERT_EQ(walk.Run(600), "");
    // Guards the premise of the test. Were the balloon laid out elsewhere, both taps could reach
    // the fighter without showing anything about the overlap.
    EXPECT_TRUE(topOfTheFighter) << "the balloon's middle is not on the fighter's upper eighth";
}

// The messenger opened from home after レイ was chosen as partner (as the fighter screen chooses
// her) and an exchange with her, its stamp area open: the fighter list's panels, hers at the top
// with its mark, which reads as the partner's (a bare coloured corner was taken for an unread mark
// that never cleared), and the newest message above the area.
TEST_F(MypageScreenshotTest, TheHomeMessengerAfterAnExchange) {
    using Sns = UI::Scene::Mypage::MYP001::UI::SNS::SnsPanelManager;
    using Status = UI::Scene::Mypage::MYP001::UI::SNS::SnsStampAreaControl::StampAreaStatus;
    // Searches again at each call and can give null before the messenger exists. The step that
    // waits for it to be shown tests for that; the later steps rely on it and use the result
    // directly.
    const auto messenger = [] { return GameObject::FindObjectOfType<Sns>(); };
    using Fighter = UI::Scene::Mypage::MYP001::UI::SNS::SnsFighterPanel;
    WindowWalk walk;
    // Kept outside the steps because one step starts the sending and the next asks whether it has
    // completed.
    Platform::Task<void> sending;
    Shots::Box partnerMark;
    Shots::Box closedButton;
    Shots::Box window;
    Shots::Box backButton;
    int marks = 0;
    std::int32_t partner = 0;
    // Starts as a text that fails the check, because an empty string is what counts as a good
    // placement.
    std::string placement = "not noted";
    Platform::Task<Infrastructure::Response::ResponseSimple> choosing;
    HomeAfterItsPopups(walk)
        .Then("レイ chosen as partner",
              [&choosing] {
                  // The request is made on the first try only; later tries find a valid task and
                  // just look at its result. A refused request keeps the step false, so the walk
                  // ends there instead of going on with the wrong partner.
                  if (!choosing.IsValid())
                      choosing = UI::Project::SceneRoot::I()->Api()->FighterApi().RegisterPartner(102);
                  return choosing.IsCompleted() && choosing.Result().IsSuccess();
              })
        .Click("the messenger side button", WindowWalk::Named("SnsButton"))
        .Then("the messenger shown",
              [messenger] {
                  const Sns* manager = messenger();
                  return manager != nullptr && manager->GetParts().bgCanvasGroup->Alpha() == 1.0f &&
                         !UI::Project::SceneRoot::I()->IsActiveTransition();
              })
        .UntilSettled()
        .Then("a stamp sent",
              [&sending, messenger] {
                  // Calls the button's handler directly and returns true at once, so exactly one
                  // stamp is sent.
                  sending = messenger()->GetParts().snsStampAreaControl->OnClickSendStampButton(
                      1, "sns_stamp_image_0001");
                  return true;
              })
        .Then("its answers read",
              [&sending, messenger] {
                  // Both conditions are needed: the sending has to be done, and the stamp area has
                  // to be back at rest in its closed state, where its button is measured next.
                  return sending.IsCompleted() &&
                         messenger()->GetParts().snsStampAreaControl->Status() == Status::OutWait;
              })
        .UntilSettled()
        .Then("the closed stamp area's button noted",
              [&closedButton, &window, &backButton, messenger] {
                  // Measured before the click that opens the area, since the checks at the end
                  // concern the button's place while the area is closed.
                  const GameObject& area =
                      *messenger()->GetParts().snsStampAreaControl->GetParts().snsStampAreaObject;
                  closedButton = Shots::BoxOf(*area.FindChild("InOutButton"));
                  window = Shots::BoxOf(*messenger()->GetParts().snsObject->FindChild("Window"));
                  const GameObject* back = messenger()->GetGameObject().Find("Navigation/BackButton");
                  if (back == nullptr)
                      return false;
                  backButton = Shots::BoxOf(*back);
                  return true;
              })
        .Shoot("messenger-closed")
        .Click(
            "the stamp area's button",
            [messenger] {
                return messenger()->GetParts().snsStampAreaControl->GetParts().snsStampAreaObject->FindChild(
                    "InOutButton");
            })
        .Then("the stamp area open",
              [messenger] { return messenger()->GetParts().snsStampAreaControl->Status() == Status::InWait; })
        .UntilSettled()
        .Then("the partner's mark noted",
              [&partnerMark, &marks, &partner, &placement, messenger] {
                  // Empty when the newest message is clear of the open stamp area; any other text
                  // makes the check below fail and is shown there.
                  placement = EndToEnd::Messenger::NewestClearOfTheStampArea(*messenger());
                  marks = 0;
                  for (const auto* panel : GameObject::FindObjectsOfType<Fighter>()) {
                      // The loop goes on after a match instead of stopping. A second panel marked
                      // as partner gives a count of 2, which fails the check by its number, while
                      // the step itself waits only for the first mark.
                      if (!panel->GetGameObject().ActiveInHierarchy() || !panel->IsPartnerFighter())
                          continue;
                      ++marks;
                      partner = panel->GetFighterId();
                      partnerMark = Shots::BoxOf(panel->GetParts().partnerIconImage->GetGameObject());
                  }
                  return marks > 0;
              })
        .Shoot("messenger-home");
    ASSERT_EQ(walk.Run(480), "");
    EXPECT_EQ(marks, 1) << "the partner's panel alone";
    EXPECT_EQ(partner, 102) << "the fighter chosen as partner";
    EXPECT_EQ(placement, "") << "the newest message above the open stamp area";
    // Light pixels stand for the word written on the mark; a corner of plain colour would not
    // reach this count.
    EXPECT_GT(Shots::LightPixels(walk.Shot("messenger-home"), partnerMark), 40) << "the mark's word";
    // Closed, the stamp area's button lies inside the messenger's window, not across its bottom edge.
    EXPECT_GE(closedButton.top, window.top);
    // Boxes are measured down from the top of the screen, so a smaller bottom is a higher one.
    // With the window's bottom at 1000, a button ending at 990 passes and one ending at 1010
    // fails.
    EXPECT_LE(closedButton.Bottom(), window.Bottom()) << "▲ スタンプ across the window's edge";
    // 戻る stands above the window, inside the screen, not across the window's top edge.
    EXPECT_GE(backButton.top, 0);
    EXPECT_LE(backButton.Bottom(), window.top) << "戻る across the window's edge";
}

}  // namespace
}  // namespace VRDA::EndToEnd
