/*
 * Drives the game in a real window through two scripted walks and checks what was drawn. Each test
 * chains steps on a WindowWalk, Run() plays them, and only then are the noted boxes and the
 * pictures read. The steps share the test's local variables by reference: an early step writes a
 * box, a player id or a pending scene change, and a later step or the checks after Run() read it.
 * Both tests also register a small scene that holds just the settings dialog, so that it can be
 * opened apart from the option menu.
 */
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
#include "platform/ui/Text.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/Shown.h"
#include "tests/e2e/screenshot/MenuSteps.h"
#include "tests/e2e/screenshot/ShotRegions.h"
#include "tests/e2e/screenshot/WindowWalk.h"
#include "tools/placeholders/PlaceholderGenerator.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/menu/MenuLayouts.h"
#include "ui/scene/common/dialog/OptionDialog.h"
#include "ui/scene/common/dialog/SettingDialog.h"
#include "ui/scene/common/dialog/accountcooperation/AccountCooperationDialog.h"
#include "ui/scene/common/dialog/accountcooperation/PlayerIdCooperationDialog.h"
#include "ui/scene/common/dialog/accountcooperation/TakeOverDialog.h"
#include "ui/scene/title/tit001/ui/TitleMenuDialog.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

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
    // The map is held by reference and must outlive the walk's run, while the paths are copied
    // because the argument is gone by then. False means "not yet", so the step can be asked again
    // until the dialog, its window and the named objects are all there.
    return [&boxes, paths] {
        const T* dialog = GameObject::FindObjectOfType<T>();
        if (dialog == nullptr || !dialog->GetGameObject().ActiveInHierarchy()) {
            return false;
        }
        const GameObject* window = dialog->GetGameObject().Find("Window");
        // Only x is read. A window still growing at 0.95 is refused, and one at 1 or a little
        // above it is taken, so the boxes have their final size.
        if (window == nullptr || window->GetTransform().LocalScale().x < 1) {
            return false;
        }
        // A missing object ends the attempt after earlier paths may already be noted. That does no
        // harm, since a later attempt writes the same keys again.
        for (const std::string& path : paths) {
            const GameObject* object = dialog->GetGameObject().Find(path);
            if (object == nullptr) {
                return false;
            }
            // The key is the path exactly as given. The checks look boxes up with operator[], so a
            // path spelt differently there would yield a new default Box and not an error.
            boxes[path] = BoxOf(*object);
        }
        return true;
    };
}

class OptionMenuScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string problem;
        // A fatal failure in SetUp keeps the test body from running, so a machine without video
        // fails with the stated problem and no walk is begun.
        ASSERT_TRUE(Platform::RenderSdl::WindowHost::VideoAvailable(&problem)) << problem;
    }
};

// Two dialogs are shot in one walk: the take-over, reached by clicks from the title, and the
// settings, opened by hand in a scene made for this test. Button faces are compared with the
// colours the placeholder generator gives for the expected pictures, and texts are proved by
// counting dark pixels inside their boxes.
TEST_F(OptionMenuScreenshotTest, TheTitlesTakeOverAndTheSettingsShowTheirPicturesAndTexts) {
    using Linking = UI::Scene::Common::Dialog::AccountCooperation::AccountCooperationDialog;
    using Setting = UI::Scene::Common::Dialog::SettingDialog;
    // Declared before the walk, so these outlive it and the references its steps hold stay valid.
    std::map<std::string, Box> takeOver;
    std::map<std::string, Box> settings;
    // Empty until the step that asks for the scene fills it. The later step captures the pointer
    // by reference, so it sees the task stored here while the walk runs.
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
                  // The scene has to be registered under its name before ChangeScene asks for that
                  // name. Its builder captures nothing, so it holds no reference to this test's
                  // locals.
                  Platform::Engine::SceneManager::RegisterScene("OPTSHOT", [] {
                      GameObject* screen = GameObject::CreateUI("SettingScreen");
                      UI::Layout::MakeRect(*screen);
                      screen->AddComponent<Platform::UI::Canvas>();
                      // The template is placed below the canvas object, so the dialog has a canvas
                      // above it to be drawn on.
                      Platform::Engine::Templates::Instantiate(UI::Layout::Menu::SETTING_DIALOG, screen);
                  });
                  // The task is kept rather than waited for here: the step returns at once, the
                  // game's frames go on, and the next step asks whether the change is complete.
                  change = std::make_shared<Platform::Task<bool>>(
                      UI::Project::SceneRoot::I()->ChangeScene("OPTSHOT"));
                  return true;
              })
        .Then("the settings opened once the screen has woken",
              [&change] {
                  // Until the change is complete, the dialog may not exist yet. The lines below
                  // use the found pointer without a null check, so they rely on this wait.
                  if (!change || !change->IsCompleted()) {
                      return false;
                  }
                  auto* dialog = GameObject::FindObjectOfType<Setting>(true);
                  // Initialize comes before Open, so the dialog is set up by the time it is shown.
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
    // Run() gives an empty string for a walk that went through, and otherwise a text that the
    // failed assertion prints. It must be fatal, as the checks below need the boxes and shots that
    // the steps provide.
    ASSERT_EQ(walk.Run(), "");

    using Tools::Placeholders::PlaceholderGenerator;
    // Shots are fetched by the name given to Shoot, so the two strings have to match.
    const Screenshot& title = walk.Shot("option-title-take-over");
    for (const char* button : {"Window/TwitterButton", "Window/LineButton"}) {
        // Both buttons are expected to carry the same picture, so one colour serves for the two of
        // them.
        const Color32 face = FaceOf(title, takeOver[button]);
        EXPECT_TRUE(Near(face, PlaceholderGenerator::ColourOf("btn_cooperation_off")))
            << button << " " << Describe(face);
        // The label in the take-over's dark blue.
        EXPECT_GT(DarkPixels(title, takeOver[button], 120), 150) << button;
    }
    // These two use DarkPixels' default limit for what counts as dark, unlike the labels above,
    // which pass 120. A text that is missing or blank leaves its box short of the 300 pixels asked
    // for.
    EXPECT_GT(DarkPixels(title, takeOver["Window/Title"]), 300);
    EXPECT_GT(DarkPixels(title, takeOver["Window/PlayerIdTitle"]), 300);

    const Screenshot& shot = walk.Shot("option-settings");
    // The minus and the plus button are each held against the colour of their own "on" picture, so
    // a button showing its "off" picture fails where the generator's colours differ.
    EXPECT_TRUE(
        Near(FaceOf(shot, settings["Window/BgmMinusButton"]), PlaceholderGenerator::ColourOf("btn_minus_on")))
        << Describe(FaceOf(shot, settings["Window/BgmMinusButton"]));
    EXPECT_TRUE(
        Near(FaceOf(shot, settings["Window/BgmPlusButton"]), PlaceholderGenerator::ColourOf("btn_plus_on")))
        << Describe(FaceOf(shot, settings["Window/BgmPlusButton"]));
    EXPECT_GT(DarkPixels(shot, settings["Window/Title"]), 200);
    EXPECT_GT(DarkPixels(shot, settings["Window/PushLabel"]), 300);
}

// The object at path below the first shown T, once there.
template <class T>
WindowWalk::Finder Below(std::string path) {
    // The lookup happens each time the finder is called, not when the chain is built, so a step
    // can name a dialog that an earlier click has yet to open. Null means that the dialog or the
    // object is not there.
    return [path]() -> const GameObject* {
        const T* shown = Shown<T>();
        return shown == nullptr ? nullptr : shown->GetGameObject().Find(path);
    };
}

// The button of the shown one-button dialog that says message.
WindowWalk::Finder NoticeButton(std::string message) {
    return [message]() -> const GameObject* {
        // Several one-button dialogs can exist at once, so the active one is picked by its
        // message. The text has to match exactly, and a dialog without a message text is passed
        // over.
        for (auto* dialog : GameObject::FindObjectsOfType<UI::Scene::Common::Dialog::SingleButtonDialog>()) {
            if (dialog->GetGameObject().ActiveInHierarchy() && dialog->DialogParts().message != nullptr &&
                dialog->DialogParts().message->GetText() == message) {
                return dialog->GetGameObject().Find("Window/Button");
            }
        }
        return nullptr;
    };
}

// The settings dialog's three numbers and its push switch, as the player reads them.
std::string SettingsShown(const UI::Scene::Common::Dialog::SettingDialog& dialog) {
    // Gives one line to compare, such as "6 / 3 / 8 push off": the three numbers in list order,
    // then the switch.
    const auto& parts = dialog.GetParts();
    std::string shown = Read(parts.numberTextList[0]) + " / " + Read(parts.numberTextList[1]) + " / " +
                        Read(parts.numberTextList[2]);
    for (const auto* toggle : parts.toggleButtonGroup->Buttons()) {
        // Only toggles that are on add their words, index 1 as " push on" and any other as " push
        // off". With none on the line ends after the numbers, and with two on it names both, so a
        // broken group fails the comparison too.
        if (toggle->IsOn())
            shown += toggle->Index() == 1 ? " push on" : " push off";
    }
    return shown;
}

// A player who changed the settings registers a take-over password and takes the account over on
// the title (as a player whose device's save went wrong would): the take-over writes a new record
// with the settings' defaults, and the settings dialog then shows that record.
TEST_F(OptionMenuScreenshotTest, TheSettingsAfterATakeOverShowTheNewRecord) {
    namespace Dialogs = UI::Scene::Common::Dialog;
    namespace Linking = Dialogs::AccountCooperation;
    using Setting = Dialogs::SettingDialog;
    // Typed twice, once to register it and once to take the account over, so both places must use
    // this one value.
    const std::string password = "correct horse";
    // Known only while the walk runs. That is why it is typed by a step that reads it then: Send
    // receives its events while the chain is being built, when this is still empty.
    std::string playerId;
    std::string before;
    std::string after;
    std::map<std::string, Box> settings;
    std::shared_ptr<Platform::Task<bool>> change;
    WindowWalk walk;
    walk.WalkTo("DOW001").UntilStarted("LOG001").Visit("MUS001");
    MenuSteps::OpenTheMenu(walk)
        .Click("the settings", Below<Dialogs::OptionDialog>("Window/SettingButton"))
        .UntilSettled()
        .Click("the BGM one down", Below<Setting>("Window/BgmMinusButton"))
        .Click("push off", Below<Setting>("Window/PushToggleGroup/OffToggle"))
        .Then("the changed settings noted",
              [&before] {
                  // Noted while the dialog is still up, before the click that stores the settings.
                  // The dialog is used without a null check, which holds because the clicks just
                  // before were made on it.
                  before = SettingsShown(*Shown<Setting>());
                  return true;
              })
        .Click("the settings stored", Below<Setting>("Window/Button"))
        .UntilSettled()
        .Click("the data linking", Below<Dialogs::OptionDialog>("Window/AccountCooperationButton"))
        .UntilSettled()
        .Click("the player id entry", Below<Linking::AccountCooperationDialog>("Window/PlayerIdButton"))
        .UntilSettled()
        .Then("the player id noted",
              [&playerId] {
                  const auto* entry = Shown<Linking::PlayerIdCooperationDialog>();
                  playerId = entry == nullptr ? std::string() : entry->GetParts().playerIdText->GetText();
                  // The dialog can be up before its id text is filled, so an empty id counts as
                  // "not yet". Going on without one would leave nothing to type on the title.
                  return !playerId.empty();
              })
        .Click("the password field", Below<Linking::PlayerIdCooperationDialog>("Window/PasswordInput"))
        .Send({WindowWalk::TextInput(password)})
        .Click("the password registered", Below<Linking::PlayerIdCooperationDialog>("Window/RightButton"))
        .Click("its notice closed", NoticeButton("パスワード設定しました"))
        .UntilSettled()
        .Then("the title asked for",
              [&change] {
                  change = std::make_shared<Platform::Task<bool>>(
                      UI::Project::SceneRoot::I()->ChangeScene("TIT001"));
                  return true;
              })
        .UntilTitleWaits()
        .Click("the title's menu", WindowWalk::Named("MenuButton"))
        .UntilSettled()
        .Click("the data linking",
               Below<UI::Scene::Title::TIT001::UI::TitleMenuDialog>("Window/AccountButton"))
        .UntilSettled()
        .Click("the player id take-over", Below<Linking::AccountCooperationDialog>("Window/PlayerIdButton"))
        .UntilSettled()
        .Click("the player id field", Below<Linking::PlayerIdCooperationDialog>("Window/PlayerIdInput"))
        .Then("the player id typed",
              [&playerId] {
                  // A key at a time, as typed: one text event holds fewer bytes than an id.
                  for (const char key : playerId) {
                      // One event for each byte, which suits an id made of single-byte characters.
                      SDL_Event typed = WindowWalk::TextInput(std::string(1, key));
                      // SDL_PushEvent gives 1 when the event was queued, 0 when a filter dropped
                      // it and a negative number on failure. Queued events are not handled yet,
                      // hence the frames that pass before the next click.
                      if (SDL_PushEvent(&typed) != 1) {
                          return false;
                      }
                  }
                  return true;
              })
        .Frames(2)
        .Click("the password field", Below<Linking::PlayerIdCooperationDialog>("Window/PasswordInput"))
        .Send({WindowWalk::TextInput(password)})
        .Click("the account looked up", Below<Linking::PlayerIdCooperationDialog>("Window/RightButton"))
        .UntilSettled()
        .Click("the take-over agreed", Below<Linking::TakeOverDialog>("Window/RightButton"))
        .Click("its notice closed", NoticeButton("データの引き継ぎが完了しました"))
        .UntilSettled()
        .Then("a screen of the test's own",
              [&change] {
                  // A name apart from the other test's "OPTSHOT", so neither test leans on the
                  // other's registration.
                  Platform::Engine::SceneManager::RegisterScene("OPTTAKEN", [] {
                      GameObject* screen = GameObject::CreateUI("SettingScreen");
                      UI::Layout::MakeRect(*screen);
                      screen->AddComponent<Platform::UI::Canvas>();
                      Platform::Engine::Templates::Instantiate(UI::Layout::Menu::SETTING_DIALOG, screen);
                  });
                  // Replaces the task of the change to the title. Were the old one left here, the
                  // next step could find it complete and look for the dialog too early.
                  change = std::make_shared<Platform::Task<bool>>(
                      UI::Project::SceneRoot::I()->ChangeScene("OPTTAKEN"));
                  return true;
              })
        .Then("the settings opened once the screen has woken",
              [&change] {
                  if (!change || !change->IsCompleted()) {
                      return false;
                  }
                  // This dialog is built after the take-over, so its numbers cannot be left over
                  // from the one the player changed earlier.
                  auto* dialog = GameObject::FindObjectOfType<Setting>(true);
                  dialog->Initialize();
                  dialog->Open();
                  return true;
              })
        .Uncover()
        .UntilSettled()
        .Then(
            "the settings at full scale",
            NoteAtFullScale<Setting>(settings, {"Window/BgmNumber", "Window/SeNumber", "Window/VoiceNumber"}))
        .Then("the settings noted",
              [&after] {
                  // Read through the same function as the first note, so the two lines differ only
                  // where the settings do.
                  after = SettingsShown(*Shown<Setting>());
                  return true;
              })
        .Shoot("option-settings-after-take-over");
    ASSERT_EQ(walk.Run(), "");

    // Shows that the changes took hold: one tap brought the first number from 7 to 6, and push
    // went off. Without this, the values expected after the take-over could also come from clicks
    // that did nothing.
    EXPECT_EQ(before, "6 / 3 / 8 push off");
    // The first number and the switch are back at their defaults, while 3 and 8 were not touched
    // by the walk and read the same in both lines.
    EXPECT_EQ(after, "7 / 3 / 8 push on") << "the take-over's new record";
    const Screenshot& shot = walk.Shot("option-settings-after-take-over");
    // Run() succeeded, so the map holds the three number boxes and the loop is not empty. The
    // floor is just 30 since each box holds a single digit.
    for (const auto& [path, box] : settings) {
        EXPECT_GT(DarkPixels(shot, box), 30) << path;
    }
}

}  // namespace
}  // namespace VRDA::EndToEnd
