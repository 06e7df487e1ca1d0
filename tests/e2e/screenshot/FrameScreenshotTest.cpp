#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/render_sdl/WindowHost.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "tests/ui/scene/common/FrameTestScene.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/story/sto006/SceneManager.h"
#include "ui/scene/title/tit001/ui/AgreementDialog.h"
#include "ui/scene/title/tit001/ui/NameInputDialog.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
using Platform::UI::Color32;
using Shots::Box;
using Shots::BoxOf;
using Shots::Describe;
using UI::Defines::SceneConstant;
using UI::Scene::Common::HeaderFooterController;
using UI::Scene::Common::Testing::FrameTestScene;

namespace TitleUi = UI::Scene::Title::TIT001::UI;

// The object at path below the first active dialog of type T.
template <class T>
const GameObject* Below(const char* path) {
    const T* dialog = GameObject::FindObjectOfType<T>();
    return dialog == nullptr || !dialog->GetGameObject().ActiveInHierarchy()
               ? nullptr
               : dialog->GetGameObject().Find(path);
}

HeaderFooterController* Frame() {
    auto* scene = GameObject::FindObjectOfType<FrameTestScene>();
    return scene != nullptr && scene->Started() ? &scene->Frame() : nullptr;
}

// Changes to code (registered then, with the frame on a test screen of type) and waits until
// the frame has laid itself out.
WindowWalk& EnterFrame(WindowWalk& walk, const std::string& code, SceneConstant::Type type) {
    return walk
        .Then("the frame's screen " + code,
              [code, type] {
                  if (!Platform::Engine::SceneManager::IsRegistered(code))
                      Platform::Engine::SceneManager::RegisterScene(
                          code, [type] { UI::Scene::Common::Testing::BuildFrameScene(type); });
                  Platform::Task<bool> change = UI::Project::SceneRoot::I()->ChangeScene(code);
                  return true;
              })
        .Then("the frame laid out", [] { return Frame() != nullptr && !Frame()->IsHeaderAndFooterMove(); })
        .UntilSettled()
        .Frames(10);
}

class FrameScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string problem;
        ASSERT_TRUE(Platform::RenderSdl::WindowHost::VideoAvailable(&problem)) << problem;
    }
};

TEST_F(FrameScreenshotTest, TheHomeLayoutAndTheSimpleOneAfterTheMenuButton) {
    Box rank, crystal, header, footer, navigation;
    WindowWalk walk;
    // A new player named on the title is logged in from then on: its first story's stand-in follows.
    walk.UntilTitleWaits()
        .Click("the title's tap area", WindowWalk::Named("TapArea"))
        .Click("the terms' agreement", [] { return Below<TitleUi::AgreementDialog>("Window/RightButton"); })
        .Click("the player name field",
               [] { return Below<TitleUi::NameInputDialog>("Window/InputPlayerName"); })
        .Send({WindowWalk::TextInput("ゆうき")})
        .Click("the name dialog's button", [] { return Below<TitleUi::NameInputDialog>("Window/Button"); })
        .UntilScene("STO006")
        // The tutorial has set itself up (its touch lock and loading animation are off again).
        .Then("the tutorial set up", [] {
            const auto* novel = GameObject::FindObjectOfType<UI::Scene::Story::STO006::SceneManager>();
            return novel != nullptr && novel->IsPlaying();
        });
    EnterFrame(walk, "FRAMESHOT1", SceneConstant::Type::MyPage)
        .Then("the frame's parts noted",
              [&] {
                  const GameObject& root = Frame()->GetGameObject();
                  rank = BoxOf(*root.Find("Header/PlayerStatus/RankButton/Rank"));
                  crystal = BoxOf(*root.Find("Header/PlayerStatus/Wallet/Crystal"));
                  header = BoxOf(*root.Find("Header/PlayerStatus/Bar"));
                  footer = BoxOf(*root.Find("Footer/MainFooter/Bar"));
                  navigation = BoxOf(*root.Find("Navigation/Root/Bar"));
                  return true;
              })
        .Shoot("frame-home");
    EnterFrame(walk, "FRAMESHOT2", SceneConstant::Type::Music)
        .Shoot("frame-simple-closed")
        .Click("the menu button",
               [] { return Frame() ? Frame()->GetGameObject().Find("Header/Simple/MenuButton") : nullptr; })
        .Then("the menu's slides ended",
              [] { return Frame() != nullptr && !Frame()->IsHeaderAndFooterMove(); })
        .UntilSettled()
        .Frames(10)
        .Shoot("frame-simple-menu");
    ASSERT_EQ(walk.Run(240), "");

    const Color32 bar(26, 33, 56, 255);  // the frame's bars over the screen's black
    const Screenshot& home = walk.Shot("frame-home");
    // Header, footer and navigation bar where the layout puts them, their texts drawn.
    EXPECT_TRUE(Shots::Near(home.PixelAt(header.left + 700, header.top + 4), bar, 12))
        << Describe(home.PixelAt(header.left + 700, header.top + 4));
    EXPECT_TRUE(Shots::Near(home.PixelAt(footer.left + 5, footer.top + footer.height / 2), bar, 12))
        << Describe(home.PixelAt(footer.left + 5, footer.top + footer.height / 2));
    EXPECT_LT(navigation.top, footer.top);
    EXPECT_GT(Shots::LightPixels(home, navigation, 200), 100);
    EXPECT_GT(Shots::LightPixels(home, rank, 200), 0) << "no rank drawn";
    EXPECT_GT(Shots::LightPixels(home, crystal, 200), 40) << "no crystals drawn";

    // The simple layout hides the status panel and the main footer until the menu button.
    const Screenshot& closed = walk.Shot("frame-simple-closed");
    EXPECT_EQ(Shots::LightPixels(closed, rank, 200), 0);
    EXPECT_FALSE(Shots::Near(closed.PixelAt(footer.left + 5, footer.top + footer.height / 2), bar, 12));
    const Screenshot& menu = walk.Shot("frame-simple-menu");
    EXPECT_GT(Shots::LightPixels(menu, crystal, 200), 40);
    EXPECT_TRUE(Shots::Near(menu.PixelAt(footer.left + 5, footer.top + footer.height / 2), bar, 12))
        << Describe(menu.PixelAt(footer.left + 5, footer.top + footer.height / 2));
}

}  // namespace
}  // namespace VRDA::EndToEnd
