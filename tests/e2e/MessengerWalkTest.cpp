#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/MessengerGeometry.h"
#include "tests/e2e/Read.h"
#include "ui/layout/mypage/MypageLayouts.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsContactControl.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsFighterListControl.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsFighterPanel.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsPanelManager.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsStampAreaControl.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::EndToEnd {
namespace {

using namespace std::chrono_literals;
using DevTools::SampleServer::Fault;
using Platform::Engine::GameObject;
using UI::Scene::Mypage::MYP001::UI::SNS::SnsPanelManager;
using UI::Scene::Mypage::MYP001::UI::SNS::SnsStampAreaControl;
using Status = SnsStampAreaControl::StampAreaStatus;

constexpr const char* MASTER = "/main_assets/Android/2019.10.31.00/master";

bool Shown(const SnsPanelManager& manager) {
    return manager.GetParts().bgCanvasGroup->Alpha() == 1.0f &&
           manager.GetParts().snsObject->GetTransform().LocalPosition().y == 0.0f;
}

std::size_t Panels(const SnsPanelManager& manager) {
    return manager.GetParts().snsContactControl->NowContainer()->ChildCount();
}

std::string FirstText(const GameObject& panel) {
    return Read(panel.GetComponentInChildren<Platform::UI::Text>(true));
}

// Sends the stamp at index by the player's taps: the area's in/out button, the stamp, the
// enlarged stamp; answers once the exchange has ended.
bool SendByTaps(ClientWorld& world, SnsPanelManager& manager, std::size_t index) {
    SnsStampAreaControl& area = *manager.GetParts().snsStampAreaControl;
    const std::size_t before = Panels(manager);
    // The screen's opening cover takes the taps until it has gone.
    if (!world.Until([] { return !UI::Project::SceneRoot::I()->IsActiveTransition(); }, 300))
        return false;
    world.Host().Tap(*area.GetParts().snsStampAreaObject->FindChild("InOutButton"));
    if (!world.Until([&] { return area.Status() == Status::InWait; }, 300)) {
        ADD_FAILURE() << "the stamp area did not open";
        return false;
    }
    world.Host().Tap(*area.Stamps().at(index));
    if (!world.Until([&] { return area.StampSelectObject() != nullptr; }, 300)) {
        ADD_FAILURE() << "no enlarged stamp";
        return false;
    }
    world.Host().Step(2);
    world.Host().Tap(*area.StampSelectObject());
    return world.Until([&] { return area.Status() == Status::ResponseWait; }, 300) &&
           world.Until([&] { return area.Status() == Status::OutWait && Panels(manager) >= before + 2; },
                       900);
}

// Opens the stamp area by its button after an exchange and lets the slide and the list settle.
bool OpenTheStampArea(ClientWorld& world, SnsPanelManager& manager) {
    SnsStampAreaControl& area = *manager.GetParts().snsStampAreaControl;
    world.Host().Tap(*area.GetParts().snsStampAreaObject->FindChild("InOutButton"));
    if (!world.Until([&] { return area.Status() == Status::InWait; }, 300))
        return false;
    world.Host().Step(3);
    return true;
}

// On the download screen the messenger opens from the shipped master data and the built-in
// pictures before the game data has arrived, and a stamp sent while a package is held back plays
// its exchange from the device's own answers.
TEST(MessengerWalkTest, TheDownloadScreensMessengerTalksFromTheDeviceWhileTheDownloadWaits) {
    ClientWorld world;
    ASSERT_TRUE(world.NewPlayerBackOnTheTitle()) << "stopped at " << world.Scene();
    world.Server().Faults().Inject("GET", MASTER, Fault::Delay(8s), 1);
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("TapArea")));
    ASSERT_TRUE(world.AnswerConfirmation(true)) << "no download confirmation";
    ASSERT_TRUE(world.UntilScene("DOW001")) << "stopped at " << world.Scene();
    SnsPanelManager* manager = nullptr;
    ASSERT_TRUE(world.Until(
        [&] {
            manager = GameObject::FindObjectOfType<SnsPanelManager>();
            return manager != nullptr && Shown(*manager);
        },
        600))
        << world.Logged();
    EXPECT_TRUE(manager->IsDownloadScreen());
    EXPECT_TRUE(manager->GetParts().overlay->ActiveSelf());
    // Every master fighter, none of them the partner, each with its built-in icon.
    GameObject& fighters = *manager->GetParts().snsFighterListControl->NowContainer();
    ASSERT_EQ(fighters.ChildCount(), 4u);
    for (std::size_t i = 0; i < fighters.ChildCount(); ++i) {
        const auto* panel =
            fighters.GetChild(i)->GetComponent<UI::Scene::Mypage::MYP001::UI::SNS::SnsFighterPanel>();
        EXPECT_FALSE(panel->IsPartnerFighter());
        EXPECT_NE(panel->GetFighterIcon()->GetSprite(), nullptr);
    }
    EXPECT_GT(manager->GetParts().snsStampAreaControl->Stamps().size(), 0u);

    const std::size_t speeches = world.Server().Log().Count("/sns/speak");
    ASSERT_TRUE(SendByTaps(world, *manager, 0)) << world.Logged();
    EXPECT_EQ(world.Server().Log().Count("/sns/speak"), speeches) << "answered on the device";
    EXPECT_EQ(world.Scene(), "DOW001") << "the download still waits";
    EXPECT_EQ(FirstText(*manager->GetParts().snsContactControl->NowContainer()->GetChild(0)), "既読");
    ASSERT_TRUE(OpenTheStampArea(world, *manager));
    EXPECT_EQ(Messenger::NewestClearOfTheStampArea(*manager), "");

    // The screen goes on once the package comes, and the messenger goes with it.
    ASSERT_TRUE(world.Until([&] { return world.Scene() != "DOW001"; })) << world.Logged();
}

// The home form over the game server: the player's correspondents, the stamps and the history
// come from it, a sent stamp is recorded there, and reopening shows it read.
TEST(MessengerWalkTest, TheHomeFormsMessengerTalksThroughTheServer) {
    ClientWorld world;
    ASSERT_TRUE(world.NewPlayerBackOnTheTitle()) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("TapArea")));
    ASSERT_TRUE(world.AnswerConfirmation(true)) << "no download confirmation";
    ASSERT_TRUE(world.UntilScene("LOG001")) << "stopped at " << world.Scene();

    // A test scene of the world: the home form over the logged-in screen.
    GameObject* canvas = GameObject::CreateUI("MessengerTestCanvas");
    canvas->AddComponent<Platform::UI::Canvas>();
    auto* manager = Platform::Engine::Templates::Instantiate(UI::Layout::Mypage::SNS_PANEL, canvas)
                        ->GetComponent<SnsPanelManager>();
    world.Host().Step(2);
    const std::size_t indexes = world.Server().Log().Count("/sns");
    Platform::Task<void> opening = manager->OpenSns(false);
    ASSERT_TRUE(world.Until([&] { return opening.IsCompleted(); }, 900));
    ASSERT_TRUE(Shown(*manager)) << world.Logged();
    EXPECT_EQ(world.Server().Log().Count("/sns"), indexes + 1);
    EXPECT_EQ(manager->GetParts().snsFighterListControl->NowContainer()->ChildCount(), 4u);
    EXPECT_EQ(Panels(*manager), 0u) << "a new player has written to no one";
    const std::int32_t fighter = manager->GetParts().snsFighterListControl->GetSelectFighterId();

    ASSERT_TRUE(SendByTaps(world, *manager, 0)) << world.Logged();
    EXPECT_EQ(world.Server().Log().Count("/sns/speak"), 1u);
    const std::size_t played = Panels(*manager);
    ASSERT_TRUE(OpenTheStampArea(world, *manager));
    EXPECT_EQ(Messenger::NewestClearOfTheStampArea(*manager), "");
    SnsStampAreaControl& area = *manager->GetParts().snsStampAreaControl;
    world.Host().Tap(*area.GetParts().snsStampAreaObject->FindChild("InOutButton"));
    ASSERT_TRUE(world.Until([&] { return area.Status() == Status::OutWait; }, 300));

    Platform::Task<void> closing = manager->CloseSns();
    ASSERT_TRUE(world.Until([&] { return closing.IsCompleted(); }, 300));
    Platform::Task<void> reopening = manager->OpenSns(false);
    ASSERT_TRUE(world.Until([&] { return reopening.IsCompleted(); }, 900));
    ASSERT_TRUE(Shown(*manager));
    EXPECT_EQ(manager->GetParts().snsFighterListControl->GetSelectFighterId(), fighter);
    ASSERT_EQ(Panels(*manager), played) << "the history holds the stamp and its answers";
    EXPECT_EQ(FirstText(*manager->GetParts().snsContactControl->NowContainer()->GetChild(0)), "既読");
    EXPECT_EQ(world.Server().Log().Count("/sns/list/" + std::to_string(fighter)), 2u);
    // A rebuilt conversation shows its newest message above the area as well.
    ASSERT_TRUE(OpenTheStampArea(world, *manager));
    EXPECT_EQ(Messenger::NewestClearOfTheStampArea(*manager), "");
}

}  // namespace
}  // namespace VRDA::EndToEnd
