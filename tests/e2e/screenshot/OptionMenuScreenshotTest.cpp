#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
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

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The window is the reference screen's size: world units are window pixels, upside down.
Box BoxOf(const GameObject& object) {
    Platform::Engine::Vector3 corners[4];
    object.GetRectTransform()->GetWorldCorners(corners);
    return {static_cast<int>(corners[0].x), static_cast<int>(1080 - corners[2].y),
            static_cast<int>(corners[2].x - corners[0].x), static_cast<int>(corners[2].y - corners[0].y)};
}

bool Near(Color32 pixel, const std::array<unsigned char, 3>& colour, int tolerance = 8) {
    return std::abs(pixel.r - colour[0]) <= tolerance && std::abs(pixel.g - colour[1]) <= tolerance &&
           std::abs(pixel.b - colour[2]) <= tolerance;
}

std::string Describe(Color32 c) {
    return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
}

// Just inside a picture's left edge, clear of its rim and of the label in its middle.
Color32 FaceOf(const Screenshot& shot, const Box& box) {
    return shot.PixelAt(box.left + 14, box.top + box.height / 2);
}

int DarkPixels(const Screenshot& shot, const Box& box, int below = 110) {
    int count = 0;
    for (int y = box.top; y < box.top + box.height; ++y) {
        for (int x = box.left; x < box.left + box.width; ++x) {
            const Color32 p = shot.PixelAt(x, y);
            count += p.r < below && p.g < below && p.b < below ? 1 : 0;
        }
    }
    return count;
}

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
