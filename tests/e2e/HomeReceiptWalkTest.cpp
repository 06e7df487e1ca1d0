#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "devtools/sampleserver/FaultInjector.h"
#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/Tallies.h"
#include "platform/engine/GameObject.h"
#include "platform/sqlite/Database.h"
#include "platform/ui/Button.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/HomeDialogs.h"
#include "ui/scene/mypage/myp001/SceneManager.h"
#include "ui/scene/mypage/myp001/ui/mission/Mission.h"
#include "ui/scene/mypage/myp001/ui/mission/MissionDialog.h"
#include "ui/scene/mypage/myp001/ui/presentbox/Present.h"
#include "ui/scene/mypage/myp001/ui/presentbox/PresentBoxDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::EndToEnd {
namespace {

using DevTools::SampleServer::Fault;
using DevTools::SampleServer::PlayerStore;
using DevTools::SampleServer::Tallies;
using namespace HomeDialogs;
using Platform::Engine::GameObject;
using Home = UI::Scene::Mypage::MYP001::SceneManager;
using UI::Scene::Mypage::MYP001::UI::Mission::MissionDialog;
using UI::Scene::Mypage::MYP001::UI::PresentBox::PresentBoxDialog;

// The server holds each receipt's answer this long: the second tap lands while the first is still
// on its way, however fast the machine.
constexpr std::chrono::milliseconds HELD_REPLY{600};

// Once the receipt has come back (its loading animation gone), its notices closed and the screen
// waiting for the player again.
void ReceiptShown(ClientWorld& world) {
    ASSERT_TRUE(world.Until([] { return !ClientWorld::Loading(); }, 900));
    CloseTheNotices(world);
    ASSERT_TRUE(world.Until([] { return ClientWorld::Idle(); }, 300));
}

// Two quick taps, as a finger that bounces: the second lands while the first receipt is on its way.
void DoubleTap(ClientWorld& world, const GameObject& button) {
    world.Host().Tap(button);
    world.Host().Tap(button);
}

// A player with cleared missions and presents waiting taps receive-all twice, a mission row twice
// and a present row twice, each time before the first receipt has come back: each double tap sends
// one receipt.
TEST(HomeReceiptWalkTest, ADoubleTapOnAReceiveButtonSendsOneReceipt) {
    ClientWorld world;
    ASSERT_TRUE(world.NewPlayerBackOnTheTitle()) << "stopped at " << world.Scene() << world.Logged();
    const std::string userId = PlayerId(world);
    world.Server().WithState([&userId](PlayerStore& store) {
        store.AddTally(userId, Tallies::GACHA_DRAWS, 1);
        store.AddTally(userId, Tallies::CARD_LEVEL_UPS, 1);
    });
    ASSERT_TRUE(world.FromTheWaitingTitleHome()) << "stopped at " << world.Scene() << world.Logged();
    ASSERT_TRUE(world.CloseTheHomePopups()) << world.Logged();
    const Home* home = GameObject::FindObjectOfType<Home>();
    ASSERT_NE(home, nullptr);

    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("MissionButton")));
    const MissionDialog* missions = home->SceneParts().missionDialog;
    ASSERT_TRUE(world.Until([missions] { return missions->GetGameObject().ActiveInHierarchy(); }, 900))
        << world.Logged();
    ASSERT_TRUE(world.TapWhenShown(HowToPlayButton, 300)) << "no how-to-play on the first visit";
    ASSERT_TRUE(world.Until([] { return HowToPlayButton() == nullptr; }, 300));
    // The draw and the strengthening are beginner missions; the side button opens the main tab.
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<MissionDialog>("Window/Tabs/BeginnerTab")));
    ASSERT_TRUE(world.Until(
        [] { return ReceivableRow<UI::Scene::Mypage::MYP001::UI::Mission::Mission>() != nullptr; }, 300))
        << "the beginner tab's cleared rows";
    ASSERT_TRUE(world.UntilTouchable());

    auto& faults = world.Server().Faults();
    const struct {
        const char* what;
        const char* path;
        ClientWorld::Finder button;
    } taps[] = {
        {"a mission row", "/mission/receive", ReceivableRow<UI::Scene::Mypage::MYP001::UI::Mission::Mission>},
        {"receive-all", "/mission/receive", ClientWorld::Below<MissionDialog>("Window/RightButton")},
    };
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.what);
        const GameObject* button = tap.button();
        ASSERT_NE(button, nullptr);
        const std::size_t sent = world.Server().Log().Count(tap.path);
        faults.Inject("POST", tap.path, Fault::Delay(HELD_REPLY), 1);
        ASSERT_TRUE(world.UntilTouchable());
        DoubleTap(world, *button);
        ASSERT_TRUE(world.Until([&] { return world.Server().Log().Count(tap.path) > sent; }, 900));
        ReceiptShown(world);
        EXPECT_EQ(world.Server().Log().Count(tap.path), sent + 1) << world.Logged();
    }
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<MissionDialog>("Window/LeftButton")));
    ASSERT_TRUE(world.Until([missions] { return !missions->GetGameObject().ActiveInHierarchy(); }, 300));

    // The two rewards went to the present box; one of them is received by a double tap on its row.
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("PresentButton")));
    const PresentBoxDialog* box = home->SceneParts().presentBoxDialog;
    ASSERT_TRUE(world.Until(
        [box] { return box->GetGameObject().ActiveInHierarchy() && !box->ShownPresents().empty(); }, 900))
        << world.Logged();
    ASSERT_TRUE(world.UntilTouchable());
    world.Host().Step(20);
    const GameObject* row = ReceivableRow<UI::Scene::Mypage::MYP001::UI::PresentBox::Present>();
    ASSERT_NE(row, nullptr);
    const std::size_t gifts = world.Server().Log().Count("/presentBox/receive");
    faults.Inject("POST", "/presentBox/receive", Fault::Delay(HELD_REPLY), 1);
    DoubleTap(world, *row);
    ASSERT_TRUE(world.Until([&] { return world.Server().Log().Count("/presentBox/receive") > gifts; }, 900));
    ReceiptShown(world);
    EXPECT_EQ(world.Server().Log().Count("/presentBox/receive"), gifts + 1) << world.Logged();
}

}  // namespace
}  // namespace VRDA::EndToEnd
