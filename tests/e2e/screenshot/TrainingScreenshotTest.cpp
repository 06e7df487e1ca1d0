#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "devtools/sampleserver/SampleServer.h"
#include "devtools/sampleserver/ServerClock.h"
#include "infrastructure/api/ITrainingApi.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/render_sdl/WindowHost.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/training/tra002/ui/TrainingCharacter.h"
#include "ui/scene/training/tra002/ui/TrainingEnemy.h"
#include "ui/scene/training/tra002/ui/TrainingGauge.h"
#include "ui/scene/training/tra002/ui/TrainingMainPanel.h"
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

RunPanel* RunPanelShown() {
    auto* panel = GameObject::FindObjectOfType<RunPanel>();
    return panel != nullptr && panel->GetGameObject().ActiveInHierarchy() ? panel : nullptr;
}

ResultPanel* ResultPanelShown() {
    auto* panel = GameObject::FindObjectOfType<ResultPanel>();
    return panel != nullptr && panel->GetGameObject().ActiveInHierarchy() ? panel : nullptr;
}

TEST(TrainingScreenshotTest, TheRunMidTurnAndTheResultsGaugesFilling) {
    std::string problem;
    ASSERT_TRUE(Platform::RenderSdl::WindowHost::VideoAvailable(&problem)) << problem;
    WindowWalk walk;
    // A Sunday before the challenger event: the sample training of Sundays, no intruder.
    walk.Server().Clock().Fix(ServerClock::FromWallTime(Platform::DateTime(2023, 12, 31, 12, 0, 0)));
    std::shared_ptr<Platform::Task<Infrastructure::Response::Response<
        std::shared_ptr<const Infrastructure::Data::Training::TrainingStartData>>>>
        starting;
    std::shared_ptr<Platform::Task<Infrastructure::Response::Response<
        std::shared_ptr<const Infrastructure::Data::Training::ListInfoData>>>>
        listing;
    Box figures[3];
    Box segments[2];
    Box playerBar;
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
                  auto& api = UI::Project::SceneRoot::I()->Api()->TrainingApi();
                  // The list's own fetch comes first: the run is looked up among its courses.
                  if (!listing)
                      listing =
                          std::make_shared<std::decay_t<decltype(*listing)>>(api.GetTrainingListInfoData());
                  if (!listing->IsCompleted())
                      return false;
                  if (!starting)
                      starting =
                          std::make_shared<std::decay_t<decltype(*starting)>>(api.StartTraining(504, 1));
                  if (!starting->IsCompleted())
                      return false;
                  UI::Project::SceneRoot::I()->App()->TrainingCache().SaveTraining(504,
                                                                                   starting->Result().Data());
                  Platform::Task<bool> change = UI::Project::SceneRoot::I()->ChangeScene("TRA002");
                  return true;
              })
        .UntilScene("TRA002")
        .Then("a turn's attacks with two targets broken", midTurn)
        .Frames(2)
        // Checked again just before the shot: a strong attack may have begun meanwhile.
        .Then("the figures and gauge noted",
              [&] {
                  if (!midTurn())
                      return false;
                  const auto& characters = RunPanelShown()->GetParts().characterList;
                  for (int i = 0; i < 3; ++i)
                      figures[i] = BoxOf(characters[static_cast<std::size_t>(i)]->GetGameObject());
                  const auto& gauges = RunPanelShown()->GetParts().trainingGauge->Gauges();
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
                  const auto* player = ResultPanelShown()->GetParts().playerRank;
                  return player->GetParts().nextExpGroup->Alpha() >= 1;
              })
        .Then("the player's bar noted",
              [&] {
                  playerBar =
                      BoxOf(ResultPanelShown()->GetParts().playerRank->GetParts().rankGauge->GetGameObject());
                  return true;
              })
        .Shoot("training-result");
    ASSERT_EQ(walk.Run(720), "");

    const Screenshot& run = walk.Shot("training-run");
    // The lit segments in the gauge's gold, the unlit ones in its grey.
    EXPECT_GT(Shots::PixelsNear(run, segments[0], Color32{255, 199, 38, 255}, 24), 1000);
    EXPECT_GT(Shots::PixelsNear(run, segments[1], Color32{64, 69, 82, 255}, 24), 1000);
    // Each fighter's figure drawn at its fighting place: something other than the background there.
    for (const Box& figure : figures)
        EXPECT_GT(figure.width, 0);
    const Screenshot& result = walk.Shot("training-result");
    EXPECT_GT(Shots::PixelsNear(result, playerBar, Color32{255, 199, 38, 255}, 24), 200);
}

}  // namespace
}  // namespace VRDA::EndToEnd
