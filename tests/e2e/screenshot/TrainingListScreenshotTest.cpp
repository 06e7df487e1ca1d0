/*
 * Drives the client's window against the sample server through the training list, the event top,
 * the event ranking and the intruder entry, and checks what was drawn. Each test fixes the
 * server's clock to the same Sunday, queues a walk to the login bonus and on to its scene, and
 * notes widget boxes in steps of that walk. Once the run returns an empty string, the test
 * compares those boxes with each other or counts light, dark or matching pixels inside them. The
 * boxes are held in locals that the steps capture by reference, so a box must be noted while the
 * layout is the one in the shot.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/SampleServer.h"
#include "devtools/sampleserver/ServerClock.h"
#include "devtools/sampleserver/Tallies.h"
#include "platform/engine/GameObject.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "tools/placeholders/PlaceholderGenerator.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/layout/battle/FightListLayouts.h"
#include "ui/scene/battle/bat001/ui/FightOrganizationConFirmationUIPanel.h"
#include "ui/scene/battle/bat001/ui/FightOrganizationUIPanel.h"
#include "ui/scene/battle/bat001/ui/FightStartButton.h"
#include "ui/scene/common/dialog/RivalDetailDialog.h"
#include "ui/scene/common/team/TeamEditTrainingGroup.h"
#include "ui/scene/event/eve001/SceneManager.h"
#include "ui/scene/event/eve001/ui/EventPenetrationPanel.h"
#include "ui/scene/event/eve001/ui/RankingDialog.h"
#include "ui/scene/event/eve001/ui/RankingListUiController.h"
#include "ui/scene/training/tra001/SceneManager.h"
#include "ui/scene/training/tra001/ui/TrainingButton.h"
#include "ui/scene/training/tra001/ui/TrainingListPanel.h"
#include "ui/scene/training/tra001/ui/TrainingTeamPanel.h"
#include "ui/shell/cache/TrespassingEventCache.h"
#include "ui/shell/common/OverlayCanvas.h"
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
    // The first of June 2025 falls on a Sunday, and noon is twelve hours from either midnight, so
    // the day of the week does not hang on a small shift in time.
    return ServerClock::FromWallTime(Platform::DateTime(2025, 6, 1, 12, 0, 0));
}

using TrainingListScreenshotTest = Shots::DisplayTest;

// One walk takes two shots, the daily tab and then the limited tab, and both are judged after the
// run with the boxes noted on the way.
TEST_F(TrainingListScreenshotTest, TheDailyTabDrawsTheSampleCoursesRowsInTheirDifficultysColour) {
    WindowWalk walk;
    // Fixed before the walk begins, since the courses on offer and the running event depend on the
    // server's day.
    walk.Server().Clock().Fix(EventSunday());
    std::map<std::string, Box> boxes;
    int rows = 0;
    int difficulty = 0;
    Shots::Placed campaign;
    walk.WalkTo("LOG001");
    walk.Visit("TRA001")
        .Then("the rows noted",
              [&boxes, &rows, &difficulty, &campaign] {
                  // The step holds back until the panel exists and stands on the daily tab; rows
                  // of another tab would give the wrong count and colour.
                  auto* panel = GameObject::FindObjectOfType<ListUi::TrainingListPanel>();
                  if (panel == nullptr || panel->CurrentTab() != ListUi::TrainingListPanel::Tab::Daily) {
                      return false;
                  }
                  rows = static_cast<int>(panel->ShownCourses().size());
                  // The day's open course.
                  const auto pooled = panel->GetListParts().scroll->PooledItems();
                  // Row i of the pool is taken to show course i. The pool and the course list can
                  // differ in length, so the index is held under both sizes.
                  for (std::size_t i = 0; i < pooled.size() && i < panel->ShownCourses().size(); ++i) {
                      const auto* row = pooled[i]->GetGameObject().GetComponent<ListUi::TrainingButton>();
                      // Takes the first row without a lock and, through the count, ignores later
                      // ones, so the box, the name and the difficulty come from the same course.
                      if (!row->GetParts().lock->ActiveSelf() && boxes.count("row") == 0) {
                          boxes["row"] = BoxOf(row->GetParts().bgImage->GetGameObject());
                          boxes["name"] = BoxOf(row->GetParts().teamText->GetGameObject());
                          difficulty = static_cast<int>(panel->ShownCourses()[i]->DifficultyType());
                      }
                  }
                  // Without an unlocked row there is nothing to measure, so the step is not met.
                  if (boxes.count("row") == 0) {
                      return false;
                  }
                  boxes["team"] = BoxOf(panel->GetListParts().teamImage->GetGameObject());
                  // A hidden mark does not hold the walk up: the campaign keeps its empty picture
                  // name, and the assertion after the run reports it.
                  if (const auto* mark = panel->GetListParts().campaignImage;
                      mark->GetGameObject().ActiveInHierarchy())
                      campaign = Shots::PlacedOf(*mark);
                  return true;
              })
        .Shoot("training-list")
        .Click("the limited tab",
               []() -> const GameObject* {
                   auto* panel = GameObject::FindObjectOfType<ListUi::TrainingListPanel>();
                   // Index 1 is the second toggle, the limited tab. The panel is used without a
                   // check because the earlier step was only met once it had been found.
                   return &panel->GetListParts().toggleButtonGroup->Buttons()[1]->Button()->GetGameObject();
               })
        .Then("the limited tab shown",
              [&boxes] {
                  auto* panel = GameObject::FindObjectOfType<ListUi::TrainingListPanel>();
                  if (panel->CurrentTab() != ListUi::TrainingListPanel::Tab::Limited)
                      return false;
                  const auto* empty = panel->GetListParts().emptyText;
                  // The tab can already be current while its empty text is still hidden, so the
                  // step asks for both before it measures the text.
                  if (!empty->GetGameObject().ActiveInHierarchy())
                      return false;
                  boxes["empty"] = BoxOf(empty->GetGameObject());
                  return true;
              })
        .Frames(5)
        .Shoot("training-list-limited");
    ASSERT_EQ(walk.Run(800), "");

    // The sample world runs no limited course: the tab says so in light words over the list.
    EXPECT_GT(Shots::LightPixels(walk.Shot("training-list-limited"), boxes["empty"]), 80)
        << "an empty tab without a word";

    const Screenshot& shot = walk.Shot("training-list");
    // Counts the courses the panel lists, not the pooled row objects, which may be more.
    EXPECT_EQ(rows, 1) << "the day's course alone";
    // The open course's row in its difficulty's colour, its name drawn light on it.
    ASSERT_GE(difficulty, 1);
    const Box& row = boxes["row"];
    // Difficulties count from 1 and the colour table from 0, so difficulty 1 reads entry 0. The
    // assertion above keeps a difficulty of 0 from reading entry -1.
    const float(&rgb)[3] = UI::Layout::Battle::DIFFICULTY_COLOURS[difficulty - 1];
    // Eight pixels in from the top left corner lies past the edge of the row's image, where its
    // plain face is sampled.
    const auto face = shot.PixelAt(row.left + 8, row.top + 8);
    EXPECT_TRUE(Shots::Near(face, Platform::UI::Color{rgb[0], rgb[1], rgb[2], 1})) << Shots::Describe(face);
    EXPECT_GT(Shots::LightPixels(shot, boxes["name"]), 80) << "no course name";
    // The sample world runs several campaigns: the mark shows its picture, the name written on it.
    ASSERT_FALSE(campaign.picture.empty()) << "no campaign mark";
    // The placeholder generator derives a picture's colour from its name, so matching that colour
    // shows that the named picture is the one drawn.
    EXPECT_TRUE(
        Shots::Near(Shots::PictureOf(shot, campaign.box), PlaceholderGenerator::ColourOf(campaign.picture)))
        << campaign.picture << " " << Shots::Describe(Shots::PictureOf(shot, campaign.box));
    EXPECT_GT(Shots::LightPixels(shot, campaign.box), 20) << "no word on the campaign mark";
}

// The day's course chosen: its team panel stands below the navigation bar and clear of its two
// buttons (it covered the bar's hint and the start button's corner).
TEST_F(TrainingListScreenshotTest, TheTeamPanelOfTheChosenCourse) {
    std::map<std::string, Box> boxes;
    WindowWalk walk;
    walk.Server().Clock().Fix(EventSunday());
    walk.WalkTo("LOG001");
    walk.Visit("TRA001")
        .UntilSettled()
        .Click("the day's course",
               []() -> const GameObject* {
                   // Goes through the pooled rows for one that is both active and unlocked. The
                   // pool may hold inactive rows, which have no place on screen to click.
                   auto* panel = GameObject::FindObjectOfType<ListUi::TrainingListPanel>();
                   if (panel == nullptr) {
                       return nullptr;
                   }
                   for (const auto* item : panel->GetListParts().scroll->PooledItems()) {
                       const auto* row = item->GetGameObject().GetComponent<ListUi::TrainingButton>();
                       if (row->GetGameObject().ActiveInHierarchy() && !row->GetParts().lock->ActiveSelf()) {
                           return &row->GetParts().button->GetGameObject();
                       }
                   }
                   return nullptr;
               })
        .Then("the team panel up",
              [] {
                  const auto* team = GameObject::FindObjectOfType<ListUi::TrainingTeamPanel>();
                  return team != nullptr && team->GetGameObject().ActiveInHierarchy();
              })
        .UntilSettled()
        .Frames(30)
        .Then("the places noted",
              [&boxes] {
                  const auto& team =
                      GameObject::FindObjectOfType<ListUi::TrainingTeamPanel>()->GetTeamParts();
                  // The navigation bar's box has no width while the bar is not there to measure.
                  // Accepting it then would let the overlap check pass against nothing.
                  boxes["bar"] = Shots::NavigationBar();
                  boxes["teams"] = BoxOf(team.teamEditTrainingGroup->GetGameObject());
                  boxes["start"] = BoxOf(team.trainingStartButton->GetGameObject());
                  boxes["cancel"] = BoxOf(team.cancelButton->GetGameObject());
                  return boxes["bar"].width > 0;
              })
        .Shoot("training-team");
    ASSERT_EQ(walk.Run(800), "");
    // Only the teams are compared with the other three; the bar and the two buttons are not
    // compared among themselves.
    for (const char* other : {"bar", "start", "cancel"}) {
        EXPECT_FALSE(Shots::Overlap(boxes["teams"], boxes[other])) << "the teams over the " << other;
    }
}

// The background's sprite name, noted during the walk, gives the colour that the shot must show at
// two bare points, and the texts are checked by their light pixels.
TEST_F(TrainingListScreenshotTest, TheEventTopDrawsTheEventsPictureAndTheIntrudersCountdown) {
    WindowWalk walk;
    walk.Server().Clock().Fix(EventSunday());
    std::map<std::string, Box> boxes;
    std::string picture;
    walk.WalkTo("LOG001").Then("the event chosen", [] {
        // Must come before the visit to the event scene: it sets the event id in the app's cache,
        // which exists only once the client is running, hence a step and not a line before the
        // walk.
        UI::Project::SceneRoot::I()->App()->TrespassingEventCache().SaveEventID(1);
        return true;
    });
    walk.Visit("EVE001")
        .Then("the panel noted",
              [&boxes, &picture] {
                  auto* panel = GameObject::FindObjectOfType<EventUi::EventPenetrationPanel>();
                  // The sprite is null until the picture is set, and its name is read just below.
                  if (panel == nullptr || panel->GetEventParts().bgImage->GetSprite() == nullptr) {
                      return false;
                  }
                  const auto& parts = panel->GetEventParts();
                  picture = parts.bgImage->GetSprite()->Name();
                  boxes["hour"] = BoxOf(parts.hourText->GetGameObject());
                  boxes["seconds"] = BoxOf(parts.secondsText->GetGameObject());
                  boxes["rank"] = BoxOf(parts.rankingText->GetGameObject());
                  boxes["next"] = BoxOf(parts.nextRewardText->GetGameObject());
                  // The boxes are noted on each try, but the step is met only when the intruder's
                  // block is visible and its hours are written, so the last values noted are the
                  // ones that count.
                  return parts.trespassingFight->ActiveInHierarchy() && !Read(parts.hourText).empty();
              })
        .Shoot("event-top");
    ASSERT_EQ(walk.Run(800), "");

    const Screenshot& shot = walk.Shot("event-top");
    ASSERT_FALSE(picture.empty());
    // The expected colour follows the picture that the panel chose, so the test names no picture
    // of its own.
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
    // The threshold is low because a lone dash covers few pixels; the countdown's digits above are
    // held to 40.
    EXPECT_GT(Shots::LightPixels(shot, boxes["next"]), 10) << "no next reward";
}

// A rival with points tops the ranking; the new player has none, so its neighbourhood is empty: the
// dialog's second tab shows no rows (none of the first tab's left under it) and no tally message.
// The walk goes on to the intruder entry, its rivals' details and its team choice.
TEST_F(TrainingListScreenshotTest, TheRankingsEmptyNeighbourhoodIsDrawnEmpty) {
    WindowWalk walk;
    walk.Server().Clock().Fix(EventSunday());
    // Gives the dialog only when it is active and its root has reached full scale. While it is
    // still growing, boxes and clicks would fall on places that move, so the result is null until
    // then.
    const auto dialog = []() -> EventUi::RankingDialog* {
        auto* shown = GameObject::FindObjectOfType<EventUi::RankingDialog>();
        return shown != nullptr && shown->GetGameObject().ActiveInHierarchy() &&
                       shown->DialogParts().dialogRootTransform->LocalScale().x == 1.0f
                   ? shown
                   : nullptr;
    };
    // Counts only the active rows, as pooled rows that show nothing still exist as objects.
    const auto shownRows = [] {
        int shown = 0;
        for (const auto* row : GameObject::FindObjectsOfType<EventUi::RankingListUiController>())
            shown += row->GetGameObject().ActiveInHierarchy() ? 1 : 0;
        return shown;
    };
    Box list;
    int topRows = 0;
    std::map<std::string, Box> intruder;
    // The name is joined to the path of the button row, so it may itself be a path:
    // "DetailsButton/Text" finds the label inside the button, and clicking there shows that the
    // label does not swallow the click.
    const auto intruderButton = [](const char* name) -> const GameObject* {
        auto* panel = GameObject::FindObjectOfType<UI::Scene::Battle::BAT001::UI::FightOrganizationUIPanel>();
        return panel == nullptr ? nullptr
                                : panel->GetGameObject().Find(std::string("Center/IncursionButtons/") + name);
    };
    walk.WalkTo("LOG001").Then("a rival ranked and the event chosen", [&walk] {
        walk.Server().WithState([](DevTools::SampleServer::PlayerStore& store) {
            // The rival is made from the first stored player, the one this walk logged in with, so
            // its record is complete without spelling out each field.
            Platform::Sqlite::Statement players = store.Database().Prepare("SELECT user_id FROM players");
            ASSERT_TRUE(players.Step());
            auto rival = *store.Find(players.GetText(0));
            // The copy needs its own id and key before it is inserted, or it would stand for the
            // same player as the original.
            rival.userId = "rival-of-the-shot";
            rival.authKey = "rival-of-the-shot-key";
            rival.name = "ライバル";
            store.Insert(rival);
            // A leader card, whose icon the rival's row shows.
            store.AddCard(rival.userId, store.Cards(players.GetText(0)).front().cardId, rival.createdAt);
            // The tally is for event 1, the same id that is put into the cache below; points under
            // another event would leave this ranking empty. The walk's own player gets no tally.
            store.AddTally(rival.userId, DevTools::SampleServer::Tallies::EventPoints(1), 1200);
        });
        UI::Project::SceneRoot::I()->App()->TrespassingEventCache().SaveEventID(1);
        return true;
    });
    walk.Visit("EVE001")
        .Click("the ranking button",
               []() -> const GameObject* {
                   auto* panel = GameObject::FindObjectOfType<EventUi::EventPenetrationPanel>();
                   return panel == nullptr ? nullptr
                                           : panel->GetGameObject().Find("Center/Buttons/RankingButton");
               })
        .Then("the dialog open on the top with the rival's row",
              [&] {
                  // The dialog may be open before its rows have arrived, so the step also waits
                  // for at least one. The list's box is noted here and used for both tabs, which
                  // share the same place in the window.
                  if (dialog() == nullptr)
                      return false;
                  topRows = shownRows();
                  list = BoxOf(dialog()->GetRankingParts().infinityScroll->GetGameObject());
                  return topRows > 0;
              })
        .Frames(10)
        .Shoot("event-ranking-top")
        .Click("the neighbourhood tab",
               [&]() -> const GameObject* {
                   return dialog() == nullptr ? nullptr : dialog()->GetGameObject().Find("Window/Tabs/Tab2");
               })
        .Frames(20)
        .Shoot("event-ranking-neighbourhood")
        .Click("the dialog's button",
               [&]() -> const GameObject* {
                   return dialog() == nullptr ? nullptr : dialog()->GetGameObject().Find("Window/Button");
               })
        .UntilSettled()
        .Click("the intruder's button",
               []() -> const GameObject* {
                   auto* panel = GameObject::FindObjectOfType<EventUi::EventPenetrationPanel>();
                   return panel == nullptr
                              ? nullptr
                              : panel->GetGameObject().Find("Center/Buttons/TrespassingFightButton");
               })
        .Then("the loading indicator up between the scenes",
              [] {
                  // The indicator shows only while the scenes change, so it is shot as soon as it
                  // is active, with no wait for the window to settle, which would outlast it.
                  const GameObject* spinner =
                      UI::Project::SceneRoot::I()->OverlayCanvas()->GetGameObject().Find(
                          "LoadingAnimation/Animation");
                  return spinner != nullptr && spinner->ActiveInHierarchy();
              })
        .Shoot("loading-indicator")
        .UntilScene("EVE002")
        .Then("the intruder's title written",
              [] {
                  auto* panel =
                      GameObject::FindObjectOfType<UI::Scene::Battle::BAT001::UI::FightOrganizationUIPanel>();
                  // An active panel can still have an empty title, so the written title is what
                  // marks the entry as filled in.
                  return panel != nullptr && panel->GetGameObject().ActiveInHierarchy() &&
                         !Read(panel->GetOrganizationParts().fightTitleText).empty();
              })
        .UntilSettled()
        .Frames(30)
        .Shoot("intruder-entry")
        .Then("the intruder's buttons noted",
              [&intruder] {
                  auto* panel =
                      GameObject::FindObjectOfType<UI::Scene::Battle::BAT001::UI::FightOrganizationUIPanel>();
                  // The buttons are looked up under the intruder's own group, so buttons of the
                  // same name elsewhere in the panel are not measured by mistake.
                  const GameObject& row = *panel->GetOrganizationParts().buttonGroupIncursion;
                  for (const char* name :
                       {"CancelButton", "HoldButton", "OrganizationConFirmationButton", "DetailsButton"}) {
                      intruder[name] = BoxOf(*row.Find(name));
                  }
                  // The start button is reached through the panel's parts, not by name, and is
                  // kept under the key "start" that the checks below use.
                  intruder["start"] = BoxOf(panel->GetOrganizationParts()
                                                .incursionFightStartButton->GetParts()
                                                .button->GetGameObject());
                  // The first and third places of each side are noted, the ends of each team's
                  // row.
                  for (const char* slot : {"Left/Slot1", "Left/Slot3", "Right/Rival1", "Right/Rival3"}) {
                      intruder[slot] = BoxOf(*panel->GetGameObject().Find(slot));
                  }
                  return true;
              })
        .Click("the intruder's details button, on its text",
               [&intruderButton] { return intruderButton("DetailsButton/Text"); })
        .Then("the rival dialog open at full size",
              [] {
                  // Full scale is awaited here as for the ranking dialog, so that the shot shows
                  // the dialog at its final size.
                  auto* rivals = GameObject::FindObjectOfType<UI::Scene::Common::Dialog::RivalDetailDialog>();
                  return rivals != nullptr && rivals->GetGameObject().ActiveInHierarchy() &&
                         rivals->DialogParts().dialogRootTransform->LocalScale().x == 1.0f;
              })
        .UntilSettled()
        .Shoot("intruder-details")
        .Click("the rival dialog's button",
               []() -> const GameObject* {
                   auto* rivals =
                       GameObject::FindObjectOfType<UI::Scene::Common::Dialog::RivalDetailDialog>();
                   // Aims at the button's text, as the clicks on the intruder's buttons do, so the
                   // press has to reach the button through its label.
                   return rivals == nullptr ? nullptr : rivals->GetGameObject().Find("Window/Button/Text");
               })
        .UntilSettled()
        .Click("the intruder's team button, on its text",
               [&intruderButton] { return intruderButton("OrganizationConFirmationButton/Text"); })
        .Then("the team choice shown",
              [] {
                  auto* choice = GameObject::FindObjectOfType<
                      UI::Scene::Battle::BAT001::UI::FightOrganizationConFirmationUIPanel>();
                  return choice != nullptr && choice->GetGameObject().ActiveInHierarchy();
              })
        .UntilSettled()
        .Frames(30)
        .Shoot("intruder-team-choice");
    ASSERT_EQ(walk.Run(800), "");

    // Exactly one row: the rival has points and the walk's player has none, so a second row would
    // mean that an unranked player is listed.
    EXPECT_EQ(topRows, 1);
    const Screenshot& top = walk.Shot("event-ranking-top");
    const Screenshot& around = walk.Shot("event-ranking-neighbourhood");
    // Dark pixels in the same box are counted on both tabs. The rival's row must give more than
    // 200, which shows that the count picks up a row, and the empty tab must stay under 20.
    EXPECT_GT(Shots::DarkPixels(top, list), 200) << "the rival's row";
    // Nothing drawn on the empty list: neither a row nor a message.
    EXPECT_LT(Shots::DarkPixels(around, list), 20) << "something is drawn on the empty list";

    // The intruder's five buttons stand apart, clear of the two teams' faces, each with its label.
    const Screenshot& entry = walk.Shot("intruder-entry");
    const char* buttons[] = {"CancelButton", "HoldButton", "OrganizationConFirmationButton", "DetailsButton",
                             "start"};
    // Compares each button with the other four and skips itself, since a box overlaps itself. Each
    // pair comes up twice, in either order, which is harmless.
    for (const char* button : buttons) {
        for (const char* other : buttons) {
            if (button != other) {
                EXPECT_FALSE(Shots::Overlap(intruder[button], intruder[other]))
                    << button << " over " << other;
            }
        }
        for (const char* slot : {"Left/Slot1", "Left/Slot3", "Right/Rival1", "Right/Rival3"}) {
            EXPECT_FALSE(Shots::Overlap(intruder[button], intruder[slot])) << button << " over " << slot;
        }
    }
    for (const char* button : {"OrganizationConFirmationButton", "DetailsButton"}) {
        // Inside the rim: only the label is dark there.
        const Box& face = intruder[button];
        // Twelve pixels come off each side, hence 24 off the width and the height: a face of 200
        // by 60 leaves 176 by 36. Without this the dark rim would be counted, and a button with no
        // label could pass.
        const Box inside{face.left + 12, face.top + 12, face.width - 24, face.height - 24};
        EXPECT_GT(Shots::DarkPixels(entry, inside), 40) << "no label on " << button;
    }
}

}  // namespace
}  // namespace VRDA::EndToEnd
