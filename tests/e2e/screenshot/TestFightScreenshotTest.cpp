// The fight simulator as the client draws it after a run, opened by the development start scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "devtools/scenes/test_fight/ui/LogUIPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/render_sdl/WindowHost.h"
#include "platform/ui/Text.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "tests/support/TestFolders.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
using Platform::UI::Color32;
using Shots::Box;
using Shots::BoxOf;
using Shots::Count;
using Shots::WindowBox;
using UI::Scene::Test_Fight::UI::LogUIPanel;

// Serves both for glyph colours and for pixels read back from the shot, so the two counts agree on
// what blue is. Pure blue (0, 0, 255) passes; white fails on red and green, and black fails on
// blue.
bool IsBlue(Color32 c) {
    return c.b > 150 && c.r < 90 && c.g < 90;
}

// The band of the first line drawn in blue: the first heading.
Box FirstBlueLine(const Platform::UI::Text& text) {
    // The bounds start inside out, so the first blue glyph replaces all four of them.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    float lineTop = -1e9f;
    for (const auto& glyph : text.Glyphs()) {
        if (!IsBlue(glyph.color)) {
            continue;
        }
        // Glyph rectangles grow upwards: y is the lower edge. Once a blue glyph has been taken,
        // one whose top lies under the lowest edge so far belongs to a later line and ends the
        // search. With a line between 10 and 40, a glyph at y -30 and height 30 tops out at 0,
        // below 10, and stops the loop.
        if (lineTop > -1e9f && glyph.rect.y + glyph.rect.height < bottom) {
            break;
        }
        lineTop = std::max(lineTop, glyph.rect.y + glyph.rect.height);
        left = std::min(left, glyph.rect.x);
        right = std::max(right, glyph.rect.x + glyph.rect.width);
        bottom = std::min(bottom, glyph.rect.y);
        top = std::max(top, glyph.rect.y + glyph.rect.height);
    }
    // The rectangles are in the text's own space, so both corners go through its transform before
    // they become a window box.
    const auto& world = text.GetGameObject().GetTransform();
    return WindowBox(world.TransformPoint({left, bottom, 0}), world.TransformPoint({right, top, 0}));
}

const LogUIPanel* Panel() {
    return GameObject::FindObjectOfType<LogUIPanel>();
}

// Null when the panel, the object under it or its text component is absent, so a step can poll
// before the scene is built.
const Platform::UI::Text* TextAt(const char* path) {
    const GameObject* object = Panel() == nullptr ? nullptr : Panel()->GetGameObject().Find(path);
    return object == nullptr ? nullptr : object->GetComponent<Platform::UI::Text>();
}

TEST(TestFightScreenshotTest, AfterARunTheLogShowsItsBlueHeadingsAndTheCounterItsFirstPage) {
    std::string problem;
    ASSERT_TRUE(Platform::RenderSdl::WindowHost::VideoAvailable(&problem)) << problem;
    WindowWalk::Setup setup;
    // The start scene named here is the one the walk waits for below; the two must change
    // together.
    setup.extraSettings =
        "[development]\nenabled = true\nstart_scene = \"Test_Fight\"\nfight_fixture_folder = \"" +
        PlatformTests::TestFolders::FightFixtures().string() + "/\"\n";
    // The walk's steps write these through references, and they are read only after the run.
    Box log;
    Box heading;
    Box counter;
    std::string counterText;
    WindowWalk walk(setup);
    walk.UntilScene("Test_Fight")
        .UntilSettled()
        .Click(
            "the run button",
            [] { return Panel() == nullptr ? nullptr : Panel()->GetGameObject().Find("LeftRoot/RunButton"); })
        .Then("the first page",
              [] {
                  // The slash matters: "1/12" is the first page, while "10/12" is not.
                  return TextAt("CenterRoot/PageText") != nullptr &&
                         Read(TextAt("CenterRoot/PageText")).starts_with("1/");
              })
        .UntilSettled()
        .Then("the log noted",
              [&] {
                  // An empty glyph list means the text is not laid out yet, and measuring a
                  // heading then would have nothing to go on.
                  const Platform::UI::Text* text = TextAt("CenterRoot/LogView/LogText");
                  const GameObject* view = Panel()->GetGameObject().Find("CenterRoot/LogView");
                  if (text == nullptr || view == nullptr || text->Glyphs().empty()) {
                      return false;
                  }
                  log = BoxOf(*view);
                  heading = FirstBlueLine(*text);
                  counter = BoxOf(TextAt("CenterRoot/PageText")->GetGameObject());
                  counterText = Read(TextAt("CenterRoot/PageText"));
                  return true;
              })
        .Shoot("test-fight");
    // An empty string means the walk got through its steps; any other result ends the test here,
    // before boxes that may never have been noted are used.
    ASSERT_EQ(walk.Run(), "");

    const Screenshot& shot = walk.Shot("test-fight");
    // Black text on the white log view.
    EXPECT_GT(Count(shot, log, [](Color32 c) { return c.r < 110 && c.g < 110 && c.b < 110; }), 2000);
    // The first heading, "[ステージデータ]", in blue.
    EXPECT_GT(heading.width, 0);
    EXPECT_GT(Count(shot, heading, IsBlue), 100) << heading.left << "," << heading.top;
    // The counter's white text on the dark background.
    EXPECT_TRUE(counterText.starts_with("1/")) << counterText;
    EXPECT_GT(Count(shot, counter, [](Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; }), 100);
}

}  // namespace
}  // namespace VRDA::EndToEnd
