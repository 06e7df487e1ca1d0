// Each developer scene opened by the development start scene in the whole client against the
// sample server: it stands without an error dialog, and the debug scene's start button leads into
// the normal start-up up to the title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/scenes/debug/SceneManager.h"
#include "devtools/scenes/experiments/SampleText.h"
#include "devtools/scenes/sample/KestroAssetBundleSceneManager.h"
#include "devtools/scenes/sample/SceneManager.h"
#include "devtools/scenes/test_spine/SceneManager.h"
#include "platform/engine/GameObject.h"
#include "tests/e2e/ClientWorld.h"

namespace VRDA::EndToEnd {
namespace {

// The experiments' page is none, so that no run opens a browser.
ClientWorld::Setup DeveloperStartScene(const std::string& scene) {
    // The three keys must follow the [development] header to belong to that table. The scene name
    // is pasted between quotes without escaping, so it must hold no quote or backslash.
    ClientWorld::Setup setup;
    setup.extraSettings =
        "[development]\nenabled = true\nexperiment_page_url = \"\"\nstart_scene = \"" + scene + "\"\n";
    return setup;
}

// For scenes whose component is checked for presence alone, with no start step asked of it.
template <class Component>
bool DeveloperComponentStands() {
    return Platform::Engine::GameObject::FindObjectOfType<Component>() != nullptr;
}

// A valid start step shows that the scene's start has begun; it need not have completed.
template <class Manager>
bool DeveloperSceneStands() {
    const Manager* scene = Platform::Engine::GameObject::FindObjectOfType<Manager>();
    return scene != nullptr && scene->StartStep().IsValid();
}

// Each case boots a world of its own, so no scene inherits state from the one before. A failed
// ASSERT ends the whole test, while a failed EXPECT lets the remaining cases run.
TEST(DeveloperScenesWalkTest, EachDeveloperSceneOpensFromTheStartSceneSettingWithoutAnError) {
    struct Case {
        const char* scene;
        // A plain function pointer suffices, because the templates and the lambda below capture
        // nothing.
        bool (*stands)();
    };
    const std::vector<Case> cases{
        {"DebugScene", &DeveloperSceneStands<UI::Scene::DebugScene::SceneManager>},
        {"Sample", &DeveloperSceneStands<UI::Scene::Sample::SceneManager>},
        {"Test_Spine",
         [] {
             const auto* viewer =
                 Platform::Engine::GameObject::FindObjectOfType<UI::Scene::Test_Spine::SceneManager>();
             return viewer != nullptr && viewer->IsReady();
         }},
        {"SampleExperiments", &DeveloperComponentStands<::VRDA::Test::Player::SampleText>},
        {"KestroAssetBundleSample",
         &DeveloperComponentStands<UI::Scene::Sample::KestroAssetBundleSceneManager>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        ClientWorld world(DeveloperStartScene(c.scene));
        ASSERT_TRUE(world.UntilScene(c.scene, 3000)) << world.Trail().Text() << "\n" << world.Logged();
        // The trail's first entry shows what the client started in, which the current scene alone
        // could not tell.
        EXPECT_EQ(world.Trail().Scenes().front(), c.scene) << "a game scene ran first";
        EXPECT_TRUE(world.Until(c.stands, 900)) << world.Logged();
        // Here the wait is expected to run out: no dialog within 90 counted frames gives nullopt.
        // The text is read from the optional just when the check fails, which is when it holds
        // one.
        const std::optional<std::string> notice = world.AnswerNotice(90);
        EXPECT_FALSE(notice.has_value()) << *notice;
        // Checked after the notice wait, so a scene that moves on by itself shortly after opening
        // is caught too.
        EXPECT_EQ(world.Scene(), c.scene);
    }
}

TEST(DeveloperScenesWalkTest, TheDebugScenesStartButtonLeadsThroughTheStartUpToTheTitle) {
    ClientWorld world(DeveloperStartScene("DebugScene"));
    ASSERT_TRUE(world.UntilScene("DebugScene", 3000)) << world.Logged();
    ASSERT_TRUE(
        world.TapWhenShown(ClientWorld::Below<UI::Scene::DebugScene::SceneManager>("GameStartButton")));
    ASSERT_TRUE(world.UntilTitleWaits()) << world.Trail().Text() << "\n" << world.Logged();
    const std::vector<std::string>& scenes = world.Trail().Scenes();
    // Asserted, not just expected, because the lines below index the first two entries.
    ASSERT_GE(scenes.size(), 2U);
    EXPECT_EQ(scenes[0], "DebugScene");
    EXPECT_EQ(scenes[1], "SPL001") << world.Trail().Text();
}

}  // namespace
}  // namespace VRDA::EndToEnd
