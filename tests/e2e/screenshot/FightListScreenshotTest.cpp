/*
 * Checks how the day's fight list and the organisation panel behind its first entry are drawn,
 * with the sample server's clock fixed to a Monday so that the expected pictures are known. Both
 * tests load BAT001, click the how-to-play dialog's button, note boxes and picture names while the
 * objects are on screen, and take a shot. After Run they compare the noted regions with the
 * picture. A step that returns false is tried again, so the steps are written to bear repetition.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "devtools/sampleserver/SampleServer.h"
#include "devtools/sampleserver/ServerClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/render_sdl/WindowHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "tools/placeholders/PlaceholderGenerator.h"
#include "ui/layout/battle/FightListLayouts.h"
#include "ui/scene/battle/bat001/SceneManager.h"
#include "ui/scene/battle/bat001/ui/FightListUIPanel.h"
#include "ui/scene/battle/bat001/ui/FightOrganizationUIPanel.h"
#include "ui/scene/battle/bat001/ui/FightPanel.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
using Platform::UI::Color32;
using Shots::Box;
using Shots::BoxOf;
using Shots::Describe;
using Tools::Placeholders::PlaceholderGenerator;
namespace FightListUi = UI::Scene::Battle::BAT001::UI;
// Monday noon in Tokyo, a day the sample world offers a fight.
constexpr std::int64_t MONDAY_NOON = 1'798'426'800'000;

// Null until BAT001 is loaded. The loading step tests for that, and the later steps dereference
// the result on the strength of it.
UI::Scene::Battle::BAT001::SceneManager* Screen() {
    return GameObject::FindObjectOfType<UI::Scene::Battle::BAT001::SceneManager>();
}

// The reference colour runs from 0 to 1 per channel and is cut down to a whole number after
// scaling, so 0.25 becomes 63. The tolerance is inclusive and holds for each channel by itself:
// with 16, that channel may lie between 47 and 79, and one channel outside its range is enough to
// fail.
bool Near(Color32 pixel, const float (&rgb)[3], int tolerance = 16) {
    return std::abs(pixel.r - static_cast<int>(rgb[0] * 255)) <= tolerance &&
           std::abs(pixel.g - static_cast<int>(rgb[1] * 255)) <= tolerance &&
           std::abs(pixel.b - static_cast<int>(rgb[2] * 255)) <= tolerance;
}

class FightListScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string problem;
        // A fatal failure in SetUp keeps the test body from running, so without video the tests
        // stop here with the reason and do not fail later inside a walk.
        ASSERT_TRUE(Platform::RenderSdl::WindowHost::VideoAvailable(&problem)) << problem;
    }
};

// A plate or mark shows the picture named for what it says, the name written on it.
void ExpectNamedPicture(const Screenshot& shot, const Shots::Placed& placed, const std::string& name) {
    // The name alone shows which picture was assigned, not that it was drawn. The colour check and
    // the count of light pixels tie it to what the shot contains.
    EXPECT_EQ(placed.picture, name);
    EXPECT_TRUE(Shots::Near(Shots::PictureOf(shot, placed.box), PlaceholderGenerator::ColourOf(name)))
        << name << " " << Describe(Shots::PictureOf(shot, placed.box));
    // The word is small on a plate: its strokes are light, if not all pure white.
    EXPECT_GT(Shots::LightPixels(shot, placed.box, 200), 10) << "no word on " << name;
}

TEST_F(FightListScreenshotTest, TheListOfTheDaysFightsDrawsEachEntrysPlateAndTitle) {
    WindowWalk walk;
    // Set before the walk runs, since the fights on offer and the expected picture names depend on
    // the server's day.
    walk.Server().Clock().Fix(MONDAY_NOON);
    // Starts as a task that is not valid, which the loading step takes as the sign that the scene
    // has not been asked for yet. The step holds its own share of the pointer.
    auto change = std::make_shared<Platform::Task<bool>>();
    std::map<std::string, Box> boxes;
    Shots::Placed campaign;
    Shots::Placed plate;
    Shots::Placed attribute;
    const auto help = [] {
        return GameObject::FindObjectOfType<UI::Scene::Common::Dialog::TutorialDialog>();
    };
    walk.WalkTo("LOG001")
        .Then("the fight list loaded",
              [change] {
                  // The step runs again until the change is complete; without this test each
                  // attempt would ask for the scene anew.
                  if (!change->IsValid()) {
                      *change = UI::Project::SceneRoot::I()->ChangeScene("BAT001");
                  }
                  return change->IsCompleted() && Screen() != nullptr;
              })
        .Click("the how-to-play pages' button",
               [help]() -> const GameObject* {
                   return help() == nullptr ? nullptr : help()->GetGameObject().Find("Window/Button");
               })
        .UntilSettled()
        .Frames(30)
        .Then("the list noted",
              [&boxes, &campaign, &plate, &attribute] {
                  auto* list = Screen()->GetSceneParts().fightListUIPanel;
                  GameObject* fights = list->GetListParts().fightPanelTransform;
                  // The entries can appear later than the panel, and GetChild(0) below needs at
                  // least one, so an empty list means another attempt.
                  if (fights->ChildCount() == 0) {
                      return false;
                  }
                  const auto* entry = fights->GetChild(0)->GetComponent<FightListUi::FightPanel>();
                  plate = Shots::PlacedOf(*entry->GetParts().difficulty);
                  attribute = Shots::PlacedOf(*entry->GetParts().elementIcon);
                  boxes["title"] = BoxOf(entry->GetParts().title->GetGameObject());
                  // An inactive mark does not hold up the walk: the picture name stays empty, and
                  // the assertion on it after the run reports the missing mark.
                  if (const auto* mark = list->GetListParts().campaign;
                      mark->GetGameObject().ActiveInHierarchy())
                      campaign = Shots::PlacedOf(*mark);
                  return true;
              })
        .Shoot("fight-list");

    ASSERT_EQ(walk.Run(800), "");

    const Screenshot& list = walk.Shot("fight-list");
    // The first fight is the day's Easy one, on a stage of the Strike attribute.
    ExpectNamedPicture(list, plate, "easy");
    ExpectNamedPicture(list, attribute, "strike");
    // The title's text draws dark on the entry's light face.
    const Box& title = boxes["title"];
    // Counts the dark pixels inside the title's box, right and bottom edges excluded. An empty box
    // leaves the count at zero and fails the check below.
    int dark = 0;
    for (int x = title.left; x < title.Right(); ++x) {
        for (int y = title.top; y < title.Bottom(); ++y) {
            const Color32 c = list.PixelAt(x, y);
            // All three channels must be below 90: (80, 80, 80) counts, (80, 80, 120) does not.
            dark += c.r < 90 && c.g < 90 && c.b < 90 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 30) << "no title text";
    // The sample world runs several campaigns: the mark shows its picture, the name written on it.
    ASSERT_FALSE(campaign.picture.empty()) << "no campaign mark";
    // The expected colour is derived from the name found on the mark, so the test does not depend
    // on which of the campaigns is shown.
    EXPECT_TRUE(
        Shots::Near(Shots::PictureOf(list, campaign.box), PlaceholderGenerator::ColourOf(campaign.picture)))
        << campaign.picture << " " << Shots::Describe(Shots::PictureOf(list, campaign.box));
    EXPECT_GT(Shots::LightPixels(list, campaign.box), 20) << "no word on the campaign mark";
}

TEST_F(FightListScreenshotTest, TheOrganisationPanelDrawsTheRivalBarAtItsComputedWidth) {
    WindowWalk walk;
    walk.Server().Clock().Fix(MONDAY_NOON);
    auto change = std::make_shared<Platform::Task<bool>>();
    std::map<std::string, Box> boxes;
    // The two widths start out different, so values that were never noted could not pass for
    // equal.
    float meterWidth = -1;
    float expectedWidth = -2;
    Shots::Placed day;
    Shots::Placed difficulty;
    const auto help = [] {
        return GameObject::FindObjectOfType<UI::Scene::Common::Dialog::TutorialDialog>();
    };
    walk.WalkTo("LOG001")
        .Then("the fight list loaded",
              [change] {
                  if (!change->IsValid()) {
                      *change = UI::Project::SceneRoot::I()->ChangeScene("BAT001");
                  }
                  return change->IsCompleted() && Screen() != nullptr;
              })
        .Click("the how-to-play pages' button",
               [help]() -> const GameObject* {
                   return help() == nullptr ? nullptr : help()->GetGameObject().Find("Window/Button");
               })
        .UntilSettled()
        .Frames(90)
        .Then("a fight chosen",
              [] {
                  GameObject* fights =
                      Screen()->GetSceneParts().fightListUIPanel->GetListParts().fightPanelTransform;
                  if (fights->ChildCount() == 0) {
                      return false;
                  }
                  // The button's handlers are invoked directly, without a pointer click at a place
                  // in the window, so this step does not test that the entry can be hit.
                  fights->GetChild(0)
                      ->GetComponent<FightListUi::FightPanel>()
                      ->GetFightPanelButton()
                      ->OnClick()
                      .Invoke();
                  return true;
              })
        .Then("the organisation panel up",
              [] {
                  return Screen()
                      ->GetSceneParts()
                      .fightOrganizationUIPanel->GetGameObject()
                      .ActiveInHierarchy();
              })
        .Frames(60)
        .UntilSettled()
        .Then("the rival bar and the plates noted",
              [&boxes, &meterWidth, &expectedWidth, &day, &difficulty] {
                  const auto& parts =
                      Screen()->GetSceneParts().fightOrganizationUIPanel->GetOrganizationParts();
                  day = Shots::PlacedOf(*parts.dayOfTheWeekImage);
                  difficulty = Shots::PlacedOf(*parts.difficultyImage);
                  meterWidth = parts.cpuTeamHpMeter->SizeDelta().x;
                  // "ＨＰ <hp>/<max>"
                  const std::string hp = Read(parts.cpuTeamHpText);
                  // Cuts the two numbers out of the label. In a text ending in " 450/900" the
                  // slash stands four places after the space, so three characters are taken,
                  // "450", and the rest after the slash is "900".
                  const auto space = hp.find(' ');
                  const auto slash = hp.find('/');
                  // The expectation is computed from the numbers the player reads, by the panel's
                  // own function. The check therefore ties the bar to the text beside it, but
                  // would not notice a mistake inside that function.
                  expectedWidth = FightListUi::FightOrganizationUIPanel::HpMeterWidth(
                      715, std::stoi(hp.substr(space + 1, slash - space - 1)),
                      std::stoi(hp.substr(slash + 1)));
                  boxes["meter"] = BoxOf(parts.cpuTeamHpMeter->GetGameObject());
                  return true;
              })
        .Shoot("fight-organization");
    ASSERT_EQ(walk.Run(600), "");
    // Compares the width set in the layout; the box further down is compared as well, because it
    // tells how wide the bar came out in the window.
    EXPECT_FLOAT_EQ(meterWidth, expectedWidth);
    // Monday's Easy fight: the two plates side by side, each saying what it shows.
    ExpectNamedPicture(walk.Shot("fight-organization"), day, "monday");
    ExpectNamedPicture(walk.Shot("fight-organization"), difficulty, "easy");
    EXPECT_FALSE(Shots::Overlap(day.box, difficulty.box));
    const Box& meter = boxes["meter"];
    // The box is measured in window pixels while the computed width can have a fraction, hence two
    // pixels of slack.
    EXPECT_NEAR(meter.Right() - meter.left, expectedWidth, 2);
    // The colour is sampled three pixels in from the left edge at half height. A bar of six pixels
    // or fewer is skipped, since that point would then be at or past its middle and close to the
    // right edge.
    if (meter.Right() - meter.left > 6) {
        // Scaled to 255 this is (229, 63, 51), from which each channel may stray by 16.
        const float red[3] = {0.9f, 0.25f, 0.2f};
        const Color32 bar =
            walk.Shot("fight-organization").PixelAt(meter.left + 3, (meter.top + meter.Bottom()) / 2);
        EXPECT_TRUE(Near(bar, red)) << Describe(bar);
    }
}

}  // namespace
}  // namespace VRDA::EndToEnd
