/*
 * Starts a new player on the title, walks into the tutorial novel and checks two moments of it by
 * their pixels: a spoken line with the menu open, and a character's entry between two lines. Both
 * tests share the path through the title's dialogs, wait with ReadNovelUntil for a state of the
 * live panels, note the boxes of the parts just before the shot and count matching pixels inside
 * them after Run. The first asks for plenty of plate and text pixels, the second for nearly none
 * in the same places.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/render_sdl/WindowHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "ui/scene/story/sto006/SceneManager.h"
#include "ui/scene/story/sto006/data/NovelCommandManager.h"
#include "ui/scene/story/sto006/ui/CharacterPanel.h"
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
using Shots::Box;
using Shots::BoxOf;
using Shots::Count;
namespace Novel = UI::Scene::Story::STO006;
namespace TitleUi = UI::Scene::Title::TIT001::UI;

// All three channels must be above 200, so white text and pale button faces count, while a strong
// colour such as (255, 255, 120) does not.
bool Light(Color32 p) {
    return p.r > 200 && p.g > 200 && p.b > 200;
}

// The name plate's fill.
bool Plate(Color32 p) {
    // Each channel may be off by 12, so red from 128 to 152, green from 77 to 101 and blue from
    // 141 to 165 count as the plate.
    return std::abs(p.r - 140) <= 12 && std::abs(p.g - 89) <= 12 && std::abs(p.b - 153) <= 12;
}

Novel::UI::UiContainer* Ui() {
    const auto* screen = GameObject::FindObjectOfType<Novel::SceneManager>();
    return screen != nullptr ? screen->GetUiContainer() : nullptr;
}

// Finds an object by its path under a dialog of type T. The result is null until that dialog is
// active, so a button of a dialog not yet open is not offered for a click.
template <class T>
const GameObject* Below(const char* path) {
    const T* dialog = GameObject::FindObjectOfType<T>();
    return dialog == nullptr || !dialog->GetGameObject().ActiveInHierarchy()
               ? nullptr
               : dialog->GetGameObject().Find(path);
}

// A new player named on the title, into the tutorial's episode.
WindowWalk& IntoTheTutorial(WindowWalk& walk) {
    // The steps follow the order in which the title asks. The text event names no target of its
    // own, so the name is sent only after the click on its field.
    return walk.UntilTitleWaits()
        .Click("the title's tap area", WindowWalk::Named("TapArea"))
        .Click("the terms' agreement", [] { return Below<TitleUi::AgreementDialog>("Window/RightButton"); })
        .Click("the player name field",
               [] { return Below<TitleUi::NameInputDialog>("Window/InputPlayerName"); })
        .Send({WindowWalk::TextInput("ゆうき")})
        .Click("the name dialog's button", [] { return Below<TitleUi::NameInputDialog>("Window/Button"); })
        .UntilScene("STO006");
}

class NovelScreenshotTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so without a display the tests
    // fail at once with the reason given and not partway through a walk.
    void SetUp() override {
        std::string problem;
        ASSERT_TRUE(Platform::RenderSdl::WindowHost::VideoAvailable(&problem)) << problem;
    }
};

TEST_F(NovelScreenshotTest, TheTutorialsFirstSpokenLineWithTheMenuOpen) {
    Box plate, line1, menu;
    WindowWalk::Setup setup;
    setup.tutorialRead = false;
    WindowWalk walk(setup);
    IntoTheTutorial(walk)
        .ReadNovelUntil("the first spoken line waits for its read",
                        [] {
                            // Both parts are needed: a line without the name plate would not do
                            // for the plate's check, and until the read button is active the line
                            // is not yet waiting.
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
                  // Noted after the ten frames and right before the shot, so that the boxes belong
                  // to the picture.
                  const Novel::UI::SpeechPanel::Parts& speech = Ui()->Speech().GetParts();
                  plate = BoxOf(*speech.characterNameWindowObject);
                  line1 = BoxOf(speech.speechText1->GetGameObject());
                  menu = BoxOf(Ui()->Menu().GetParts().menuRect->GetGameObject());
                  return true;
              })
        .Shoot("novel-speech-menu");
    ASSERT_EQ(walk.Run(480), "");

    const Screenshot& shot = walk.Shot("novel-speech-menu");
    // The plate's fill around the speaker's white name, the first line's white text, and the open
    // menu's four light button faces on screen.
    EXPECT_GT(Count(shot, plate, Plate), plate.width * plate.height / 3);
    // The plate's own check above asks for only a third of the box, since the name covers part of
    // the fill: at 300 by 50 that is more than 5000 of 15000 pixels.
    EXPECT_GT(Count(shot, plate, Light), 40) << "no name drawn";
    EXPECT_GT(Count(shot, line1, Light), 200) << "no text drawn";
    // The open menu must start in the right half of a screen 1920 wide, with 2 pixels of slack: a
    // left edge at 958 passes, one at 957 fails.
    EXPECT_GE(menu.left, 960 - 2);
    EXPECT_GT(Count(shot, menu, Light), menu.width * menu.height / 4) << "the menu is not open";
}

// The tutorial's manager enters between the player's line and her own: she slides in under the
// empty speech window, with no plate of the player's name left over it.
TEST_F(NovelScreenshotTest, ACharacterEnteringBetweenTwoLinesLeavesTheWindowWithoutAPlate) {
    // The row of the manager's entry in the tutorial's script, and her id.
    constexpr std::int32_t ENTRY_ROW = 13;
    constexpr std::int32_t MANAGER = 104;
    Box plate, window;
    // Both flags start at the value the checks reject, so they cannot pass unless the step has
    // written them.
    bool plateShown = true;
    bool windowShown = false;
    std::string line;
    WindowWalk::Setup setup;
    setup.tutorialRead = false;
    WindowWalk walk(setup);
    IntoTheTutorial(walk)
        .ReadNovelUntil("the manager entering",
                        [] {
                            const auto* screen = GameObject::FindObjectOfType<Novel::SceneManager>();
                            Novel::UI::UiContainer* ui = Ui();
                            // Ui() finds the same scene manager, so a non-null ui means that
                            // screen is not null either, and testing it first keeps a null from
                            // being dereferenced. The row alone is not enough, as the manager must
                            // also be found among the characters.
                            return ui != nullptr && screen->CommandManager()->CurrentId() == ENTRY_ROW &&
                                   ui->CharacterPanel().ConfirmSameCharacterID(MANAGER) != nullptr;
                        })
        .Then("the window noted",
              [&] {
                  const Novel::UI::SpeechPanel& speech = Ui()->Speech();
                  // The plate's box is taken even though the plate should be inactive, because the
                  // shot is searched where it would have been drawn.
                  plate = BoxOf(*speech.GetParts().characterNameWindowObject);
                  window = BoxOf(speech.GetParts().speechText1->GetGameObject());
                  plateShown = speech.GetParts().characterNameWindowObject->ActiveInHierarchy();
                  windowShown = speech.IsShowWindow();
                  // Joined so that one comparison covers both lines.
                  line = speech.SpeechText1() + speech.SpeechText2();
                  return true;
              })
        .Shoot("novel-character-entry");
    ASSERT_EQ(walk.Run(480), "");

    EXPECT_TRUE(windowShown);
    EXPECT_EQ(line, "");
    EXPECT_FALSE(plateShown);
    const Screenshot& shot = walk.Shot("novel-character-entry");
    // At 300 by 50 fewer than 750 plate pixels may be found. The limit is not zero, which leaves
    // room for stray matching colours in the stage behind.
    EXPECT_LT(Count(shot, plate, Plate), plate.width * plate.height / 20) << "a plate drawn";
    EXPECT_LT(Count(shot, window, Light), 20) << "a line drawn";
}

}  // namespace
}  // namespace VRDA::EndToEnd
