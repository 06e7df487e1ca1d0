#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/render_sdl/WindowHost.h"
#include "platform/ui/Canvas.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "tools/placeholders/PlaceholderGenerator.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/menu/MenuLayouts.h"
#include "ui/scene/common/dialog/SettingDialog.h"
#include "ui/scene/common/dialog/accountcooperation/AccountCooperationDialog.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
using Platform::UI::Color32;
using Shots::Box;
using Shots::BoxOf;
using Shots::DarkPixels;
using Shots::Describe;
using Shots::FaceOf;
using Shots::Near;

// Once the dialog's window stands at full scale (its "Open" end comes a little before), notes the
// named objects below it.
template <class T>
WindowWalk::Step NoteAtFullScale(std::map<std::string, Box>& boxes, std::vector<std::string> paths) {
    return [&boxes, paths] {
        const T* dialog = GameObject::FindObjectOfType<T>();
        if (dialog == nullptr || !dialog->GetGameObject().ActiveInHierarchy()) {
            return false;
        }
        const GameObject* window = dialog->GetGameObject().Find("Window");
        if (window == nullptr || window->GetTransform().LocalScale().x < 1) {
            return false;
        }
        for (const std::string& path : paths) {
            const GameObject* object = dialog->GetGameObject().Find(path);
            if (object == nullptr) {
                return false;
            }
            boxes[path] = BoxOf(*object);
        }
        return true;
    };
}

class OptionMenuScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string problem;
        ASSERT_TRUE(Platform::RenderSdl::WindowHost::VideoAvailable(&problem)) << problem;
    }
};

TEST_F(OptionMenuScreenshotTest, TheTitlesTakeOverAndTheSettingsShowTheirPicturesAndTexts) {
    using Linking = UI::Scene::Common::Dialog::AccountCooperation::AccountCooperationDialog;
    using Setting = UI::Scene::Common::Dialog::SettingDialog;
    std::map<std::string, Box> takeOver;
    std::map<std::string, Box> settings;
    std::shared_ptr<Platform::Task<bool>> change;
    WindowWalk walk;
    walk.UntilTitleWaits()
        .Click("the menu button", WindowWalk::Named("MenuButton"))
        .UntilSettled()
        .Click("the data-linking entry", WindowWalk::Named("AccountButton"))
        .UntilSettled()
        .Then("the take-over at full scale",
              NoteAtFullScale<Linking>(takeOver, {"Window/TwitterButton", "Window/LineButton", "Window/Title",
                                                  "Window/PlayerIdTitle"}))
        .Shoot("option-title-take-over")
        .Then("a screen of the test's own",
              [&change] {
                  Platform::Engine::SceneManager::RegisterScene("OPTSHOT", [] {
                      GameObject* screen = GameObject::CreateUI("SettingScreen");
                      UI::Layout::MakeRect(*screen);
                      screen->AddComponent<Platform::UI::Canvas>();
                      Platform::Engine::Templates::Instantiate(UI::Layout::Menu::SETTING_DIALOG, screen);
                  });
                  change = std::make_shared<Platform::Task<bool>>(
                      UI::Project::SceneRoot::I()->ChangeScene("OPTSHOT"));
                  return true;
              })
        .Then("the settings opened once the screen has woken",
              [&change] {
                  if (!change || !change->IsCompleted()) {
                      return false;
                  }
                  auto* dialog = GameObject::FindObjectOfType<Setting>(true);
                  dialog->Initialize();
                  dialog->Open();
                  return true;
              })
        .Uncover()
        .UntilSettled()
        .Then("the settings at full scale",
              NoteAtFullScale<Setting>(settings, {"Window/BgmMinusButton", "Window/BgmPlusButton",
                                                  "Window/Title", "Window/PushLabel"}))
        .Shoot("option-settings");
    ASSERT_EQ(walk.Run(), "");

    using Tools::Placeholders::PlaceholderGenerator;
    const Screenshot& title = walk.Shot("option-title-take-over");
    for (const char* button : {"Window/TwitterButton", "Window/LineButton"}) {
        const Color32 face = FaceOf(title, takeOver[button]);
        EXPECT_TRUE(Near(face, PlaceholderGenerator::ColourOf("btn_cooperation_off")))
            << button << " " << Describe(face);
        // The label in the take-over's dark blue.
        EXPECT_GT(DarkPixels(title, takeOver[button], 120), 150) << button;
    }
    EXPECT_GT(DarkPixels(title, takeOver["Window/Title"]), 300);
    EXPECT_GT(DarkPixels(title, takeOver["Window/PlayerIdTitle"]), 300);

    const Screenshot& shot = walk.Shot("option-settings");
    EXPECT_TRUE(
        Near(FaceOf(shot, settings["Window/BgmMinusButton"]), PlaceholderGenerator::ColourOf("btn_minus_on")))
        << Describe(FaceOf(shot, settings["Window/BgmMinusButton"]));
    EXPECT_TRUE(
        Near(FaceOf(shot, settings["Window/BgmPlusButton"]), PlaceholderGenerator::ColourOf("btn_plus_on")))
        << Describe(FaceOf(shot, settings["Window/BgmPlusButton"]));
    EXPECT_GT(DarkPixels(shot, settings["Window/Title"]), 200);
    EXPECT_GT(DarkPixels(shot, settings["Window/PushLabel"]), 300);
}

}  // namespace
}  // namespace VRDA::EndToEnd
