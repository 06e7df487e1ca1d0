// Developer scenes as the client draws them, opened by the development start scene: the sample
// scene after its set-up, and the animation viewer's character upright and turned by Rotate.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "devtools/scenes/debug/SceneManager.h"
#include "devtools/scenes/sample/SceneManager.h"
#include "devtools/scenes/sample/ui/SampleUIPanel.h"
#include "devtools/scenes/test_spine/SceneManager.h"
#include "devtools/scenes/test_spine/ui/SampleUIPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "ui/common/component/scroll/InfiniteScroll.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;
using Platform::UI::Color32;
using Shots::Box;
using Shots::BoxOf;

std::string DeveloperSceneSettings(const std::string& scene) {
    return "[development]\nenabled = true\nstart_scene = \"" + scene + "\"\n";
}

// The bounds of the pixels of box near one colour.
Box DeveloperShotBounds(const Platform::RenderSdl::Screenshot& shot, const Box& box, Color32 want) {
    int left = 1920, right = -1, top = 1080, bottom = -1;
    for (int y = std::max(0, box.top); y < std::min(1080, box.Bottom()); ++y) {
        for (int x = std::max(0, box.left); x < std::min(1920, box.Right()); ++x) {
            if (Shots::Near(shot.PixelAt(x, y), want, 10)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? Box{} : Box{left, top, right - left + 1, bottom - top + 1};
}

// The object at path below the first panel of type Panel.
template <class Panel>
const GameObject* BelowDeveloperPanel(const char* path) {
    const Panel* panel = GameObject::FindObjectOfType<Panel>();
    return panel == nullptr ? nullptr : panel->GetGameObject().Find(path);
}

class DeveloperScenesScreenshotTest : public Shots::DisplayTest {};

TEST_F(DeveloperScenesScreenshotTest, TheSampleSceneShowsItsFramePanelAndPagersAfterItsSetUp) {
    WindowWalk::Setup setup;
    setup.extraSettings = DeveloperSceneSettings("Sample");
    WindowWalk walk(setup);
    Box header, picture, pager;
    std::size_t items = 0;
    bool dialogClosed = false;
    walk.UntilScene("Sample")
        .UntilSettled()
        .Frames(30)
        .Then("the set-up done",
              [&] {
                  const auto* scene = GameObject::FindObjectOfType<UI::Scene::Sample::SceneManager>();
                  const GameObject* face =
                      BelowDeveloperPanel<UI::Scene::Sample::UI::SampleUIPanel>("LeftRoot/Picture");
                  const GameObject* headerObject = GameObject::FindByName("Header");
                  const auto* panel = GameObject::FindObjectOfType<UI::Scene::Sample::UI::SampleUIPanel>();
                  if (scene == nullptr || face == nullptr || headerObject == nullptr ||
                      !headerObject->ActiveInHierarchy() || panel == nullptr) {
                      return false;
                  }
                  // The scene opens its dialog and hides its panel after a few seconds of real
                  // time, then shows the panel again under the open dialog: on a loaded machine the
                  // settling can outlast them, so a dialog that came first is closed, as a player
                  // would, and the shot waits for a frame in which the panel stands fully shown.
                  if (auto* dialog = scene->GetParts().singleButtonDialog;
                      dialog != nullptr && dialog->GetGameObject().ActiveInHierarchy()) {
                      if (!dialogClosed)
                          dialog->Close();
                      dialogClosed = true;
                      return false;
                  }
                  if (panel->PanelParts().canvasGroup == nullptr ||
                      panel->PanelParts().canvasGroup->Alpha() < 1) {
                      return false;
                  }
                  header = BoxOf(*headerObject);
                  picture = BoxOf(*face);
                  pager = BoxOf(scene->GetParts().infiniteScroll->GetGameObject());
                  items = scene->GetParts().infiniteScroll->ItemCount();
                  return true;
              })
        .Shoot("developer-sample");
    ASSERT_EQ(walk.Run(), "");
    const auto& shot = walk.Shot("developer-sample");
    EXPECT_EQ(items, 5U);
    // The panel's picture in its own blue, the pager's item in its orange, the header drawn over
    // the background's grey.
    EXPECT_GT(Shots::PixelsNear(shot, picture, Color32{107, 158, 219, 255}, 12),
              picture.width * picture.height / 2);
    EXPECT_GT(Shots::PixelsNear(shot, pager, Color32{242, 184, 77, 255}, 12), pager.width * pager.height / 3);
    EXPECT_LT(Shots::PixelsNear(shot, header, Color32{51, 56, 69, 255}, 4), header.width * header.height / 2)
        << "the header is not drawn";
}

TEST_F(DeveloperScenesScreenshotTest, TheDebugSceneShowsItsStartButtonAndItsSwitchRelabelledOn) {
    WindowWalk::Setup setup;
    setup.extraSettings = DeveloperSceneSettings("DebugScene");
    WindowWalk walk(setup);
    Box start, toggle;
    std::string label;
    const auto below = [](const char* path) -> const GameObject* {
        const auto* scene = GameObject::FindObjectOfType<UI::Scene::DebugScene::SceneManager>();
        return scene == nullptr ? nullptr : scene->GetGameObject().Find(path);
    };
    walk.UntilScene("DebugScene")
        .UntilSettled()
        .Click("the fight music switch", [below] { return below("FightBgmChangeButton"); })
        .Frames(5)
        .Then("the switch relabelled",
              [&] {
                  const GameObject* text = below("FightBgmChangeButton/Text");
                  if (text == nullptr || below("GameStartButton") == nullptr) {
                      return false;
                  }
                  label = Read(text->GetComponent<Platform::UI::Text>());
                  start = BoxOf(*below("GameStartButton"));
                  toggle = BoxOf(*below("FightBgmChangeButton"));
                  return label == "ON";
              })
        .Shoot("developer-debug-scene");
    ASSERT_EQ(walk.Run(), "") << label;
    const auto& shot = walk.Shot("developer-debug-scene");
    // The start button's face with its white label, and the switch in its "on" blue.
    EXPECT_GT(Shots::LightPixels(shot, start), 200) << "the start button's label is not drawn";
    EXPECT_GT(Shots::PixelsNear(shot, toggle, Color32{64, 140, 242, 255}, 14),
              toggle.width * toggle.height / 3);
}

TEST_F(DeveloperScenesScreenshotTest, TheViewersCharacterStandsUprightAndLiesTurnedAfterRotate) {
    WindowWalk::Setup setup;
    setup.extraSettings = DeveloperSceneSettings("Test_Spine");
    WindowWalk walk(setup);
    Box stage{300, 60, 1000, 1000};
    walk.UntilScene("Test_Spine")
        .Then("the sets loaded",
              [] {
                  const auto* viewer = GameObject::FindObjectOfType<UI::Scene::Test_Spine::SceneManager>();
                  return viewer != nullptr && viewer->IsReady();
              })
        .UntilSettled()
        .Frames(10)
        .Shoot("developer-test-spine-0")
        .Click("the rotate button",
               [] {
                   return BelowDeveloperPanel<UI::Scene::Test_Spine::UI::SampleUIPanel>(
                       "RightRoot/RotateButton");
               })
        .Frames(10)
        .Shoot("developer-test-spine-90");
    ASSERT_EQ(walk.Run(), "");
    // The body's blue: taller than wide upright, wider than tall turned.
    const Color32 body{60, 111, 180, 255};
    const Box upright = DeveloperShotBounds(walk.Shot("developer-test-spine-0"), stage, body);
    const Box turned = DeveloperShotBounds(walk.Shot("developer-test-spine-90"), stage, body);
    EXPECT_GT(upright.height, upright.width) << upright.width << "x" << upright.height;
    EXPECT_GT(turned.width, turned.height) << turned.width << "x" << turned.height;
}

}  // namespace
}  // namespace VRDA::EndToEnd
