#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "tests/e2e/ClientWorld.h"
#include "ui/scene/mypage/myp001/SceneManager.h"
#include "ui/scene/mypage/myp001/ui/mission/MissionDialog.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;
using Home = UI::Scene::Mypage::MYP001::SceneManager;
using UI::Scene::Mypage::MYP001::UI::Mission::MissionDialog;

// A new player's road to the home screen: the title, the download, the login bonus tapped
// through, the home's pop-ups closed.
void NewPlayerAtHome(ClientWorld& world) {
    ASSERT_TRUE(world.WalkNewPlayerHome()) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.CloseTheHomePopups()) << "the home's pop-ups did not end" << world.Logged();
}

// The home screen over the sample server: its data on the panel, the mission dialog from its side
// button with the server's missions, closed by its close button.
TEST(MypageWalkTest, ANewPlayerAtHomeOpensTheServersMissionsFromTheSideButtonAndClosesThem) {
    ClientWorld world;
    NewPlayerAtHome(world);
    if (HasFatalFailure())
        return;
    const Home* home = GameObject::FindObjectOfType<Home>();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->MypageData(), nullptr);
    EXPECT_FALSE(home->MypageData()->BannerList().empty()) << "the server's banners";

    const std::size_t lists = world.Server().Log().Count("/mission/list");
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("MissionButton")));
    const MissionDialog* dialog = home->SceneParts().missionDialog;
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(world.Until([dialog] { return dialog->GetGameObject().ActiveInHierarchy(); }, 900))
        << world.Logged();
    EXPECT_EQ(world.Server().Log().Count("/mission/list"), lists + 1);
    EXPECT_EQ(dialog->Tab(), MissionDialog::MissionData::Tab::Main);
    EXPECT_FALSE(dialog->TabMissionList().empty()) << "the server's main missions";

    // A new player has cleared nothing yet: nothing to receive at once.
    ASSERT_NE(dialog->MissionParts().recieveButton, nullptr);
    EXPECT_FALSE(dialog->MissionParts().recieveButton->Interactable());
    // The first visit to the missions opens their how-to-play pages over them.
    const auto tutorial = []() -> const GameObject* {
        for (auto* help : GameObject::FindObjectsOfType<UI::Scene::Common::Dialog::TutorialDialog>())
            if (help->GetGameObject().ActiveInHierarchy())
                return help->GetGameObject().Find("Window/Button");
        return nullptr;
    };
    ASSERT_TRUE(world.TapWhenShown(tutorial, 300)) << "no how-to-play on the first visit";
    ASSERT_TRUE(world.Until([&tutorial] { return tutorial() == nullptr; }, 300));
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<MissionDialog>("Window/LeftButton")));
    EXPECT_TRUE(world.Until([dialog] { return !dialog->GetGameObject().ActiveInHierarchy(); }, 300));
}

}  // namespace
}  // namespace VRDA::EndToEnd
