#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "devtools/sampleserver/SampleServer.h"
#include "platform/core/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/HeadlessUi.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/ui/scene/common/FrameTestScene.h"
#include "ui/scene/common/Header.h"
#include "ui/scene/common/dialog/PlayerProfileDialog.h"
#include "ui/scene/story/sto006/SceneManager.h"
#include "ui/scene/title/tit001/ui/AgreementDialog.h"
#include "ui/scene/title/tit001/ui/NameInputDialog.h"
#include "ui/shell/project/PlayerManager.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::EndToEnd {
namespace {

namespace TitleUi = UI::Scene::Title::TIT001::UI;
using Platform::Engine::GameObject;
using UI::Scene::Common::HeaderFooterController;
using UI::Scene::Common::Dialog::PlayerProfileDialog;
using UI::Scene::Common::Testing::FrameTestScene;

constexpr const char* FRAME_SCENE = "FRAMEWALK";

std::size_t GameRequests(ClientWorld& world) {
    std::size_t count = 0;
    for (const auto& request : world.Server().Log().Entries())
        count += request.path.find("_assets/") == std::string::npos ? 1 : 0;
    return count;
}

std::string Text(const HeaderFooterController& frame, const char* path) {
    return frame.GetGameObject().Find(path)->GetComponent<Platform::UI::Text>()->GetText();
}

HeaderFooterController* Frame() {
    auto* scene = GameObject::FindObjectOfType<FrameTestScene>();
    return scene != nullptr ? &scene->Frame() : nullptr;
}

bool Settled(ClientWorld& world) {
    world.Host().Step(2);
    return world.Until([] { return Frame() != nullptr && !Frame()->IsHeaderAndFooterMove(); }, 120) &&
           (world.Host().Step(6), true);
}

// A new player named and logged in on the title, then the test's own screen with the frame.
TEST(FrameWalkTest, TheFrameShowsTheServersNumbersAsksNoMoreAndLeadsOn) {
    ClientWorld world;
    Platform::Engine::SceneManager::RegisterScene(FRAME_SCENE, [] {
        UI::Scene::Common::Testing::BuildFrameScene(UI::Defines::SceneConstant::Type::Music);
    });

    ASSERT_TRUE(world.UntilTitleWaits()) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("TapArea")));
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<TitleUi::AgreementDialog>("Window/RightButton")));
    ASSERT_TRUE(world.Until([] {
        const auto* names = GameObject::FindObjectOfType<TitleUi::NameInputDialog>();
        return names != nullptr && names->GetGameObject().ActiveInHierarchy();
    }));
    world.Host().Step(20);
    Platform::UI::HeadlessUi(world.Host())
        .Type(GameObject::FindObjectOfType<TitleUi::NameInputDialog>()->GetGameObject().Path() +
                  "/Window/InputPlayerName",
              "ゆうき");
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<TitleUi::NameInputDialog>("Window/Button")));
    ASSERT_TRUE(world.UntilScene("STO006")) << "stopped at " << world.Scene() << world.Logged();
    // The tutorial has set itself up (its touch lock and loading animation are off again).
    ASSERT_TRUE(world.Until([] {
        const auto* novel = GameObject::FindObjectOfType<UI::Scene::Story::STO006::SceneManager>();
        return novel != nullptr && novel->IsPlaying();
    })) << world.Logged();

    Platform::Task<bool> enter = UI::Project::SceneRoot::I()->ChangeScene(FRAME_SCENE);
    ASSERT_TRUE(world.Until([] {
        auto* scene = GameObject::FindObjectOfType<FrameTestScene>();
        return scene != nullptr && scene->Started();
    })) << world.Logged();
    ASSERT_TRUE(Settled(world));
    HeaderFooterController& frame = *Frame();
    const UI::Project::PlayerManager& player = *UI::Project::SceneRoot::I()->Player();
    EXPECT_EQ(Text(frame, "Header/PlayerStatus/RankButton/Rank"), "1");
    EXPECT_EQ(Text(frame, "Header/PlayerStatus/Wallet/Crystal"),
              Platform::Text::Format::ToString(player.TotalCrystal(), "#,0"));
    EXPECT_EQ(Text(frame, "Header/PlayerStatus/Wallet/FightStar"),
              Platform::Text::Format::ToString(player.FightStar(), "#,0"));
    EXPECT_NE(Text(frame, "Header/PlayerStatus/TpGauge/Point"), "0/0");

    // The gauges are asked every frame, and answered from the player held in memory.
    const std::size_t before = GameRequests(world);
    world.Host().Step(300);
    EXPECT_EQ(GameRequests(world), before);

    // The rank opens the profile, which reads it from the server.
    world.Host().Tap(*frame.GetGameObject().Find("Header/Simple/MenuButton"));
    ASSERT_TRUE(Settled(world));
    EXPECT_TRUE(frame.GetParts().header->GetParts().playerStatusObject->ActiveSelf());
    const std::size_t profiles = world.Server().Log().Count("/user/profile");
    world.Host().Tap(*frame.GetGameObject().Find("Header/PlayerStatus/RankButton"));
    ASSERT_TRUE(world.Until([] {
        const auto* profile = GameObject::FindObjectOfType<PlayerProfileDialog>();
        return profile != nullptr && profile->GetGameObject().ActiveInHierarchy();
    }));
    EXPECT_GT(world.Server().Log().Count("/user/profile"), profiles);
    // Closed as its button closes it once it stands open; it destroys itself once it has closed.
    world.Host().Step(60);
    GameObject::FindObjectOfType<PlayerProfileDialog>()->OnClickCloseButton();
    ASSERT_TRUE(world.Until([] { return GameObject::FindObjectOfType<PlayerProfileDialog>() == nullptr; }));
    world.Host().Step(2);

    // A background tap takes the opened menus away again.
    world.Host().Tap(*frame.GetGameObject().Find("Bg/BgButton"));
    ASSERT_TRUE(Settled(world));
    EXPECT_FALSE(frame.GetParts().header->GetParts().playerStatusObject->ActiveSelf());

    // The back button runs the screen's handler.
    world.Host().Tap(*frame.GetGameObject().Find("Navigation/Root/Bar/ButtonPart/BackButton"));
    EXPECT_EQ(GameObject::FindObjectOfType<FrameTestScene>()->BackTaps(), 1);

    // A footer button of the opened main footer reaches its screen.
    world.Host().Tap(*frame.GetGameObject().Find("Header/Simple/MenuButton"));
    ASSERT_TRUE(Settled(world));
    world.Host().Tap(*frame.GetGameObject().Find("Footer/MainFooter/BattleButton"));
    ASSERT_TRUE(world.UntilScene("BAT001")) << "stopped at " << world.Scene();
}

}  // namespace
}  // namespace VRDA::EndToEnd
