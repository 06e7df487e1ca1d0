#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/render_sdl/WindowHost.h"
#include "platform/ui/Canvas.h"
#include "tests/e2e/Shown.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "tests/ui/scene/common/FrameTestScene.h"
#include "ui/layout/LayoutKit.h"
#include "ui/scene/common/Header.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/dialog/PlayerProfileDialog.h"
#include "ui/scene/story/sto006/SceneManager.h"
#include "ui/scene/title/tit001/ui/AgreementDialog.h"
#include "ui/scene/title/tit001/ui/NameInputDialog.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/common/TapEffectGenerator.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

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
    Box rank, crystal, header, footer, navigation, subFooter;
    GameObject* lightPart = nullptr;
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
        .Shoot("frame-home")
        // A light part of the screen under the sub-footer, under the frame's menus.
        .Then(
            "a light part of the screen",
            [&lightPart] {
                lightPart = GameObject::CreateUI("LightPart");
                lightPart->AddComponent<Platform::UI::Canvas>().SetSortingOrder(1);
                UI::Layout::AddImage(*lightPart, "Plate", UI::Layout::Place::Fill(), {0.9f, 0.92f, 0.96f, 1});
                return true;
            })
        .Click("the management button",
               [] {
                   return Frame() ? Frame()->GetGameObject().Find("Footer/MainFooter/ManagementButton")
                                  : nullptr;
               })
        .Then("the sub-footer up",
              [] {
                  const GameObject* sub =
                      Frame() ? Frame()->GetGameObject().Find("Footer/SubFooter") : nullptr;
                  return sub != nullptr && sub->ActiveInHierarchy() && !Frame()->IsHeaderAndFooterMove();
              })
        .UntilSettled()
        .Frames(10)
        .Then("the sub-footer's bar noted",
              [&subFooter] {
                  subFooter = BoxOf(*Frame()->GetGameObject().Find("Footer/SubFooter/Bar"));
                  return true;
              })
        .Shoot("frame-management-footer")
        .Then("the light part gone", [&lightPart] {
            Platform::Engine::Destroy(lightPart);
            return true;
        });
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

    // The management sub-footer's bar hides what lies under it: its ends, beside its buttons, are the
    // bar's own colour over the light screen and the dimming.
    const Screenshot& management = walk.Shot("frame-management-footer");
    for (const int x : {subFooter.left + 20, subFooter.Right() - 20}) {
        const Color32 pixel = management.PixelAt(x, subFooter.top + subFooter.height / 2);
        EXPECT_TRUE(Shots::Near(pixel, bar, 1)) << Describe(pixel) << " at " << x;
    }

    // The simple layout hides the status panel and the main footer until the menu button.
    const Screenshot& closed = walk.Shot("frame-simple-closed");
    EXPECT_EQ(Shots::LightPixels(closed, rank, 200), 0);
    EXPECT_FALSE(Shots::Near(closed.PixelAt(footer.left + 5, footer.top + footer.height / 2), bar, 12));
    const Screenshot& menu = walk.Shot("frame-simple-menu");
    EXPECT_GT(Shots::LightPixels(menu, crystal, 200), 40);
    EXPECT_TRUE(Shots::Near(menu.PixelAt(footer.left + 5, footer.top + footer.height / 2), bar, 12))
        << Describe(menu.PixelAt(footer.left + 5, footer.top + footer.height / 2));
}

// Pixels of a box that differ between two shots of the same size.
int Changed(const Screenshot& before, const Screenshot& after, const Box& box) {
    int changed = 0;
    for (int y = std::max(box.top, 0); y < std::min(box.Bottom(), after.Height()); ++y) {
        for (int x = std::max(box.left, 0); x < std::min(box.Right(), after.Width()); ++x) {
            const Color32 a = before.PixelAt(x, y);
            const Color32 b = after.PixelAt(x, y);
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30 ? 1 : 0;
        }
    }
    return changed;
}

// The tap effects the overlay holds now, where they stand in reference units.
std::vector<Platform::Engine::Vector2> Rings() {
    std::vector<Platform::Engine::Vector2> rings;
    const GameObject& effects = UI::Project::SceneRoot::I()->OverlayCanvas()->TapEffect()->GetGameObject();
    for (std::size_t i = 0; i < effects.ChildCount(); ++i) {
        if (effects.GetChild(i)->GetComponent<UI::Common::TapEffectGenerator>() == nullptr &&
            effects.GetChild(i)->GetRectTransform() != nullptr)
            rings.push_back(effects.GetChild(i)->GetTransform().Position().XY());
    }
    return rings;
}

// In the client's default window, smaller than the reference screen, a tap's ring lands under the
// finger: a tap at (400, 900) drew it at about (597, 810), and taps in the right or the top third of
// the screen drew none.
TEST_F(FrameScreenshotTest, TheTapRingLandsUnderTheTapInA1280x720Window) {
    WindowWalk walk(WindowWalk::Setup{.windowWidth = 1280, .windowHeight = 720});
    const Platform::Engine::Vector2 low{400, 900};
    const Platform::Engine::Vector2 high{1800, 1000};
    std::vector<Platform::Engine::Vector2> first, second;
    walk.UntilTitleWaits()
        .UntilSettled()
        .Shoot("tap-1280-before")
        .PressAt(low)
        .Frames(2)
        .Then("the first ring noted",
              [&] {
                  first = Rings();
                  return true;
              })
        .Shoot("tap-1280-ring")
        .ReleaseAt(low)
        // The title's tap opens the terms; their dim is checked against the title's shot.
        .Then("the terms shown",
              [] { return Below<TitleUi::AgreementDialog>("Window/RightButton") != nullptr; })
        .UntilSettled()
        .Frames(90)
        .Shoot("tap-1280-terms")
        .PressAt(high)
        .Frames(2)
        .Then("the second ring noted",
              [&] {
                  second = Rings();
                  return true;
              })
        .Shoot("tap-1280-ring-top-right");
    ASSERT_EQ(walk.Run(120), "");

    for (const auto& [rings, at] : {std::pair{first, low}, std::pair{second, high}}) {
        ASSERT_EQ(rings.size(), 1u);
        EXPECT_NEAR(rings[0].x, at.x, 1);
        EXPECT_NEAR(rings[0].y, at.y, 1);
    }
    // Drawn there in the window's pixels, two thirds of the reference units.
    const auto around = [](Platform::Engine::Vector2 at) {
        const int x = static_cast<int>(at.x * 2 / 3);
        const int y = static_cast<int>((1080 - at.y) * 2 / 3);
        return Box{x - 30, y - 30, 60, 60};
    };
    const Screenshot& ring = walk.Shot("tap-1280-ring");
    ASSERT_EQ(ring.Width(), 1280);
    EXPECT_GT(Changed(walk.Shot("tap-1280-before"), ring, around(low)), 20);
    EXPECT_GT(Changed(walk.Shot("tap-1280-terms"), walk.Shot("tap-1280-ring-top-right"), around(high)), 20);
}

// A screen's own dialog lay under the parts of the screen built after it: they stayed bright over
// its dim. The shot of the open dialog is checked against the one before it (WindowWalk).
TEST_F(FrameScreenshotTest, AScreensOwnDialogDimsThePartsBuiltAfterIt) {
    Platform::Engine::WeakRef<UI::Scene::Common::Dialog::SingleButtonDialog> own;
    WindowWalk walk;
    walk.UntilTitleWaits()
        .UntilSettled()
        .Then("a dialog of the screen and a part built after it",
              [&own] {
                  GameObject* screen = GameObject::FindByName("TapArea")->Parent();
                  auto* dialog = UI::Project::SceneRoot::I()->Dialog()->CreateSingleButtonDialog(
                      UI::Project::DialogManager::SizeType::Small, screen);
                  dialog->SetMessage("ダイアログ");
                  own = dialog;
                  UI::Layout::Place place = UI::Layout::Place::At({400, 120}, {0, 0});
                  place.anchor = {0.2f, 0.8f};
                  UI::Layout::AddImage(*screen, "PartBuiltLater", place, Platform::UI::Color::White());
                  return true;
              })
        .Frames(5)
        .Shoot("own-dialog-before")
        .Then("the dialog opened",
              [&own] {
                  own->Open();
                  return true;
              })
        .Then("the dialog at full size",
              [] {
                  const auto* dialog =
                      GameObject::FindObjectOfType<UI::Scene::Common::Dialog::SingleButtonDialog>();
                  return dialog != nullptr &&
                         dialog->DialogParts().dialogRootTransform->LocalScale().x >= 1.0f - 1e-3f;
              })
        .UntilSettled()
        .Shoot("own-dialog-open");
    ASSERT_EQ(walk.Run(60), "");
}

// The profile opened from the header's rank, and its confirmation of a rename over it: the
// confirmation's dim lies over the profile's texts and buttons, the profile's over the screen.
TEST_F(FrameScreenshotTest, TheProfileAndItsRenameConfirmationOverIt) {
    using Profile = UI::Scene::Common::Dialog::PlayerProfileDialog;
    using Notice = UI::Scene::Common::Dialog::SingleButtonDialog;
    const auto standing = [](const UI::Common::DialogBase* dialog) {
        return dialog != nullptr && dialog->GetGameObject().ActiveInHierarchy() &&
               dialog->DialogParts().dialogRootTransform->LocalScale().x >= 1.0f - 1e-3f;
    };
    const auto confirmation = []() -> const Notice* {
        const Profile* profile = Shown<Profile>();
        return profile == nullptr ? nullptr : profile->GetGameObject().GetComponentInChildren<Notice>();
    };
    WindowWalk walk;
    walk.WalkTo("DOW001").UntilStarted("LOG001").Visit("MUS001");
    walk.Click("the header's menu button",
               [] {
                   const auto* header = Shown<UI::Scene::Common::Header>();
                   return header == nullptr ? nullptr : header->GetGameObject().Find("Simple/MenuButton");
               })
        .Then("the status up",
              [] {
                  const auto* frame = Shown<HeaderFooterController>();
                  return frame != nullptr && !frame->IsHeaderAndFooterMove() &&
                         frame->GetGameObject().Find("Header/PlayerStatus")->ActiveInHierarchy();
              })
        .UntilSettled()
        .Click("the rank",
               [] {
                   const auto* frame = Shown<HeaderFooterController>();
                   return frame == nullptr ? nullptr
                                           : frame->GetGameObject().Find("Header/PlayerStatus/RankButton");
               })
        .Then("the profile at full size", [standing] { return standing(Shown<Profile>()); })
        .UntilSettled()
        .Shoot("profile-from-rank")
        .Click("the player name's change",
               [] {
                   const Profile* profile = Shown<Profile>();
                   return profile == nullptr ? nullptr
                                             : profile->GetGameObject().Find("Window/UserNameChangeButton");
               })
        .Then("the confirmation at full size", [standing, confirmation] { return standing(confirmation()); })
        .UntilSettled()
        .Shoot("profile-renamed");
    ASSERT_EQ(walk.Run(240), "");
}

}  // namespace
}  // namespace VRDA::EndToEnd
