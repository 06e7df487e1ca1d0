#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/NovelPlay.h"

namespace VRDA::EndToEnd {
namespace {

using Strings = std::vector<std::string>;

Strings GameCalls(ClientWorld& world) {
    Strings calls;
    for (const auto& request : world.Server().Log().Entries()) {
        if (request.path.find("_assets/") == std::string::npos) {
            calls.push_back(request.path);
        }
    }
    return calls;
}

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
    EXPECT_EQ(world.Trail().Scenes(), (Strings{"SPL001", "SPL002", "TIT001", "STO006", "DOW001", "LOG001"}));
    const Strings calls = GameCalls(world);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "/story/finish"), calls.end()) << Calls(world);
}

}  // namespace
}  // namespace VRDA::EndToEnd
