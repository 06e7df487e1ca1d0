/*
 * Takes two shots in one walk, the download screen's messenger and a home panel on a canvas of the
 * test's own, and checks single pixels in them. Steps note points and expected colours just before
 * each shot, reading the colours from the very textures the images use. Everything is queued first
 * and happens inside Run, so the steps share their findings through locals of the test. The tasks
 * are locals too, since one step starts the work and a later one asks whether it has ended.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "devtools/sampleserver/SampleServer.h"
#include "infrastructure/api/IMypageApi.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/render_sdl/WindowHost.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tests/e2e/MessengerGeometry.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "ui/api/GameApiManager.h"
#include "ui/common/component/scroll/AutoMoveInfiniteScroll.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/mypage/MypageLayouts.h"
#include "ui/scene/mypage/myp001/ui/BannerController.h"
#include "ui/scene/mypage/myp001/ui/BannerListScroll.h"
#include "ui/scene/mypage/myp001/ui/MypagePanel.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsContactCharacterPanel.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsContactControl.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsPanelManager.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsStampAreaControl.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
using Platform::UI::Color32;
using Shots::At;
using Shots::Describe;
using Shots::Point;
namespace Home = UI::Scene::Mypage::MYP001::UI;
using Home::SNS::SnsPanelManager;
using Status = Home::SNS::SnsStampAreaControl::StampAreaStatus;

// Red is in the highest byte and alpha in the lowest. Alpha is replaced by 255 so that the colour
// can be compared with an opaque screen pixel: 0x336699CC gives 51, 102, 153, 255.
Color32 Pixel(std::uint32_t rgba) {
    return {static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
            static_cast<std::uint8_t>(rgba >> 8), 255};
}

// Gives the comparisons of this file a default tolerance of 10; a check that needs a finer
// distinction passes its own.
bool Near(Color32 a, Color32 b, int tolerance = 10) {
    return Shots::Near(a, b, tolerance);
}

// What a picture shows in its top band (clear of the placeholder's rim and centred label), as its
// texture has it: one row from either end, as the rows may be stored bottom first.
struct Expected {
    // The point in the shot to look at, followed by the two colours that are acceptable there.
    Point where;
    Color32 top;
    Color32 bottom;
};

// The point lies 8% down the image on its centre line, and the rows are chosen to match: a texture
// 200 high is read at row 16 and at row 183, its mirror. The image must have a sprite already, as
// it is dereferenced without a check.
Expected PictureBand(const Platform::UI::Image& image) {
    const auto& texture = *image.GetSprite()->Texture();
    const int x = texture.Width() / 2;
    const int y = texture.Height() * 8 / 100;
    return {At(image.GetGameObject(), 0.5f, 0.08f), Pixel(texture.GetPixelRGBA(x, y)),
            Pixel(texture.GetPixelRGBA(x, texture.Height() - 1 - y))};
}

// A match with either row passes, so the check does not depend on the order in which the rows are
// stored.
void ExpectShows(const Screenshot& shot, const Expected& expected, const std::string& what) {
    const Color32 seen = shot.PixelAt(expected.where.x, expected.where.y);
    EXPECT_TRUE(Near(seen, expected.top) || Near(seen, expected.bottom))
        << what << ": " << Describe(seen) << " where the picture has " << Describe(expected.top) << " / "
        << Describe(expected.bottom);
}

SnsPanelManager* Messenger() {
    return GameObject::FindObjectOfType<SnsPanelManager>();
}

class MessengerScreenshotTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so without a video device the test
    // fails with the reason instead of midway through the walk.
    void SetUp() override {
        std::string problem;
        ASSERT_TRUE(Platform::RenderSdl::WindowHost::VideoAvailable(&problem)) << problem;
    }
};

// The download screen with its messenger after one exchange, the stamp area open; then the home
// panel, filled from the server's home data, on a test canvas over the next screen.
TEST_F(MessengerScreenshotTest, TheDownloadScreensMessengerAndTheHomePanel) {
    WindowWalk walk;
    // Holding back this answer for 25 seconds keeps the download going while the messenger is
    // used. Otherwise the next scene could come before the exchange and its shot are done. It has
    // to be set before the walk runs.
    walk.Server().Faults().Inject("GET", "/main_assets/Android/2019.10.31.00/master",
                                  DevTools::SampleServer::Fault::Delay(std::chrono::seconds(25)), 1);
    Expected stamp;
    Expected icon;
    Point bubble;
    Point stampArea;
    Point newest;
    // Starts with a text because an empty string is the passing result; if the place were never
    // noted, the check below would fail.
    std::string placement = "not noted";
    Platform::Task<void> sending;
    walk.WalkTo("DOW001")
        .Then("the messenger shown",
              [] {
                  const SnsPanelManager* manager = Messenger();
                  // Fully opaque and with no transition over it, so the exchange starts on a
                  // messenger that is really in view.
                  return manager != nullptr && manager->GetParts().bgCanvasGroup->Alpha() == 1.0f &&
                         !UI::Project::SceneRoot::I()->IsActiveTransition();
              })
        .Then("a stamp sent",
              [&sending] {
                  auto& area = *Messenger()->GetParts().snsStampAreaControl;
                  // Only started here, not awaited: the step has to return for the walk to go on.
                  // The task is stored outside the lambda so that it lives on and the next step
                  // can ask whether it has ended.
                  sending = area.OnClickSendStampButton(1, "sns_stamp_image_0001");
                  return true;
              })
        .Then("its answers played",
              [&sending] {
                  // The end of the task alone is not enough. The area must also be back in its
                  // closed, waiting state before its button is clicked; the click then takes it to
                  // InWait.
                  return sending.IsCompleted() &&
                         Messenger()->GetParts().snsStampAreaControl->Status() == Status::OutWait;
              })
        .Click(
            "the stamp area's button",
            [] {
                return Messenger()->GetParts().snsStampAreaControl->GetParts().snsStampAreaObject->FindChild(
                    "InOutButton");
            })
        .Then("the stamp area open",
              [] { return Messenger()->GetParts().snsStampAreaControl->Status() == Status::InWait; })
        .UntilSettled()
        .Then("note the places",
              [&] {
                  auto& manager = *Messenger();
                  auto& area = *manager.GetParts().snsStampAreaControl;
                  stamp = PictureBand(*area.Stamps().at(0)->GetComponent<Platform::UI::Image>());
                  // Near the right edge, halfway down, to meet the area's plain background and not
                  // a stamp. The bubble is sampled at the same fractions, to meet its fill beside
                  // the text.
                  stampArea = At(*area.GetParts().snsStampAreaObject, 0.97f, 0.5f);
                  GameObject& contacts = *manager.GetParts().snsContactControl->NowContainer();
                  // Children without this component, or whose message is hidden, are passed over.
                  // The loop does not stop at the first match, so with several of the fighter's
                  // messages the last one is noted.
                  for (std::size_t i = 0; i < contacts.ChildCount(); ++i) {
                      auto* panel = contacts.GetChild(i)->GetComponent<Home::SNS::SnsContactCharacterPanel>();
                      if (panel != nullptr && panel->GetParts().messageObject->ActiveSelf()) {
                          bubble = At(*panel->GetParts().messageFrame, 0.97f, 0.5f);
                          icon = PictureBand(*panel->GetParts().characterIcon);
                      }
                  }
                  placement = Messenger::NewestClearOfTheStampArea(manager);
                  // The newest message is the last child of the container. There must be at least
                  // one, which the exchange above has provided.
                  newest = At(*contacts.GetChild(contacts.ChildCount() - 1), 0.5f, 0.5f);
                  // Until a message bubble has been found the step counts as not done, and all the
                  // places are noted again on the next asking.
                  return bubble.x > 0;
              })
        .Shoot("messenger-download");

    // Set by one step and used by later ones, all by reference, so these have to stay alive until
    // Run has returned.
    Home::MypagePanel* panel = nullptr;
    Platform::Task<void> filling;
    Expected campaign;
    Expected event;
    walk.Then("the next screen", [] { return UI::Project::SceneRoot::I()->CurrentSceneName() != "DOW001"; })
        .UntilSettled()
        .Then("a home panel filled from the server",
              [&] {
                  GameObject* canvas = GameObject::CreateUI("HomePanelTestCanvas");
                  auto& layer = canvas->AddComponent<Platform::UI::Canvas>();
                  // The canvas is sorted above the scene that happens to be up, and the opaque
                  // background added next hides it, so that the shot shows only the panel.
                  layer.SetSortingOrder(50);
                  UI::Layout::AddImage(*canvas, "Bg", UI::Layout::Place::Fill(), {0.9f, 0.92f, 0.95f, 1});
                  panel = Platform::Engine::Templates::Instantiate(UI::Layout::Mypage::MYPAGE_PANEL, canvas)
                              ->GetComponent<Home::MypagePanel>();
                  // The panel is passed as a parameter because a coroutine copies its parameters
                  // into its frame. A capture would live in the lambda object, which is gone at
                  // the end of this statement while the task is still running.
                  filling = [](Home::MypagePanel* target) -> Platform::Task<void> {
                      auto asking = UI::Project::SceneRoot::I()->Api()->MypageApi().GetMypageInfo();
                      const auto answer = co_await asking;
                      // A failed answer completes the task as well, so the wait that follows
                      // learns only that the filling has ended.
                      if (!answer.IsSuccess())
                          co_return;
                      // Init must have finished before Show begins, hence two awaits in a row
                      // instead of two tasks side by side.
                      Platform::Task<void> init = target->Init(answer.Data());
                      co_await init;
                      Platform::Task<void> show = target->Show();
                      co_await show;
                  }(panel);
                  return true;
              })
        .Then("the home panel shown", [&filling] { return filling.IsCompleted(); })
        .UntilSettled()
        .Then("note the banners",
              [&] {
                  auto& banners = *panel->BannerController();
                  // The image of a strip's first banner, or null while the strip is hidden or has
                  // no children yet.
                  const auto first = [](Home::BannerListScroll& strip) -> const Platform::UI::Image* {
                      auto* content = strip.GetParts().autoMoveInfiniteScroll->Content();
                      if (!strip.GetGameObject().ActiveInHierarchy() ||
                          content->GetGameObject().ChildCount() == 0)
                          return nullptr;
                      return content->GetGameObject()
                          .GetChild(0)
                          ->FindChild("Image")
                          ->GetComponent<Platform::UI::Image>();
                  };
                  const Platform::UI::Image* large = first(*banners.GetParts().campaignBannerListScroll);
                  const Platform::UI::Image* small = first(*banners.GetParts().eventBannerListScroll);
                  // The sprites may arrive after the banners themselves, so the step waits for
                  // both; PictureBand needs them.
                  if (large == nullptr || small == nullptr || !large->GetSprite() || !small->GetSprite())
                      return false;
                  campaign = PictureBand(*large);
                  event = PictureBand(*small);
                  return true;
              })
        .Shoot("home-panel");
    // Runs both halves of the walk. Nothing queued above has happened before this line.
    ASSERT_EQ(walk.Run(480), "");

    const Screenshot& messenger = walk.Shot("messenger-download");
    ExpectShows(messenger, stamp, "the first stamp");
    ExpectShows(messenger, icon, "the fighter's face icon");
    EXPECT_TRUE(Near(messenger.PixelAt(bubble.x, bubble.y), {209, 237, 255, 255}))
        << "the text bubble: " << Describe(messenger.PixelAt(bubble.x, bubble.y));
    EXPECT_TRUE(Near(messenger.PixelAt(stampArea.x, stampArea.y), {255, 255, 255, 255}))
        << "the stamp area: " << Describe(messenger.PixelAt(stampArea.x, stampArea.y));
    // The newest message above the open area, in the list's view: the list's colour, not the area's.
    EXPECT_EQ(placement, "");
    // The tolerance is 3 here, not 10, because this check wants a difference: a pale list colour
    // such as 248, 248, 248 would pass for white at 10 but is told apart at 3.
    EXPECT_FALSE(Near(messenger.PixelAt(newest.x, newest.y), {255, 255, 255, 255}, 3))
        << "the newest message: " << Describe(messenger.PixelAt(newest.x, newest.y));

    const Screenshot& home = walk.Shot("home-panel");
    ExpectShows(home, campaign, "the campaign banner");
    ExpectShows(home, event, "the event banner");
}

}  // namespace
}  // namespace VRDA::EndToEnd
