#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/render_sdl/WindowHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "ui/scene/story/sto006/SceneManager.h"
#include "ui/scene/story/sto006/ui/MenuPanel.h"
#include "ui/scene/story/sto006/ui/SpeechPanel.h"
#include "ui/scene/story/sto006/ui/UiContainer.h"
#include "ui/scene/title/tit001/ui/AgreementDialog.h"
#include "ui/scene/title/tit001/ui/NameInputDialog.h"

namespace VRDA::EndToEnd {
namespace {

using Platform::Engine::GameObject;
using Platform::RenderSdl::Screenshot;
using Platform::UI::Color32;
namespace Novel = UI::Scene::Story::STO006;
namespace TitleUi = UI::Scene::Title::TIT001::UI;

struct Region {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The window is the reference screen's size: world units are window pixels upside down.
Region RegionOf(const GameObject& object) {
    Platform::Engine::Vector3 corners[4];
    object.GetRectTransform()->GetWorldCorners(corners);
    return {static_cast<int>(corners[0].x), static_cast<int>(1080 - corners[2].y),
            static_cast<int>(corners[2].x - corners[0].x), static_cast<int>(corners[2].y - corners[0].y)};
}

int Count(const Screenshot& shot, const Region& region, bool (*wanted)(Color32)) {
    int count = 0;
    for (int y = region.top; y < region.top + region.height; ++y) {
        for (int x = region.left; x < region.left + region.width; ++x) {
            count += wanted(shot.PixelAt(x, y)) ? 1 : 0;
        }
    }
    return count;
}

bool Light(Color32 p) {
    return p.r > 200 && p.g > 200 && p.b > 200;
}

// The name plate's fill.
bool Plate(Color32 p) {
    return std::abs(p.r - 140) <= 12 && std::abs(p.g - 89) <= 12 && std::abs(p.b - 153) <= 12;
}

Novel::UI::UiContainer* Ui() {
    const auto* screen = GameObject::FindObjectOfType<Novel::SceneManager>();
    return screen != nullptr ? screen->GetUiContainer() : nullptr;
}

template <class T>
const GameObject* Below(const char* path) {
    const T* dialog = GameObject::FindObjectOfType<T>();
    return dialog == nullptr || !dialog->GetGameObject().ActiveInHierarchy()
               ? nullptr
               : dialog->GetGameObject().Find(path);
}

class NovelScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string problem;
        ASSERT_TRUE(Platform::RenderSdl::WindowHost::VideoAvailable(&problem)) << problem;
    }
};

TEST_F(NovelScreenshotTest, TheTutorialsFirstSpokenLineWithTheMenuOpen) {
    Region plate, line1, menu;
    WindowWalk::Setup setup;
    setup.tutorialRead = false;
    WindowWalk walk(setup);
    walk.UntilTitleWaits()
        .Click("the title's tap area", WindowWalk::Named("TapArea"))
        .Click("the terms' agreement", [] { return Below<TitleUi::AgreementDialog>("Window/RightButton"); })
        .Click("the player name field",
               [] { return Below<TitleUi::NameInputDialog>("Window/InputPlayerName"); })
        .Send({WindowWalk::TextInput("ゆうき")})
        .Click("the name dialog's button", [] { return Below<TitleUi::NameInputDialog>("Window/Button"); })
        .UntilScene("STO006")
        .ReadNovelUntil("the first spoken line waits for its read",
                        [] {
                            Novel::UI::UiContainer* ui = Ui();
                            return ui != nullptr &&
                                   ui->Speech().GetParts().characterNameWindowObject->ActiveInHierarchy() &&
                                   ui->Speech().GetParts().readButton->GetGameObject().ActiveInHierarchy();
                        })
        .Click(
            "the menu's open button",
            [] { return Ui() != nullptr ? &Ui()->Menu().GetParts().openButton->GetGameObject() : nullptr; })
        .Then("the menu open", [] { return Ui()->Menu().IsOpen() && !Ui()->Menu().IsMoveMenu(); })
        .Frames(10)
        .Then("the parts noted",
              [&] {
                  const Novel::UI::SpeechPanel::Parts& speech = Ui()->Speech().GetParts();
                  plate = RegionOf(*speech.characterNameWindowObject);
                  line1 = RegionOf(speech.speechText1->GetGameObject());
                  menu = RegionOf(Ui()->Menu().GetParts().menuRect->GetGameObject());
                  return true;
              })
        .Shoot("novel-speech-menu");
    ASSERT_EQ(walk.Run(240), "");

    const Screenshot& shot = walk.Shot("novel-speech-menu");
    // The plate's fill around the speaker's white name, the first line's white text, and the open
    // menu's four light button faces on screen.
    EXPECT_GT(Count(shot, plate, Plate), plate.width * plate.height / 3);
    EXPECT_GT(Count(shot, plate, Light), 40) << "no name drawn";
    EXPECT_GT(Count(shot, line1, Light), 200) << "no text drawn";
    EXPECT_GE(menu.left, 960 - 2);
    EXPECT_GT(Count(shot, menu, Light), menu.width * menu.height / 4) << "the menu is not open";
}

}  // namespace
}  // namespace VRDA::EndToEnd
