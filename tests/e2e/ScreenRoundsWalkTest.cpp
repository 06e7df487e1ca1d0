#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "tests/e2e/ClientWorld.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;

// What the client holds between screens: its objects, hidden ones too, and its cached assets.
struct Held {
    std::size_t objects = 0;
    std::size_t assets = 0;
};

Held Count() {
    Held held;
    held.objects = GameObject::FindObjectsOfType<Platform::Engine::Transform>(true).size();
    held.assets = UI::Project::SceneRoot::I()->Asset()->CacheCount();
    return held;
}

// Closes a first visit's how-to-play, page by page.
void PastTheHelp(ClientWorld& world) {
    for (int page = 0; page < 10; ++page) {
        const GameObject* button = nullptr;
        for (const auto* help : GameObject::FindObjectsOfType<UI::Scene::Common::Dialog::TutorialDialog>()) {
            if (help->GetGameObject().ActiveInHierarchy()) {
                button = help->GetGameObject().Find("Window/Button");
            }
        }
        if (button == nullptr) {
            return;
        }
        world.TapWhenShown([button] { return button; }, 120);
        world.Host().Step(30);
    }
}

bool Visit(ClientWorld& world, const std::string& code) {
    Platform::Task<bool> change = UI::Project::SceneRoot::I()->ChangeScene(code);
    if (!world.UntilScene(code) || !world.Until([] { return ClientWorld::Idle(); }, 3000)) {
        return false;
    }
    world.Host().Step(30);
    PastTheHelp(world);
    // Counted once nothing is still loading: a load in flight lands in the cache a moment later.
    return world.Until(
        [] { return ClientWorld::Idle() && UI::Project::SceneRoot::I()->Asset()->LoadingCount() == 0; },
        3000);
}

// A player goes from home to a collection screen and back, again and again: after the first round,
// which loads what the screen shows, a round leaves the client holding what it held before. One
// screen a test, so that each stays well inside its time even under the address sanitizer on a
// loaded machine.
class ScreenRoundsWalkTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ScreenRoundsWalkTest, OpeningAndLeavingTheScreenAgainKeepsNothingMore) {
    const std::string& code = GetParam();
    ClientWorld world;
    ASSERT_TRUE(world.WalkNewPlayerHome()) << "stopped at " << world.Scene() << world.Logged();
    ASSERT_TRUE(world.CloseTheHomePopups()) << world.Logged();
    std::vector<Held> afterRound;
    std::string rounds;
    for (int round = 0; round < 6; ++round) {
        ASSERT_TRUE(Visit(world, code)) << "round " << round << ": " << code << world.Logged();
        ASSERT_TRUE(Visit(world, "MYP001")) << "round " << round << " back from " << code << world.Logged();
        const Held now = Count();
        rounds += " " + std::to_string(now.objects) + "/" + std::to_string(now.assets);
        afterRound.push_back(now);
    }
    SCOPED_TRACE("objects/assets back home after each round:" + rounds);
    for (std::size_t round = 2; round < afterRound.size(); ++round) {
        SCOPED_TRACE(round);
        EXPECT_LE(afterRound[round].objects, afterRound[1].objects);
        EXPECT_LE(afterRound[round].assets, afterRound[1].assets);
    }
}

INSTANTIATE_TEST_SUITE_P(CollectionScreens, ScreenRoundsWalkTest,
                         ::testing::Values("CAR001", "GAC001", "FIG001", "ALB001", "ALB003", "ITE001",
                                           "KOU001", "HEN001", "MUS001"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace VRDA::EndToEnd
