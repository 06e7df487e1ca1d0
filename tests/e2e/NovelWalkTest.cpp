/*
 * Plays whole episodes through the client and checks the route against the sample server's request
 * log. The first test follows a new player from the title through the tutorial to the download and
 * login scenes; the second gets to the same place and then enters two main-story episodes by
 * filling the story cache and changing the scene. PlayNovel does the reading, while GameCalls and
 * Calls turn the request log into something to search and to print when a step stops short.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/NovelPlay.h"
#include "ui/shell/cache/StoryCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::EndToEnd {
namespace {

using Strings = std::vector<std::string>;

// The server's requests in log order without the downloads: /story/finish stays, while a path
// under /voice_assets/ is dropped because it holds _assets/. A repeated call is listed each time.
Strings GameCalls(ClientWorld& world) {
    Strings calls;
    for (const auto& request : world.Server().Log().Entries()) {
        if (request.path.find("_assets/") == std::string::npos) {
            calls.push_back(request.path);
        }
    }
    return calls;
}

// Ends a failure message with the calls made and then the client's log, for example " after /login
// /story/finish" and the log below it. It costs nothing on a passing run, as gtest evaluates a
// streamed message only when its assertion fails.
std::string Calls(ClientWorld& world) {
    std::string listed = " after";
    for (const std::string& path : GameCalls(world)) {
        listed += " " + path;
    }
    return listed + "\nThe client logged:\n" + world.Logged();
}

TEST(NovelWalkTest, ANewPlayerPlaysTheTutorialAndGoesOnToTheDownload) {
    ClientWorld::Setup setup;
    setup.tutorialRead = false;
    ClientWorld world(setup);
    ASSERT_TRUE(world.NameTheNewPlayer()) << "stopped at " << world.Scene() << Calls(world);
    ASSERT_TRUE(world.UntilScene("STO006")) << "stopped at " << world.Scene() << Calls(world);
    ASSERT_TRUE(PlayNovel(world)) << "stopped at " << world.Scene() << Calls(world);
    ASSERT_TRUE(world.AnswerConfirmation(true)) << "no download confirmation" << Calls(world);
    ASSERT_TRUE(world.UntilScene("DOW001")) << "stopped at " << world.Scene() << Calls(world);
    ASSERT_TRUE(world.UntilScene("LOG001")) << "stopped at " << world.Scene() << Calls(world);
    // The whole trail is compared in order, so an extra or missing scene fails as well as a wrong
    // one.
    EXPECT_EQ(world.Trail().Scenes(), (Strings{"SPL001", "SPL002", "TIT001", "STO006", "DOW001", "LOG001"}));
    const Strings calls = GameCalls(world);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "/story/finish"), calls.end()) << Calls(world);
}

// A main-story episode handed over as the story list hands it, with its full voice: the voices come
// down first, the reading is reported with the choice taken, its reward is shown and the main story
// list follows; the next episode reports the option taken.
TEST(NovelWalkTest, MainStoryEpisodesDownloadTheirVoicesShowTheirRewardsAndReportTheirChoices) {
    ClientWorld::Setup setup;
    setup.tutorialRead = false;
    ClientWorld world(setup);
    ASSERT_TRUE(world.NameTheNewPlayer()) << "stopped at " << world.Scene() << Calls(world);
    ASSERT_TRUE(PlayNovel(world)) << "stopped at " << world.Scene() << Calls(world);
    ASSERT_TRUE(world.AnswerConfirmation(true)) << "no download confirmation" << Calls(world);
    ASSERT_TRUE(world.UntilStarted("LOG001")) << "stopped at " << world.Scene() << Calls(world);
    // The tutorial's reading has been reported by now, so the episodes are counted from here.
    const std::size_t finishesBefore = world.Server().Log().Count("/story/finish");

    UI::Project::SceneRoot::I()->App()->StoryCache().SaveMainStory(1, 101, 10101, true, "script_story_010101",
                                                                   false);
    Platform::Task<bool> enter = UI::Project::SceneRoot::I()->ChangeScene("STO006");
    ASSERT_TRUE(world.UntilScene("STO006")) << "stopped at " << world.Scene() << Calls(world);
    std::vector<std::string> notices;
    ASSERT_TRUE(PlayNovel(world, &notices)) << "stopped at " << world.Scene() << Calls(world);
    ASSERT_TRUE(world.UntilScene("STO001")) << "stopped at " << world.Scene() << Calls(world);
    EXPECT_EQ(world.Server().Log().Count("/story/finish"), finishesBefore + 1);
    EXPECT_FALSE(notices.empty()) << "no reward shown" << Calls(world);
    EXPECT_GT(world.Server().Log().Count("/voice_assets/Android/2019.10.31.00/voice_story_010101_001"), 0U)
        << "no voices downloaded";

    // The next episode, opened by that reading, asks a choice: the first option is reported with it.
    UI::Project::SceneRoot::I()->App()->StoryCache().SaveMainStory(1, 101, 10102, false,
                                                                   "script_story_010102", false);
    Platform::Task<bool> next = UI::Project::SceneRoot::I()->ChangeScene("STO006");
    ASSERT_TRUE(world.UntilScene("STO006")) << "stopped at " << world.Scene() << Calls(world);
    ASSERT_TRUE(PlayNovel(world)) << "stopped at " << world.Scene() << Calls(world);
    ASSERT_TRUE(world.UntilScene("STO001")) << "stopped at " << world.Scene() << Calls(world);
    const auto finishes = world.Server().Log().Entries("/story/finish");
    // Asserted rather than expected, since back() below needs at least one entry; two more than
    // before means one report for each episode.
    ASSERT_EQ(finishes.size(), finishesBefore + 2);
    // The first option of the choice, the one NovelTapTarget picks, goes out as 1, not 0.
    EXPECT_NE(finishes.back().body.find("\"choice_index\":1"), std::string::npos) << finishes.back().body;
    for (const std::string& notice : notices) {
        EXPECT_NE(notice.find("取得しました"), std::string::npos) << notice;
    }
}

}  // namespace
}  // namespace VRDA::EndToEnd
