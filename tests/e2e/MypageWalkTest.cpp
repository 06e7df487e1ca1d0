#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "tests/e2e/ClientWorld.h"
#include "ui/scene/loginbonus/log001/ui/TotalLoginBonusDialog.h"
#include "ui/scene/mypage/myp001/SceneManager.h"
#include "ui/scene/mypage/myp001/ui/RecieveDialog.h"
#include "ui/scene/mypage/myp001/ui/mission/MissionDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;
using Home = UI::Scene::Mypage::MYP001::SceneManager;
using UI::Scene::Mypage::MYP001::UI::RecieveDialog;
using UI::Scene::Mypage::MYP001::UI::Mission::MissionDialog;

// A new player's road to the home screen: the title, the download, the login bonus tapped
// through, the home's pop-ups closed.
void NewPlayerAtHome(ClientWorld& world) {
    ASSERT_TRUE(world.NewPlayerBackOnTheTitle()) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("TapArea")));
    ASSERT_TRUE(world.AnswerConfirmation(true)) << "no download confirmation";
    ASSERT_TRUE(world.Until([&world] { return world.Scene() == "LOG001" || world.Scene() == "MYP001"; }))
        << "stopped at " << world.Scene();
    using UI::Scene::LoginBonus::LOG001::UI::TotalLoginBonusDialog;
    for (int i = 0; i < 20 && world.Scene() == "LOG001"; ++i) {
        const auto* dialog = GameObject::FindObjectOfType<TotalLoginBonusDialog>();
        if (dialog != nullptr && dialog->IsActive()) {
            world.TapWhenShown(ClientWorld::Below<TotalLoginBonusDialog>("Window/Button"), 300);
        } else {
            world.TapWhenShown(ClientWorld::Named("TapArea"), 300);
        }
        world.Until([&world] { return world.Scene() != "LOG001"; }, 150);
    }
    ASSERT_TRUE(world.UntilScene("MYP001")) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.CloseTheHomePopups()) << "the home's pop-ups did not end" << world.Logged();
}

bool Shown(const GameObject* object) {
    return object != nullptr && object->ActiveInHierarchy();
}

// The home screen over the sample server: its data on the panel, the mission dialog from its side
// button with the server's missions, every cleared reward received at once and listed.
TEST(MypageWalkTest, ANewPlayerAtHomeOpensTheMissionsAndReceivesTheirRewards) {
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

    const Platform::UI::Button* all = dialog->MissionParts().recieveButton;
    ASSERT_NE(all, nullptr);
    if (all->Interactable()) {
        const std::size_t receipts = world.Server().Log().Count("/mission/receive");
        ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<MissionDialog>("Window/RightButton")));
        const RecieveDialog* list = home->SceneParts().recieveDialog;
        ASSERT_TRUE(world.Until([&] {
            bool caution = false;
            for (auto* single :
                 GameObject::FindObjectsOfType<UI::Scene::Common::Dialog::SingleButtonDialog>())
                caution = caution || (single != list && Shown(&single->GetGameObject()));
            return Shown(&list->GetGameObject()) || caution;
        })) << world.Logged();
        EXPECT_EQ(world.Server().Log().Count("/mission/receive"), receipts + 1);
        if (Shown(&list->GetGameObject())) {
            EXPECT_FALSE(list->ItemList().empty());
        }
    }
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<MissionDialog>("Window/LeftButton")));
}

}  // namespace
}  // namespace VRDA::EndToEnd
