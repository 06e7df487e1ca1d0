#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "devtools/sampleserver/SampleServer.h"
#include "infrastructure/api/IUserApi.h"
#include "infrastructure/data/user/ProfileData.h"
#include "platform/core/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/ui/HeadlessUi.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/ui/scene/common/FrameTestScene.h"
#include "ui/api/GameApiManager.h"
#include "ui/layout/LayoutKit.h"
#include "ui/scene/common/FrameDialogs.h"
#include "ui/scene/common/Header.h"
#include "ui/scene/title/tit001/ui/AgreementDialog.h"
#include "ui/scene/title/tit001/ui/NameInputDialog.h"
#include "ui/shell/common/DialogBase.h"
#include "ui/shell/project/PlayerManager.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::EndToEnd {
namespace {

namespace TitleUi = UI::Scene::Title::TIT001::UI;
using Platform::Engine::GameObject;
using UI::Scene::Common::HeaderFooterController;
using UI::Scene::Common::Testing::FrameTestScene;

constexpr const char* FRAME_SCENE = "FRAMEWALK";

// The profile the frame's rank opens stands in for the real one: it reads the profile from the
// server and opens.
class ProfileStandIn final : public UI::Common::DialogBase, public UI::Scene::Common::IPlayerProfileDialog {
public:
    Platform::Engine::OwnedTask<void> SetUserData(bool) override {
        auto ask = UI::Project::SceneRoot::I()->Api()->UserApi().GetProfile();
        const auto reply = co_await ask;
        m_fetched = reply.IsSuccess();
        Open();
    }
    bool Fetched() const noexcept { return m_fetched; }

private:
    bool m_fetched = false;
};

void BuildProfileStandIn(GameObject& root) {
    UI::Layout::MakeRect(root);
    auto& dialog = root.AddComponent<ProfileStandIn>();
    UI::Layout::BindDialogFrame(dialog, UI::Layout::AddDialogFrame(root, {.withMessage = false}));
}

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
    Platform::Engine::Templates::Register(UI::Scene::Common::PLAYER_PROFILE_DIALOG_TEMPLATE,
                                          &BuildProfileStandIn);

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
        const auto* profile = GameObject::FindObjectOfType<ProfileStandIn>();
        return profile != nullptr && profile->Fetched();
    }));
    EXPECT_GT(world.Server().Log().Count("/user/profile"), profiles);
    Platform::Engine::Destroy(&GameObject::FindObjectOfType<ProfileStandIn>()->GetGameObject());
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
