// The fight simulator opened by the development start scene, in the whole client against the sample
// server: its run asks the server nothing; an unknown start scene stops the start-up.
#include <gtest/gtest.h>

#include <string>

#include "devtools/scenes/test_fight/SceneManager.h"
#include "devtools/scenes/test_fight/ui/LogUIPanel.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/Read.h"
#include "tests/support/TestFolders.h"

namespace VRDA::EndToEnd {
namespace {

using UI::Scene::Test_Fight::UI::LogUIPanel;

// The result is settings text with one section and three keys. The fixture folder gets a closing
// slash, and the scene name is put in as it is, so it must not contain a quote.
std::string StartSceneSettings(const std::string& scene) {
    return "[development]\nenabled = true\nstart_scene = \"" + scene + "\"\nfight_fixture_folder = \"" +
           PlatformTests::TestFolders::FightFixtures().string() + "/\"\n";
}

ClientWorld::Setup StartingIn(const std::string& scene) {
    ClientWorld::Setup setup;
    setup.extraSettings = StartSceneSettings(scene);
    return setup;
}

// Each missing link, be it panel, counter object or text, gives an empty string, so it can be
// polled before the panel exists.
std::string PageCounter() {
    const LogUIPanel* panel = Platform::Engine::GameObject::FindObjectOfType<LogUIPanel>();
    const Platform::Engine::GameObject* counter =
        panel == nullptr ? nullptr : panel->GetGameObject().Find("CenterRoot/PageText");
    const auto* text = counter == nullptr ? nullptr : counter->GetComponent<Platform::UI::Text>();
    return text == nullptr ? std::string() : Read(text);
}

TEST(TestFightWalkTest, TheStartSceneOpensTheSimulatorWhoseRunAsksTheServerNothing) {
    ClientWorld world(StartingIn("Test_Fight"));
    ASSERT_TRUE(world.UntilScene("Test_Fight", 3000)) << world.Trail().Text() << "\n" << world.Logged();
    // The first entry of the trail shows that the start scene was entered directly and not by way
    // of the title.
    EXPECT_EQ(world.Trail().Scenes().front(), "Test_Fight") << "no game scene ran first";
    ASSERT_TRUE(world.Until(
        [] {
            const LogUIPanel* panel = Platform::Engine::GameObject::FindObjectOfType<LogUIPanel>();
            return panel != nullptr && panel->GetGameObject().ActiveInHierarchy();
        },
        600));
    // Cleared only after the panel is up, so requests made while starting do not count and the
    // empty log below speaks for the run alone.
    world.Server().Log().Clear();
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<LogUIPanel>("LeftRoot/RunButton")));
    // The total is unknown until the run has finished, so only the first page's prefix is awaited;
    // a log of 12 texts then has to read "1/12".
    ASSERT_TRUE(world.Until([] { return PageCounter().starts_with("1/"); }, 600)) << world.Logged();
    const LogUIPanel* panel = Platform::Engine::GameObject::FindObjectOfType<LogUIPanel>();
    EXPECT_EQ(PageCounter(), "1/" + std::to_string(panel->LogTextList().size()));
    EXPECT_NE(panel->LogStr().find("(最後の攻撃)"), std::string::npos);
    EXPECT_TRUE(world.Server().Log().Entries().empty());
}

// The exception is expected from the world's constructor, so the failure line is reached only if
// the client started after all. The scene name has to stay one that no scene carries. An exception
// of another type is not caught here and fails the test as well.
TEST(TestFightWalkTest, AnUnknownStartSceneFailsTheStartUpWithItsName) {
    try {
        ClientWorld world(StartingIn("Test_Figth"));
        ADD_FAILURE() << "the client booted into " << world.Scene();
    } catch (const Platform::ArgumentException& e) {
        EXPECT_NE(
            std::string(e.what()).find("development.start_scene names no developer scene: \"Test_Figth\""),
            std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace VRDA::EndToEnd
