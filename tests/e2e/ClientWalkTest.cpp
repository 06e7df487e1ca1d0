#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/HeadlessUi.h"
#include "tests/e2e/ClientWorld.h"
#include "ui/scene/title/tit001/ui/AgreementDialog.h"
#include "ui/scene/title/tit001/ui/NameInputDialog.h"

namespace VRDA::EndToEnd {
namespace {

namespace TitleUi = UI::Scene::Title::TIT001::UI;
using Strings = std::vector<std::string>;

TEST(ClientWalkTest, TheClientOpensOnTheSplashAndTheCautionAndWaitsOnTheTitle) {
    ClientWorld world;
    ASSERT_TRUE(world.UntilTitleWaits()) << "stopped at " << world.Scene();
    EXPECT_EQ(world.Trail().Scenes(), (Strings{"SPL001", "SPL002", "TIT001"}));
}

Strings PathsLogged(ClientWorld& world) {
    Strings paths;
    for (const auto& request : world.Server().Log().Entries()) {
        paths.push_back(request.path);
    }
    return paths;
}

std::string Requests(ClientWorld& world) {
    std::string listed = " after";
    for (const std::string& path : PathsLogged(world)) {
        listed += " " + path;
    }
    return listed + "\nThe client logged:\n" + world.Logged();
}

// A new player from the first tap: the terms, the name entry that creates the user with the
// heroine's default names, the first story's stand-in and back to the title.
TEST(ClientWalkTest, ANewPlayerAgreesNamesThemselfAndComesBackToTheTitleFromTheFirstStory) {
    ClientWorld world;
    ASSERT_TRUE(world.UntilTitleWaits()) << "stopped at " << world.Scene();

    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("TapArea")));
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<TitleUi::AgreementDialog>("Window/RightButton")))
        << "no terms";
    ASSERT_TRUE(world.Until([] {
        const auto* names = Platform::Engine::GameObject::FindObjectOfType<TitleUi::NameInputDialog>();
        return names != nullptr && names->GetGameObject().ActiveInHierarchy();
    })) << "no name entry";
    world.Host().Step(20);
    Platform::UI::HeadlessUi(world.Host())
        .Type(Platform::Engine::GameObject::FindObjectOfType<TitleUi::NameInputDialog>()
                      ->GetGameObject()
                      .Path() +
                  "/Window/InputPlayerName",
              "ゆうき");
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<TitleUi::NameInputDialog>("Window/Button")));
    ASSERT_TRUE(world.UntilScene("STO006")) << "stopped at " << world.Scene() << Requests(world);
    const Strings keys = world.IssuedAuthKeys();
    ASSERT_EQ(keys.size(), 1U);
    EXPECT_FALSE(world.DataRootHolds(keys[0])) << "the auth key is stored in the clear";

    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("TapArea")));
    ASSERT_TRUE(world.UntilScene("TIT001")) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.UntilTitleWaits()) << "stopped at " << world.Scene();
    EXPECT_EQ(world.Trail().Scenes(), (Strings{"SPL001", "SPL002", "TIT001", "STO006", "TIT001"}));
    EXPECT_EQ(PathsLogged(world),
              (Strings{"/user/create", "/login", "/user/playerName", "/user/avatarFirstName",
                       "/user/avatarLastName", "/user/profile"}));
}

}  // namespace
}  // namespace VRDA::EndToEnd
