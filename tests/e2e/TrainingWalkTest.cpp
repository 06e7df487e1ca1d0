#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devtools/sampleserver/SampleServer.h"
#include "devtools/sampleserver/ServerClock.h"
#include "infrastructure/api/ITrainingApi.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/Shown.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/common/StoryOpenDialog.h"
#include "ui/scene/dialog/FighterRankUpDialog.h"
#include "ui/scene/dialog/PlayerRankUpDialog.h"
#include "ui/scene/dialog/ResultItemAcquisitionDialog.h"
#include "ui/scene/training/tra001/ui/TrainingListPanel.h"
#include "ui/scene/training/tra002/ui/TrainingMainPanel.h"
#include "ui/scene/training/tra003/ui/ResultPanel.h"
#include "ui/shell/cache/TrainingCache.h"
#include "ui/shell/cache/TrespassingEventCache.h"
#include "ui/shell/cache/TrespassingFightCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::EndToEnd {
namespace {

using DevTools::SampleServer::ServerClock;
using Platform::Engine::GameObject;
using SceneType = UI::Defines::SceneConstant::Type;

// The sample training of Sundays.
constexpr std::int32_t SUNDAY_TRAINING = 504;
constexpr std::int32_t TEAM = 1;
// The sample challenger event runs from 2024 to 2034.
constexpr std::int32_t CHALLENGER_EVENT = 1;

std::int64_t SundayNoon(int year, int month, int day) {
    return ServerClock::FromWallTime(Platform::DateTime(year, month, day, 12, 0, 0));
}

UI::Project::SceneRoot& Root() {
    return *UI::Project::SceneRoot::I();
}

// Starts the course through the training interface and hands it over as the training list does.
bool StartAndEnterTheRun(ClientWorld& world) {
    auto& api = Root().Api()->TrainingApi();
    // Played at double speed, as a player who left the toggle on.
    auto saving = api.Save(true);
    if (!world.Until([&] { return saving.IsCompleted(); }, 600))
        return false;
    // The list's own fetch comes first: the run is looked up among its courses.
    auto listing = api.GetTrainingListInfoData();
    if (!world.Until([&] { return listing.IsCompleted(); }, 600) || !listing.Result().IsSuccess())
        return false;
    auto starting = api.StartTraining(SUNDAY_TRAINING, TEAM);
    if (!world.Until([&] { return starting.IsCompleted(); }, 600) || !starting.Result().IsSuccess())
        return false;
    Root().App()->TrainingCache().SaveTraining(SUNDAY_TRAINING, starting.Result().Data());
    Platform::Task<bool> change = Root().ChangeScene("TRA002");
    return world.UntilScene("TRA002", 600);
}

// Taps the result through: the rank-up and story dialogs as they come, the screen once they are done,
// and the dialog of the run's drops that the tap opens.
bool TapThroughTheResult(ClientWorld& world) {
    for (int i = 0; i < 40 && world.Scene() == "TRA003"; ++i) {
        const GameObject* target = nullptr;
        if (auto* player = GameObject::FindObjectOfType<UI::Scene::Dialog::PlayerRankUpDialog>();
            player && player->GetParts().button && player->GetParts().button->IsInteractable())
            target = &player->GetParts().button->GetGameObject();
        else if (auto* fighter = GameObject::FindObjectOfType<UI::Scene::Dialog::FighterRankUpDialog>();
                 fighter && fighter->GetParts().button && fighter->GetParts().button->IsInteractable())
            target = &fighter->GetParts().button->GetGameObject();
        else if (auto* story = GameObject::FindObjectOfType<UI::Scene::Common::StoryOpenDialog>();
                 story && story->GetButtonParts().button)
            target = &story->GetButtonParts().button->GetGameObject();
        else if (auto* items = Shown<UI::Scene::Dialog::ResultItemAcquisitionDialog>();
                 items && items->DialogParts().dialogRootTransform->LocalScale().x == 1.0f &&
                 items->LoadedRowCount() >= items->RowsToWaitFor())
            target = items->GetGameObject().Find("CloseArea");
        else if (auto* panel = GameObject::FindObjectOfType<UI::Scene::Training::TRA003::UI::ResultPanel>();
                 panel && panel->GetParts().fullScreenButton->Interactable())
            target = &panel->GetParts().fullScreenButton->GetGameObject();
        if (target)
            world.TapWhenShown([target] { return target; }, 60);
        world.Until([&world] { return world.Scene() != "TRA003"; }, 60);
    }
    // The list stands before the next run is started, as a player sees it before tapping.
    return world.UntilScene("TRA001", 600) && world.Until([] {
        auto* list = GameObject::FindObjectOfType<UI::Scene::Training::TRA001::UI::TrainingListPanel>();
        return list != nullptr && list->GetGameObject().ActiveInHierarchy();
    });
}

TEST(TrainingWalkTest, ARunPlaysItsTenTargetsToTheResultAndAnIntruderSuspendsTheNext) {
    // The pauses of a run (its banners, the result's opening) come near the server's one-second
    // idle close, and a request sent on a connection the server is just closing fails; kept longer,
    // the run's requests find their connections open.
    ClientWorld::Setup setup;
    setup.keepAliveSeconds = 30;
    ClientWorld world(setup);
    // Before the challenger event: the first run meets no intruder.
    world.Server().Clock().Fix(SundayNoon(2023, 12, 31));
    ASSERT_TRUE(world.WalkNewPlayerHome()) << "stopped at " << world.Scene() << world.Logged();
    // A player meets the home's pop-ups before going on: a news page still on its way when the run
    // starts opens over the later screens (the overlay outlives them) and takes the result's taps.
    ASSERT_TRUE(world.CloseTheHomePopups()) << world.Logged();

    ASSERT_TRUE(StartAndEnterTheRun(world)) << "stopped at " << world.Scene() << world.Logged();
    auto* panel = GameObject::FindObjectOfType<UI::Scene::Training::TRA002::UI::TrainingMainPanel>(true);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(world.Until([&] { return panel->Progress() == 1; }, 3000))
        << "state " << static_cast<int>(panel->State()) << world.Logged();
    EXPECT_FLOAT_EQ(Platform::Engine::Time::TimeScale(), 2);
    ASSERT_TRUE(world.UntilScene("TRA003", 20000)) << "stopped at " << world.Scene() << world.Logged();
    EXPECT_EQ(world.Server().Log().Count("/training/progress"), 10u);
    ASSERT_TRUE(world.Until([&] { return world.Server().Log().Count("/training/finish") == 1; }, 3000))
        << world.Logged();
    ASSERT_TRUE(TapThroughTheResult(world)) << "stopped at " << world.Scene() << world.Logged();
    EXPECT_EQ(Root().App()->TrainingCache().TrainingID(), 0);

    // A Sunday of the event: the third report names it, and the run hands over to the intruder.
    world.Server().Clock().Fix(SundayNoon(2025, 6, 1));
    ASSERT_TRUE(StartAndEnterTheRun(world)) << "stopped at " << world.Scene() << world.Logged();
    ASSERT_TRUE(world.UntilScene("EVE002", 20000)) << "stopped at " << world.Scene() << world.Logged();
    EXPECT_EQ(world.Server().Log().Count("/training/progress"), 13u);
    EXPECT_EQ(Root().App()->TrainingCache().TrainingID(), SUNDAY_TRAINING);
    EXPECT_TRUE(Root().App()->TrainingCache().IsResume());
    EXPECT_EQ(Root().App()->TrespassingFightCache().ReturnScene(), SceneType::TrainingMain);
    EXPECT_EQ(Root().App()->TrespassingEventCache().EventID(), CHALLENGER_EVENT);
}

}  // namespace
}  // namespace VRDA::EndToEnd
