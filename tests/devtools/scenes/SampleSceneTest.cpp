// The sample scene: its widgets' set-up and log lines, the pager that the arrows drive, and its
// endless show-and-hide cycle in game time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/scenes/sample/SceneManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "tests/devtools/scenes/DeveloperSceneWorld.h"
#include "ui/common/component/button/SwitchButtonGroup.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/scroll/AutoMoveInfiniteScroll.h"
#include "ui/common/component/scroll/InfiniteScroll.h"
#include "ui/scene/common/BackButton.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::DevTools::Scenes::Testing {
namespace {

using SampleSceneManager = UI::Scene::Sample::SceneManager;

// Keeps the debug messages in the order they were logged and drops other levels, so that the exact
// comparison below is not upset by unrelated entries.
std::vector<std::string> SampleDebugLines(const Platform::Log::ScopedCapture& capture) {
    std::vector<std::string> lines;
    for (const Platform::Log::Entry& entry : capture.Entries()) {
        if (entry.level == Platform::Log::Level::Debug) {
            lines.push_back(entry.message);
        }
    }
    return lines;
}

TEST(SampleSceneTest, TheWidgetsLogWhatTheyTurnedToAndThePagerWrapsBothWays) {
    DeveloperSceneWorld world;
    SampleSceneManager& scene = world.Open<SampleSceneManager>(DeveloperScenes::SAMPLE, 30);
    const SampleSceneManager::Parts& parts = scene.GetParts();
    // The paging below counts on five items, so a different number ends the test here.
    ASSERT_EQ(parts.infiniteScroll->ItemCount(), 5U);
    EXPECT_EQ(parts.autoMoveInfiniteScroll->ItemCount(), 5U);
    EXPECT_TRUE(parts.toggleButtonGroup->Buttons()[0]->IsOn());
    EXPECT_FALSE(parts.toggleButtonGroup->Buttons()[1]->IsOn());

    // Capture begins after the scene has settled, so lines logged during its set-up do not count.
    Platform::Log::ScopedCapture capture;
    auto& host = world.Host();
    host.Tap(parts.singleToggleButton->GetGameObject());
    host.Tap(parts.singleToggleButton->GetGameObject());
    // An already-on button of the group stays on and still logs; a switch flips on its own.
    host.Tap(parts.toggleButtonGroup->Buttons()[0]->GetGameObject());
    // Turning on button 2 turns off button 0, but only the tapped button logs. The list below
    // therefore has one line for this tap, and button 0 is checked separately after it.
    host.Tap(parts.toggleButtonGroup->Buttons()[2]->GetGameObject());
    host.Tap(parts.switchButtonGroup->Buttons()[1]->GetGameObject());
    host.Tap(parts.switchButtonGroup->Buttons()[1]->GetGameObject());
    EXPECT_EQ(SampleDebugLines(capture), (std::vector<std::string>{
                                             "トグルボタン単体をクリック : True",
                                             "トグルボタン単体をクリック : False",
                                             "トグルボタングループをクリック : 0 : 状態 : True",
                                             "トグルボタングループをクリック : 2 : 状態 : True",
                                             "スイッチグループをクリック : 1 : 状態 : True",
                                             "スイッチグループをクリック : 1 : 状態 : False",
                                         }));
    EXPECT_FALSE(parts.toggleButtonGroup->Buttons()[0]->IsOn());

    // Left from the first item shows the last; right from there the first again.
    ASSERT_EQ(parts.infiniteScroll->Index(), 0);
    parts.infiniteScrollLeftButton->OnClick().Invoke();
    // The index is read only once the movement has ended. With five items, left from 0 gives 4,
    // and right from 4 gives 0.
    host.RunUntil([&] { return !parts.infiniteScroll->IsMoving(); }, 120);
    EXPECT_EQ(parts.infiniteScroll->Index(), 4);
    parts.infiniteScrollRightButton->OnClick().Invoke();
    host.RunUntil([&] { return !parts.infiniteScroll->IsMoving(); }, 120);
    EXPECT_EQ(parts.infiniteScroll->Index(), 0);
}

TEST(SampleSceneTest, EachTenSecondCycleReopensTheDialogAndTheBackButtonLogsOnlyAfterTheFirst) {
    DeveloperSceneWorld world;
    // Settles for a single frame, because the waits below are measured from the scene's start and
    // a long settling time would shift them.
    SampleSceneManager& scene = world.Open<SampleSceneManager>(DeveloperScenes::SAMPLE, 1);
    const SampleSceneManager::Parts& parts = scene.GetParts();
    auto& host = world.Host();
    auto* back = Platform::Engine::GameObject::FindObjectOfType<UI::Scene::Common::BackButton>(true);
    ASSERT_NE(back, nullptr);
    // Adding a half before the cast rounds to the nearest whole number. A quotient of 59.99
    // becomes 60 and not 59.
    const int framesPerSecond = static_cast<int>(1.0 / host.FrameSeconds() + 0.5);
    Platform::Log::ScopedCapture capture;
    // Presses back, lets two frames pass and asks whether the line has been logged since the
    // capture began. Once true it stays true, so the check that expects false has to come before
    // the one that expects true.
    const auto backLogged = [&] {
        back->OnClickButton();
        host.Step(2);
        return capture.Contains("戻るボタンを押した！！");
    };

    // The two steps straddle the opening at 5 s. At 60 frames a second, 270 frames stop at about
    // 4.5 s with the dialog closed, and 60 more reach about 5.5 s with it open.
    host.Step(framesPerSecond * 5 - 30);
    EXPECT_FALSE(parts.singleButtonDialog->GetGameObject().ActiveInHierarchy()) << "opened before 5 s";
    host.Step(60);
    ASSERT_TRUE(parts.singleButtonDialog->GetGameObject().ActiveInHierarchy()) << "not opened at 5 s";
    // Closed by its own button, it stays closed until the next cycle opens it.
    host.Tap(parts.singleButtonDialog->GetButtonParts().button->GetGameObject());
    // Gives the dialog time to close before its state is read.
    host.Step(30);
    EXPECT_FALSE(parts.singleButtonDialog->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(backLogged()) << "a back handler before the first cycle had passed its second wait";

    // The first cycle has about four and a half seconds left here, so a limit of 8 s is enough.
    host.RunUntil([&] { return scene.Cycles() == 1; }, framesPerSecond * 8);
    EXPECT_TRUE(backLogged());
    // The new cycle has only just begun, so the dialog is still closed. This makes the wait that
    // follows see a fresh opening and not a leftover one.
    EXPECT_FALSE(parts.singleButtonDialog->GetGameObject().ActiveInHierarchy());
    host.RunUntil([&] { return parts.singleButtonDialog->GetGameObject().ActiveInHierarchy(); },
                  framesPerSecond * 6);
    host.RunUntil([&] { return scene.Cycles() == 2; }, framesPerSecond * 8);
    // Two full cycles, the closing of the dialog and the presses of back have not led out of the
    // scene.
    EXPECT_EQ(world.World().Root().CurrentSceneName(), "Sample");
}

}  // namespace
}  // namespace VRDA::DevTools::Scenes::Testing
