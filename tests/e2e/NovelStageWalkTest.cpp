#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/NovelPlay.h"
#include "ui/scene/story/sto006/SceneManager.h"
#include "ui/scene/story/sto006/ui/FullSpeechPanel.h"
#include "ui/scene/story/sto006/ui/SpeechPanel.h"
#include "ui/scene/story/sto006/ui/UiContainer.h"
#include "ui/shell/cache/StoryCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::EndToEnd {
namespace {

// The text windows shown under the closing picture, by name.
std::vector<std::string> WindowsAtTheEnd() {
    const auto* novel =
        Platform::Engine::GameObject::FindObjectOfType<UI::Scene::Story::STO006::SceneManager>();
    if (novel == nullptr || novel->GetUiContainer() == nullptr) {
        return {"no novel screen"};
    }
    const auto& ui = *novel->GetUiContainer();
    std::vector<std::string> shown;
    if (ui.Speech().IsShowWindow()) {
        shown.emplace_back("the speech window");
    }
    if (ui.StillSpeech().IsShowWindow()) {
        shown.emplace_back("the still's speech window");
    }
    if (ui.FullSpeech().IsShowWindow()) {
        shown.emplace_back("the full-screen text");
    }
    return shown;
}

// Every sample episode played through to its end by the real novel scene over the sample server's
// packages, handed over as the main story list hands an episode over: each one's stage commands
// play, the closing picture stands alone, with no emptied text window under it, and the episode
// reports its reading and returns to the list.
TEST(NovelStageWalkTest, EverySampleEpisodePlaysToItsEndAndReturnsToTheList) {
    ClientWorld::Setup setup;
    setup.tutorialRead = false;
    ClientWorld world(setup);
    std::vector<std::string> atTheEnd{"the end not reached"};
    const auto noteTheEnd = [&atTheEnd] { atTheEnd = WindowsAtTheEnd(); };
    ASSERT_TRUE(world.NameTheNewPlayer()) << "stopped at " << world.Scene();
    ASSERT_TRUE(PlayNovel(world, nullptr, 6000, noteTheEnd))
        << "the tutorial stopped at " << world.Scene() << "\n"
        << world.Logged();
    EXPECT_EQ(atTheEnd, std::vector<std::string>{}) << "the tutorial";
    ASSERT_TRUE(world.AnswerConfirmation(true)) << "no download confirmation";
    ASSERT_TRUE(world.UntilStarted("LOG001")) << "stopped at " << world.Scene();
    for (const char* script :
         {"script_story_010101", "script_story_010102", "script_story_010103", "script_story_010201",
          "script_story_010202", "script_story_020101", "script_story_020102", "script_story_020103",
          "script_story_030101", "script_story_030102", "script_story_040101", "script_story_040102",
          "script_story_040201"}) {
        SCOPED_TRACE(script);
        const std::size_t finishes = world.Server().Log().Count("/story/finish");
        atTheEnd = {"the end not reached"};
        UI::Project::SceneRoot::I()->App()->StoryCache().SaveMainStory(1, 101, 10101, false, script, false);
        Platform::Task<bool> enter = UI::Project::SceneRoot::I()->ChangeScene("STO006");
        ASSERT_TRUE(world.UntilScene("STO006")) << "stopped at " << world.Scene();
        ASSERT_TRUE(PlayNovel(world, nullptr, 6000, noteTheEnd)) << "stopped at " << world.Scene() << "\n"
                                                                 << world.Logged();
        EXPECT_EQ(atTheEnd, std::vector<std::string>{});
        ASSERT_TRUE(world.UntilScene("STO001")) << "stopped at " << world.Scene();
        EXPECT_EQ(world.Server().Log().Count("/story/finish"), finishes + 1);
    }
    EXPECT_EQ(world.Logged().find("ノベルの再生を中断しました"), std::string::npos) << world.Logged();
}

}  // namespace
}  // namespace VRDA::EndToEnd
