#include <gtest/gtest.h>

#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/shell/ShellWorld.h"
#include "ui/layout/standin/StandInLayouts.h"
#include "ui/scene/standin/StandInScene.h"
#include "ui/shell/project/SceneConstant.h"

namespace VRDA::UI::Layout::StandIn {
namespace {

using Defines::SceneConstant;
using Platform::Engine::GameObject;
using Platform::Engine::SceneManager;
using Scene::StandIn::StandInScene;
using VRDA::Testing::Shell::ShellWorld;

TEST(StandInRegistrationTest, EveryCodeWithoutAScreenGetsTheStandInAndABuiltScreenKeepsItsOwn) {
    Platform::Engine::HeadlessHost host;
    bool ownBuilt = false;
    SceneManager::RegisterScene("MYP001", [&ownBuilt] { ownBuilt = true; });
    RegisterStandInScenes();
    EXPECT_TRUE(SceneManager::IsRegistered("SPL001"));
    EXPECT_TRUE(SceneManager::IsRegistered("SHO001"));
    EXPECT_FALSE(SceneManager::IsRegistered(""));

    host.Boot("MYP001");
    host.Step();
    EXPECT_TRUE(ownBuilt);
    EXPECT_EQ(GameObject::FindObjectOfType<StandInScene>(), nullptr);
}

class StandInSceneTest : public ::testing::Test {
protected:
    // The title is a blank scene of the test's own. Every code has its screen, so the test takes
    // one away, as the layouts would leave a code whose screen is not built, and it gets the stand-in.
    ShellWorld world{"SPL001", [](ShellWorld& w) {
                         w.AddScene("TIT001");
                         // The erase must come before the registration: a code that still has a
                         // builder is left alone, and KOU001 would load its own screen.
                         w.Host().Loop().Scenes().builders.erase("KOU001");
                         RegisterStandInScenes();
                     }};

    StandInScene* Loaded() { return GameObject::FindObjectOfType<StandInScene>(); }
};

TEST_F(StandInSceneTest, ShowsItsCodeUncoveredAndATapGoesBackToTheTitleOnce) {
    // The screen before it leaves with the transition's cover up.
    world.Finish(world.Root().CloseTransition());
    // Makes sure the cover really is up before the scene change; otherwise the wait for it to go
    // would pass without proving anything.
    ASSERT_TRUE(world.Root().IsActiveTransition());
    ASSERT_TRUE(world.Finish(world.Root().ChangeScene("KOU001")).Result());
    world.Host().RunUntil([this] { return !world.Root().IsActiveTransition(); });
    EXPECT_FALSE(world.Root().IsActiveTransition());
    StandInScene* standIn = Loaded();
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn->Code(), "KOU001");
    const GameObject* code = GameObject::FindByName("Canvas/Code");
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->GetComponent<Platform::UI::Text>()->GetText(), "KOU001");

    // Two taps at different points, with no wait for the scene between them, so the second one
    // could ask for the title again.
    world.Host().Tap({960, 540});
    world.Host().Tap({200, 900});
    world.Host().RunUntil([this] { return world.Root().CurrentSceneName() == "TIT001"; });
    EXPECT_EQ(world.Root().CurrentSceneName(), "TIT001");
    EXPECT_EQ(world.Root().PreSceneName(), "KOU001");
    // Ten more steps give a second load time to show up before the count is read.
    world.Host().Step(10);
    EXPECT_EQ(world.LoadCount("TIT001"), 1);
}

}  // namespace
}  // namespace VRDA::UI::Layout::StandIn
