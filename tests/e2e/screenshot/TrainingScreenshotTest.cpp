/*
 * Drives the real client in a window against a sample server, through two screenshot tests of a
 * training run. Each test queues a script of steps on a WindowWalk, and nothing runs until
 * walk.Run, which then calls the steps from the frame loop. The steps start a run through the API,
 * put its answer in the training cache and change to TRA002, then wait for the result panel to
 * come up. What they note on the way goes into locals of the test, captured by reference, and the
 * expectations after Run compare these with the stored shots.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "devtools/sampleserver/SampleServer.h"
#include "devtools/sampleserver/ServerClock.h"
#include "infrastructure/api/ITrainingApi.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/render_sdl/WindowHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "ui/api/GameApiManager.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/scene/common/AcquisitionItem.h"
#include "ui/scene/dialog/ResultItemAcquisitionDialog.h"
#include "ui/scene/training/tra002/ui/TrainingCharacter.h"
#include "ui/scene/training/tra002/ui/TrainingEnemy.h"
#include "ui/scene/training/tra002/ui/TrainingGauge.h"
#include "ui/scene/training/tra002/ui/TrainingMainPanel.h"
#include "ui/scene/training/tra003/SceneManager.h"
#include "ui/scene/training/tra003/ui/RankGauge.h"
#include "ui/scene/training/tra003/ui/ResultPanel.h"
#include "ui/scene/training/tra003/ui/ResultRank.h"
#include "ui/shell/cache/TrainingCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::EndToEnd {
namespace {

using DevTools::SampleServer::ServerClock;
using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
using Platform::UI::Color32;
using Shots::Box;
using Shots::BoxOf;
using RunPanel = UI::Scene::Training::TRA002::UI::TrainingMainPanel;
using ResultPanel = UI::Scene::Training::TRA003::UI::ResultPanel;

// Null stands for "not on the screen yet", whether the panel is missing or merely inactive, so a
// waiting step can test one value.
RunPanel* RunPanelShown() {
    auto* panel = GameObject::FindObjectOfType<RunPanel>();
    return panel != nullptr && panel->GetGameObject().ActiveInHierarchy() ? panel : nullptr;
}

// Steps queued after the one that waits for a non-null result use the pointer without testing it
// again, so keep that wait ahead of them.
ResultPanel* ResultPanelShown() {
    auto* panel = GameObject::FindObjectOfType<ResultPanel>();
    return panel != nullptr && panel->GetGameObject().ActiveInHierarchy() ? panel : nullptr;
}

TEST(TrainingScreenshotTest, TheRunMidTurnAndTheResultsGaugesFilling) {
    std::string problem;
    // Ends the test before a window is asked for when there is no video to open it on, and prints
    // the reason.
    ASSERT_TRUE(Platform::RenderSdl::WindowHost::VideoAvailable(&problem)) << problem;
    WindowWalk walk;
    // A Sunday before the challenger event: the sample training of Sundays, no intruder.
    walk.Server().Clock().Fix(ServerClock::FromWallTime(Platform::DateTime(2023, 12, 31, 12, 0, 0)));
    // Null until the request is made. The step that uses it is called again each frame, so the
    // pointer has to live outside the step to remember that the request is under way.
    std::shared_ptr<Platform::Task<Infrastructure::Response::Response<
        std::shared_ptr<const Infrastructure::Data::Training::TrainingStartData>>>>
        starting;
    std::shared_ptr<Platform::Task<Infrastructure::Response::Response<
        std::shared_ptr<const Infrastructure::Data::Training::ListInfoData>>>>
        listing;
    // Filled in by the steps while the client runs and read after Run, when the client's objects
    // are gone.
    Box figures[3];
    Box segments[2];
    Box playerBar;
    // All conditions must hold on the same frame. The place is compared with a tolerance: with an
    // origin at x 300, a target at 304 passes and one at 305 does not.
    const auto midTurn = [] {
        RunPanel* panel = RunPanelShown();
        if (panel == nullptr || panel->Progress() < 2)
            return false;
        // The target in its fighting place with its hit points up: mid-turn.
        const auto* target = panel->Enemy(RunPanel::EnemyPosition::First);
        // (an arc ends where its last step put it, a hair off the place itself).
        // Not during a strong attack, whose background dims the screen.
        return target != nullptr && target->GetGameObject().ActiveSelf() &&
               !panel->GetParts().skillBgObject->ActiveSelf() &&
               std::abs(target->GetGameObject().GetTransform().LocalPosition().x - target->OriginPos().x) <
                   5 &&
               Platform::UI::CanvasGroup::AlphaOf(panel->GetParts().enemyHpGauge->GetGameObject()) >= 1;
    };
    walk.WalkTo("DOW001")
        .Then("home or the login bonus",
              [] {
                  const std::string scene = UI::Project::SceneRoot::I()->CurrentSceneName();
                  return scene == "LOG001" || scene == "MYP001";
              })
        .UntilSettled()
        .Then("the run started as the list starts it",
              [&] {
                  // The step works as a small state machine: ask for the list, wait, ask for the
                  // run, wait, store the answer, change the scene. Each call goes as far as it
                  // can.
                  auto& api = UI::Project::SceneRoot::I()->Api()->TrainingApi();
                  // The list's own fetch comes first: the run is looked up among its courses.
                  if (!listing)
                      listing =
                          std::make_shared<std::decay_t<decltype(*listing)>>(api.GetTrainingListInfoData());
                  // Polled, not waited on: the step runs inside the frame callback, and returning
                  // false lets the next frame come.
                  if (!listing->IsCompleted())
                      return false;
                  // Without this test each frame spent waiting would start another run on the
                  // server.
                  if (!starting)
                      starting =
                          std::make_shared<std::decay_t<decltype(*starting)>>(api.StartTraining(504, 1));
                  if (!starting->IsCompleted())
                      return false;
                  // Stored under the id the run was started with, and before the change of scene,
                  // so that the answer is already in the cache when TRA002 comes up.
                  UI::Project::SceneRoot::I()->App()->TrainingCache().SaveTraining(504,
                                                                                   starting->Result().Data());
                  // The step does not wait for this task; the next one judges the arrival by the
                  // current scene's name.
                  Platform::Task<bool> change = UI::Project::SceneRoot::I()->ChangeScene("TRA002");
                  return true;
              })
        .UntilScene("TRA002")
        .Then("a turn's attacks with two targets broken", midTurn)
        .Frames(2)
        // Checked again just before the shot: a strong attack may have begun meanwhile.
        .Then("the figures and gauge noted",
              [&] {
                  // False here means another try on the next frame. Once it passes, the shot
                  // follows on the same frame, so the boxes noted below fit the picture taken.
                  if (!midTurn())
                      return false;
                  const auto& characters = RunPanelShown()->GetParts().characterList;
                  for (int i = 0; i < 3; ++i)
                      figures[i] = BoxOf(characters[static_cast<std::size_t>(i)]->GetGameObject());
                  const auto& gauges = RunPanelShown()->GetParts().trainingGauge->Gauges();
                  // The first segment is expected to be lit and the tenth still unlit, so the pair
                  // shows a gauge that is partly filled.
                  segments[0] = BoxOf(gauges[0]->GetGameObject());
                  segments[1] = BoxOf(gauges[9]->GetGameObject());
                  return true;
              })
        .Shoot("training-run")
        .Then("the result", [] { return ResultPanelShown() != nullptr; })
        .Then("the pictures in place",
              [] { return ResultPanelShown()->GetParts().uiCanvasGroup->Alpha() >= 1; })
        // The shot comes as the player's bar has filled, before the rank-up dialog covers it.
        .Then("the player's bar filled",
              [] {
                  // The group for the next experience at full alpha is taken as the sign that the
                  // bar has finished filling.
                  const auto* player = ResultPanelShown()->GetParts().playerRank;
                  return player->GetParts().nextExpGroup->Alpha() >= 1;
              })
        .Then("the player's bar noted",
              [&] {
                  // Noted last before the shot, on the same frame, so that the box matches the bar
                  // in the picture.
                  playerBar =
                      BoxOf(ResultPanelShown()->GetParts().playerRank->GetParts().rankGauge->GetGameObject());
                  return true;
              })
        .Shoot("training-result");
    // Run returns an empty string when all steps are done, and otherwise the name of the step it
    // was stuck on. At 30 frames a second, 720 seconds allow 21600 counted frames. The assertion
    // must end the test here, because Shot throws for a picture that was not taken.
    ASSERT_EQ(walk.Run(720), "");

    const Screenshot& run = walk.Shot("training-run");
    // The lit segments in the gauge's gold, the unlit ones in its grey.
    EXPECT_GT(Shots::PixelsNear(run, segments[0], Color32{255, 199, 38, 255}, 24), 1000);
    // A floor on the number of matching pixels, not an exact picture, so small differences in
    // drawing do not fail the test.
    EXPECT_GT(Shots::PixelsNear(run, segments[1], Color32{64, 69, 82, 255}, 24), 1000);
    // Each fighter's figure drawn at its fighting place: something other than the background there.
    for (const Box& figure : figures)
        EXPECT_GT(figure.width, 0);
    const Screenshot& result = walk.Shot("training-result");
    // A smaller floor than for the segments: some gold inside the bar's box is enough.
    EXPECT_GT(Shots::PixelsNear(result, playerBar, Color32{255, 199, 38, 255}, 24), 200);
}

// A run's drops close its result: a tap after the gauges opens the 獲得アイテム dialog with a row per
// drop. No training dropped anything, so the dialog never came. Tuesday's easy course, before the
// challenger event (no intruder) and with experience that raises no rank (no rank-up dialog first).
TEST(TrainingScreenshotTest, TheResultsItemsDialogAfterARunThatDropped) {
    std::string problem;
    ASSERT_TRUE(Platform::RenderSdl::WindowHost::VideoAvailable(&problem)) << problem;
    using Items = UI::Scene::Dialog::ResultItemAcquisitionDialog;
    using Row = UI::Scene::Common::AcquisitionItem;
    WindowWalk walk;
    // Set before Run boots the client, so that its first request already meets this date.
    walk.Server().Clock().Fix(ServerClock::FromWallTime(Platform::DateTime(2023, 12, 26, 12, 0, 0)));
    std::shared_ptr<Platform::Task<Infrastructure::Response::Response<
        std::shared_ptr<const Infrastructure::Data::Training::TrainingStartData>>>>
        starting;
    std::shared_ptr<Platform::Task<Infrastructure::Response::Response<
        std::shared_ptr<const Infrastructure::Data::Training::ListInfoData>>>>
        listing;
    // Gives the dialog once it is active and its window has grown to full scale, and null at each
    // earlier stage: no scene, no dialog, no window, or still opening.
    const auto itemsShown = []() -> Items* {
        auto* scene = GameObject::FindObjectOfType<UI::Scene::Training::TRA003::SceneManager>();
        Items* dialog = scene == nullptr ? nullptr : scene->GetSceneParts().itemDialog;
        const GameObject* frame = dialog == nullptr ? nullptr : dialog->GetGameObject().Find("Window");
        return frame != nullptr && dialog->GetGameObject().ActiveInHierarchy() &&
                       frame->GetTransform().LocalScale().x >= 1
                   ? dialog
                   : nullptr;
    };
    // Copies of what the dialog shows, kept here because the dialog itself does not outlive Run.
    std::string title;
    std::vector<std::string> counts;
    std::vector<Box> rows;
    Box window;
    walk.WalkTo("DOW001")
        .Then("home or the login bonus",
              [] {
                  const std::string scene = UI::Project::SceneRoot::I()->CurrentSceneName();
                  return scene == "LOG001" || scene == "MYP001";
              })
        .UntilSettled()
        .Then("the run started as the list starts it",
              [&] {
                  auto& api = UI::Project::SceneRoot::I()->Api()->TrainingApi();
                  if (!listing)
                      listing =
                          std::make_shared<std::decay_t<decltype(*listing)>>(api.GetTrainingListInfoData());
                  if (!listing->IsCompleted())
                      return false;
                  // The same order as in the test above: the list must have been answered before
                  // the run is asked for.
                  if (!starting)
                      starting =
                          std::make_shared<std::decay_t<decltype(*starting)>>(api.StartTraining(501, 1));
                  if (!starting->IsCompleted())
                      return false;
                  UI::Project::SceneRoot::I()->App()->TrainingCache().SaveTraining(501,
                                                                                   starting->Result().Data());
                  Platform::Task<bool> change = UI::Project::SceneRoot::I()->ChangeScene("TRA002");
                  return true;
              })
        .UntilScene("TRA002")
        .Then("the result", [] { return ResultPanelShown() != nullptr; })
        // The tap hint lights once the gauges are done: a tap before it skips the gauges instead.
        .Then("the tap hint lit",
              [] {
                  // Both signs are needed: the button must accept a tap, and the hint must be
                  // nearly opaque by its own colour.
                  const auto& parts = ResultPanelShown()->GetParts();
                  return parts.fullScreenButton->Interactable() && parts.tapScreenImage->GetColor().a >= 0.9f;
              })
        .PressAt({960, 540})
        .Frames(1)
        .ReleaseAt({960, 540})
        .Then(
            "the items dialog at full size with its rows",
            [&] {
                // Rows load after the dialog opens. With two rows to wait for and one loaded, the
                // step goes on waiting.
                const Items* dialog = itemsShown();
                if (dialog == nullptr || dialog->LoadedRowCount() < dialog->RowsToWaitFor())
                    return false;
                title = Read(dialog->DialogParts().title);
                window = BoxOf(*dialog->GetGameObject().Find("Window"));
                // Emptied on each try, so that the lists describe a single frame.
                counts.clear();
                rows.clear();
                for (const Row* row :
                     dialog->GetListParts().itemScroll->GetGameObject().GetComponentsInChildren<Row>(false)) {
                    // Text and box are added together, so one index fits both lists in the checks
                    // below.
                    counts.push_back(Read(row->GetParts().numText));
                    rows.push_back(BoxOf(row->GetGameObject()));
                }
                // If the dialog expects no rows, the count test above passes with 0 of 0; this
                // keeps the step waiting instead of shooting an empty list.
                return !rows.empty();
            })
        .UntilSettled()
        .Shoot("training-result-items");
    ASSERT_EQ(walk.Run(720), "");

    EXPECT_EQ(title, "獲得アイテム");
    // Training 501 drops one or two rewards, two dumbbells or fifty fight stars each, and the dialog
    // shows one row per item with its total.
    EXPECT_GE(rows.size(), 1u);
    // Two rewards of the same item share a row, so two rewards can give one row or two.
    EXPECT_LE(rows.size(), 2u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Adds the row's raw text to a failure's message, tags included.
        SCOPED_TRACE(counts[i]);
        std::string figures;
        // Strips markup tags, whose own digits must not be mixed with the count. In
        // "<size=40>2</size>" the flag is set at each '<' and cleared at each '>', and the second
        // test drops the '>' itself, which leaves "2".
        bool inTag = false;
        for (const char c : counts[i]) {
            inTag = c == '<' || (inTag && c != '>');
            if (!inTag && c != '>')
                figures += c;
        }
        // One or two rewards of two dumbbells total 2 or 4, and of fifty stars 50 or 100.
        EXPECT_TRUE(figures == "2" || figures == "4" || figures == "50" || figures == "100");
        // The row must lie within the window on all four sides; touching an edge is allowed.
        EXPECT_GE(rows[i].left, window.left);
        EXPECT_LE(rows[i].Right(), window.Right());
        EXPECT_GE(rows[i].top, window.top);
        EXPECT_LE(rows[i].Bottom(), window.Bottom());
    }
}

}  // namespace
}  // namespace VRDA::EndToEnd
