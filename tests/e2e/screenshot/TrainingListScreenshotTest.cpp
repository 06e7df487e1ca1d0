#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "devtools/sampleserver/SampleServer.h"
#include "devtools/sampleserver/ServerClock.h"
#include "platform/engine/GameObject.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "tools/placeholders/PlaceholderGenerator.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/layout/battle/FightListLayouts.h"
#include "ui/scene/event/eve001/SceneManager.h"
#include "ui/scene/event/eve001/ui/EventPenetrationPanel.h"
#include "ui/scene/training/tra001/SceneManager.h"
#include "ui/scene/training/tra001/ui/TrainingButton.h"
#include "ui/scene/training/tra001/ui/TrainingListPanel.h"
#include "ui/shell/cache/TrespassingEventCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::EndToEnd {
namespace {

using DevTools::SampleServer::ServerClock;
using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
using Shots::Box;
using Shots::BoxOf;
using Tools::Placeholders::PlaceholderGenerator;
namespace ListUi = UI::Scene::Training::TRA001::UI;
namespace EventUi = UI::Scene::Event::EVE001::UI;

// A Sunday of the sample challenger event (2024 to 2034).
std::int64_t EventSunday() {
    return ServerClock::FromWallTime(Platform::DateTime(2025, 6, 1, 12, 0, 0));
}

using TrainingListScreenshotTest = Shots::DisplayTest;

TEST_F(TrainingListScreenshotTest, TheDailyTabDrawsTheSampleCoursesRowsInTheirDifficultysColour) {
    WindowWalk walk;
    walk.Server().Clock().Fix(EventSunday());
    std::map<std::string, Box> boxes;
    int rows = 0;
    int difficulty = 0;
    walk.WalkTo("LOG001");
    walk.Visit("TRA001")
        .Then("the rows noted",
              [&boxes, &rows, &difficulty] {
                  auto* panel = GameObject::FindObjectOfType<ListUi::TrainingListPanel>();
                  if (panel == nullptr || panel->CurrentTab() != ListUi::TrainingListPanel::Tab::Daily) {
                      return false;
                  }
                  rows = static_cast<int>(panel->ShownCourses().size());
                  // The day's open course: the others lie under their lock covers.
                  const auto pooled = panel->GetListParts().scroll->PooledItems();
                  for (std::size_t i = 0; i < pooled.size() && i < panel->ShownCourses().size(); ++i) {
                      const auto* row = pooled[i]->GetGameObject().GetComponent<ListUi::TrainingButton>();
                      if (!row->GetParts().lock->ActiveSelf() && boxes.count("row") == 0) {
                          boxes["row"] = BoxOf(row->GetParts().bgImage->GetGameObject());
                          boxes["name"] = BoxOf(row->GetParts().teamText->GetGameObject());
                          difficulty = static_cast<int>(panel->ShownCourses()[i]->DifficultyType());
                      }
                  }
                  if (boxes.count("row") == 0) {
                      return false;
                  }
                  boxes["team"] = BoxOf(panel->GetListParts().teamImage->GetGameObject());
                  return true;
              })
        .Shoot("training-list");
    ASSERT_EQ(walk.Run(800), "");

    const Screenshot& shot = walk.Shot("training-list");
    EXPECT_GT(rows, 1);
    // The open course's row in its difficulty's colour, its name drawn light on it.
    ASSERT_GE(difficulty, 1);
    const Box& row = boxes["row"];
    const float(&rgb)[3] = UI::Layout::Battle::DIFFICULTY_COLOURS[difficulty - 1];
    const auto face = shot.PixelAt(row.left + 8, row.top + 8);
    EXPECT_TRUE(Shots::Near(face, Platform::UI::Color{rgb[0], rgb[1], rgb[2], 1})) << Shots::Describe(face);
    EXPECT_GT(Shots::LightPixels(shot, boxes["name"]), 80) << "no course name";
}

TEST_F(TrainingListScreenshotTest, TheEventTopDrawsTheEventsPictureAndTheIntrudersCountdown) {
    WindowWalk walk;
    walk.Server().Clock().Fix(EventSunday());
    std::map<std::string, Box> boxes;
    std::string picture;
    walk.WalkTo("LOG001").Then("the event chosen", [] {
        UI::Project::SceneRoot::I()->App()->TrespassingEventCache().SaveEventID(1);
        return true;
    });
    walk.Visit("EVE001")
        .Then("the panel noted",
              [&boxes, &picture] {
                  auto* panel = GameObject::FindObjectOfType<EventUi::EventPenetrationPanel>();
                  if (panel == nullptr || panel->GetEventParts().bgImage->GetSprite() == nullptr) {
                      return false;
                  }
                  const auto& parts = panel->GetEventParts();
                  picture = parts.bgImage->GetSprite()->Name();
                  boxes["hour"] = BoxOf(parts.hourText->GetGameObject());
                  boxes["seconds"] = BoxOf(parts.secondsText->GetGameObject());
                  boxes["rank"] = BoxOf(parts.rankingText->GetGameObject());
                  boxes["next"] = BoxOf(parts.nextRewardText->GetGameObject());
                  return parts.trespassingFight->ActiveInHierarchy() && !parts.hourText->GetText().empty();
              })
        .Shoot("event-top");
    ASSERT_EQ(walk.Run(800), "");

    const Screenshot& shot = walk.Shot("event-top");
    ASSERT_FALSE(picture.empty());
    const auto want = PlaceholderGenerator::ColourOf(picture);
    // Left of the standing, below the intruder's block, above the buttons: only the picture is there.
    for (const auto& [x, y] : {std::pair{400, 930}, std::pair{1700, 680}}) {
        EXPECT_TRUE(Shots::Near(shot.PixelAt(x, y), want))
            << x << "," << y << " " << Shots::Describe(shot.PixelAt(x, y)) << " for " << picture;
    }
    EXPECT_GT(Shots::LightPixels(shot, boxes["hour"]), 40) << "no hours";
    EXPECT_GT(Shots::LightPixels(shot, boxes["seconds"]), 40) << "no seconds";
    // A new player is not ranked: "-" for the rank and the next reward.
    EXPECT_GT(Shots::LightPixels(shot, boxes["rank"]), 10) << "no rank";
    EXPECT_GT(Shots::LightPixels(shot, boxes["next"]), 10) << "no next reward";
}

}  // namespace
}  // namespace VRDA::EndToEnd
