// The debug start scene: its start button leads into the normal start-up once, and its fight music
// switch only relabels itself.
#include <gtest/gtest.h>

#include "devtools/scenes/debug/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/devtools/scenes/DeveloperSceneWorld.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::DevTools::Scenes::Testing {
namespace {

using DebugSceneManager = UI::Scene::DebugScene::SceneManager;

// The label is looked up again on each call, so it shows the text as it stands after the latest
// tap. Below throws when the path leads to no object.
std::string DebugSwitchLabel() {
    return DeveloperSceneWorld::Below<DebugSceneManager>("FightBgmChangeButton/Text")
        .GetComponent<Platform::UI::Text>()
        ->GetText();
}

TEST(DebugSceneTest, TheStartButtonLeadsToTheSplashScreenOnceHoweverOftenItIsPressed) {
    DeveloperSceneWorld world;
    world.Open<DebugSceneManager>(DeveloperScenes::DEBUG_SCENE);
    auto* start =
        DeveloperSceneWorld::Below<DebugSceneManager>("GameStartButton").GetComponent<Platform::UI::Button>();
    // A missing button ends the test here, before the pointer is used.
    ASSERT_NE(start, nullptr);
    // Both presses in one frame: the second comes while the first change runs.
    start->OnClick().Invoke();
    start->OnClick().Invoke();
    world.Host().RunUntil([&] { return world.World().Root().CurrentSceneName() == "SPL001"; }, 300);
    // The frames after the arrival give a second scene change time to show itself. Without them
    // the count below could be read too early and miss a late second load.
    world.Host().Step(30);
    EXPECT_EQ(world.World().LoadCount("SPL001"), 1);
    // No manager of the debug scene is left, so the change replaced the scene and did not stack
    // the new one on it.
    EXPECT_EQ(Platform::Engine::GameObject::FindObjectOfType<DebugSceneManager>(), nullptr);
}

TEST(DebugSceneTest, TheFightMusicSwitchFlipsAndRelabelsItselfAndNothingElse) {
    DeveloperSceneWorld world;
    world.Open<DebugSceneManager>(DeveloperScenes::DEBUG_SCENE);
    auto& toggle = *DeveloperSceneWorld::Below<DebugSceneManager>("FightBgmChangeButton")
                        .GetComponent<UI::Component::Button::ToggleButton>();
    EXPECT_EQ(DebugSwitchLabel(), "OFF");
    // The switch starts at OFF, so two taps run the full circle of OFF, ON, OFF.
    world.Host().Tap(toggle.GetGameObject());
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(DebugSwitchLabel(), "ON");
    world.Host().Tap(toggle.GetGameObject());
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(DebugSwitchLabel(), "OFF");
    // Neither tap may lead away from the scene.
    EXPECT_EQ(world.World().Root().CurrentSceneName(), "DebugScene");
}

}  // namespace
}  // namespace VRDA::DevTools::Scenes::Testing
