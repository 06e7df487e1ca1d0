#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "devtools/sampleserver/SampleServer.h"
#include "devtools/sampleserver/ServerClock.h"
#include "infrastructure/api/IFightApi.h"
#include "infrastructure/data/fight/FightResult.h"
#include "platform/engine/GameObject.h"
#include "platform/render_sdl/WindowHost.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tests/e2e/FightPlaybackRoad.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "tools/placeholders/PlaceholderGenerator.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/battle/bat003/SceneManager.h"
#include "ui/scene/training/tra003/ui/ResultFighter.h"
#include "ui/scene/training/tra003/ui/ResultPanel.h"
#include "ui/shell/cache/FightCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
using Shots::Box;
using Shots::BoxOf;
using Shots::Placed;
using Tools::Placeholders::PlaceholderGenerator;
using FightResultShotScreen = UI::Scene::Battle::BAT003::SceneManager;
constexpr std::int64_t FIGHT_RESULT_SHOT_MONDAY = 1'798'426'800'000;

class FightResultScreenshotTest : public Shots::DisplayTest {};

// The server's fight list, start and finish as the list and the playback call them, one call a step.
struct FightResultShotRoad {
    using Api = Infrastructure::Api::IFightApi;

    bool Run() {
        UI::Project::SceneRoot& root = *UI::Project::SceneRoot::I();
        auto& api = root.Api()->FightApi();
        if (!list.IsValid())
            list = api.GetFightListInfoData();
        if (!list.IsCompleted())
            return false;
        if (!start.IsValid()) {
            if (!list.Result().IsSuccess() || !list.Result().Data())
                return false;
            start = api.Start(FightPlaybackRoad::FirstOpenFight(*list.Result().Data()), 1);
        }
        if (!start.IsCompleted())
            return false;
        if (!finish.IsValid()) {
            root.App()->FightCache().SaveFightData(false, start.Result().Data());
            finish = api.Finish(Infrastructure::Data::Fight::FightResult(true, {}));
        }
        if (!finish.IsCompleted() || !finish.Result().Data())
            return false;
        root.App()->FightCache().SaveFightRewardData(*finish.Result().Data());
        Platform::Task<bool> change = root.ChangeScene("BAT003");
        return true;
    }

    decltype(std::declval<Api&>().GetFightListInfoData()) list;
    decltype(std::declval<Api&>().Start(0, 1)) start;
    decltype(std::declval<Api&>().Finish(Infrastructure::Data::Fight::FightResult(true, {}))) finish;
};

TEST_F(FightResultScreenshotTest, TheWonResultAfterTheEntryShowsTheWinMarkAndTheFightersPictures) {
    WindowWalk walk;
    walk.Server().Clock().Fix(FIGHT_RESULT_SHOT_MONDAY);
    FightResultShotRoad road;
    Box win;
    Placed picture;
    const auto screen = [] { return GameObject::FindObjectOfType<FightResultShotScreen>(); };
    walk.WalkTo("DOW001")
        .Then("home or the login bonus",
              [] {
                  const std::string scene = UI::Project::SceneRoot::I()->CurrentSceneName();
                  return scene == "LOG001" || scene == "MYP001";
              })
        .UntilSettled()
        .Then("a fight won on the server and handed over", [&road] { return road.Run(); })
        .UntilScene("BAT003")
        .Then("the entry over",
              [&] {
                  const auto* shown = screen();
                  return shown != nullptr && shown->IsFinishedAnim() &&
                         shown->GetSceneParts().resultPanel->GetParts().uiCanvasGroup->Alpha() >= 1;
              })
        .Frames(5)
        .Then("the win mark and the first fighter's picture noted",
              [&] {
                  const auto& panel = *screen()->GetSceneParts().resultPanel;
                  win = BoxOf(panel.GetParts().winImage->GetGameObject());
                  picture = Shots::PlacedOf(*panel.GetParts().fighters[0]->GetParts().image);
                  return panel.GetParts().winImage->GetGameObject().ActiveInHierarchy();
              })
        .Shoot("fight-result");
    ASSERT_EQ(walk.Run(480), "");
    const Screenshot& shot = walk.Shot("fight-result");
    // The win mark's gold, and the fighter's placeholder in its own colour.
    EXPECT_GT(Shots::PixelsNear(shot, win, Platform::UI::Color32{242, 191, 51, 255}, 24), 20000);
    ASSERT_FALSE(picture.picture.empty());
    EXPECT_TRUE(
        Shots::Near(Shots::PictureOf(shot, picture.box), PlaceholderGenerator::ColourOf(picture.picture)))
        << picture.picture << " " << Shots::Describe(Shots::PictureOf(shot, picture.box));
}

}  // namespace
}  // namespace VRDA::EndToEnd
