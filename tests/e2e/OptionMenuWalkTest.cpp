/*
 * Walks the option menu and its dialogs as a player would, on the title and on a small scene of
 * the tests' own, and checks what reaches the server, the save file and the browser. The finders
 * search the live objects at each call, so they can be polled while dialogs open and close. The
 * long test runs several clients in turn: the first and second devices have data folders of their
 * own and share one server folder, so each stage builds on what the earlier ones stored, and the
 * stages cannot be reordered.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "infrastructure/savedata/SaveDataConnection.h"
#include "infrastructure/savedata/SavedataPath.h"
#include "platform/device/UrlOpener.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/HeadlessUi.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/NovelPlay.h"
#include "tests/e2e/Read.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/device/RecordingLauncher.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/menu/MenuLayouts.h"
#include "ui/scene/common/dialog/BirthdaySettingDialog.h"
#include "ui/scene/common/dialog/OptionDialog.h"
#include "ui/scene/common/dialog/PlayerProfileDialog.h"
#include "ui/scene/common/dialog/SettingDialog.h"
#include "ui/scene/common/dialog/SupportDialog.h"
#include "ui/scene/common/dialog/accountcooperation/AccountCooperationDialog.h"
#include "ui/scene/common/dialog/accountcooperation/PlayerIdCooperationDialog.h"
#include "ui/scene/common/dialog/accountcooperation/TakeOverDialog.h"
#include "ui/scene/title/tit001/SceneManager.h"
#include "ui/scene/title/tit001/ui/AgreementDialog.h"
#include "ui/scene/title/tit001/ui/NameInputDialog.h"
#include "ui/scene/title/tit001/ui/TitleMainPanel.h"
#include "ui/scene/title/tit001/ui/TitleMenuDialog.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"
#include "ui/shell/scene/common/dialog/WebViewDialog.h"

namespace VRDA::EndToEnd {
namespace {

namespace TitleUi = UI::Scene::Title::TIT001::UI;
namespace Dialogs = UI::Scene::Common::Dialog;
namespace Linking = UI::Scene::Common::Dialog::AccountCooperation;
using Platform::Engine::GameObject;

// Returns the first active object of the type, or null, so a null result also means that the
// dialog is closed, though its object may still exist. Callers take a fresh pointer after each
// opening.
template <class T>
T* Shown() {
    for (T* found : GameObject::FindObjectsOfType<T>()) {
        if (found->GetGameObject().ActiveInHierarchy()) {
            return found;
        }
    }
    return nullptr;
}

// The one-button dialog showing message, once it is there.
ClientWorld::Finder NoticeButton(std::string message) {
    // The text is captured by value, because the finder is called after this function has
    // returned.
    return [message]() -> const GameObject* {
        for (auto* dialog : GameObject::FindObjectsOfType<Dialogs::SingleButtonDialog>()) {
            if (dialog->DialogParts().message != nullptr && Read(dialog->DialogParts().message) == message &&
                dialog->GetGameObject().ActiveInHierarchy()) {
                return dialog->GetGameObject().Find("Window/Button");
            }
        }
        return nullptr;
    };
}

// The button of the error dialog the error policy shows.
ClientWorld::Finder ErrorButton() {
    return []() -> const GameObject* {
        // An error is told from an ordinary notice by its parent, not by its text: the two share
        // the dialog type, but an error hangs under the overlay's error root.
        const auto* overlay = UI::Project::SceneRoot::I()->OverlayCanvas();
        for (auto* dialog : GameObject::FindObjectsOfType<Dialogs::SingleButtonDialog>()) {
            if (dialog->GetGameObject().Parent() == overlay->ErrorDialogRoot() &&
                dialog->GetGameObject().ActiveInHierarchy()) {
                return dialog->GetGameObject().Find("Window/Button");
            }
        }
        return nullptr;
    };
}

// The text of the error dialog standing, or the empty text.
std::string ErrorText() {
    const GameObject* button = ErrorButton()();
    // Two steps up from the button lead back to the dialog: Window/Button, then Window, then the
    // object that holds the component. With no error up there is no button, and nothing is
    // followed.
    const auto* dialog =
        button == nullptr ? nullptr : button->Parent()->Parent()->GetComponent<Dialogs::SingleButtonDialog>();
    return dialog == nullptr || dialog->DialogParts().message == nullptr
               ? std::string()
               : Read(dialog->DialogParts().message);
}

void Type(ClientWorld& world, const Platform::Engine::Component& owner, const std::string& path,
          const std::string& text) {
    // HeadlessUi is given a full path, so the owner's own path goes in front: an owner at A/B and
    // Window/PasswordInput give A/B/Window/PasswordInput.
    Platform::UI::HeadlessUi(world.Host()).Type(owner.GetGameObject().Path() + "/" + path, text);
}

// A new player named at the first tap, back on the title after the first story's stand-in.
void NewPlayerBackOnTheTitle(ClientWorld& world) {
    ASSERT_TRUE(world.UntilTitleWaits()) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("TapArea")));
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<TitleUi::AgreementDialog>("Window/RightButton")));
    ASSERT_TRUE(world.Until([] { return Shown<TitleUi::NameInputDialog>() != nullptr; }));
    world.Host().Step(20);
    Type(world, *Shown<TitleUi::NameInputDialog>(), "Window/InputPlayerName", "ゆうき");
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<TitleUi::NameInputDialog>("Window/Button")));
    ASSERT_TRUE(world.UntilScene("STO006")) << "stopped at " << world.Scene() << world.Logged();
    ASSERT_TRUE(PlayTheTutorialBackToTheTitle(world)) << "stopped at " << world.Scene();
}

// Not one of the client's own scenes; OpenMenuScene uses the name twice, to register the scene and
// to enter it.
constexpr const char* MENU_SCENE = "OPTWALK";

// What the settings dialog shows: the three volumes as its numbers read, and whether its push
// switch stands on "on".
struct ShownSettings {
    std::string bgm;
    std::string se;
    std::string voice;
    bool push = false;
    // Compares all four values, so a single EXPECT_EQ covers the volumes and the push switch
    // together.
    bool operator==(const ShownSettings&) const = default;
};

// Found by gtest through the argument's namespace; a failed comparison then reads like 7 / 3 / 8
// push on instead of raw bytes.
void PrintTo(const ShownSettings& shown, std::ostream* out) {
    *out << shown.bgm << " / " << shown.se << " / " << shown.voice << (shown.push ? " push on" : " push off");
}

ShownSettings SettingsShown(const Dialogs::SettingDialog& dialog) {
    const auto& parts = dialog.GetParts();
    // The texts come in the order bgm, se, voice, the same order as the sliders used below.
    ShownSettings shown{Read(parts.numberTextList[0]), Read(parts.numberTextList[1]),
                        Read(parts.numberTextList[2])};
    for (const auto* toggle : parts.toggleButtonGroup->Buttons()) {
        // The button that is on decides: index 1 is the on side, another index the off side. With
        // none on, push stays false.
        if (toggle->IsOn())
            shown.push = toggle->Index() == 1;
    }
    return shown;
}

// A screen of the test's own with the option menu open on it, until the screens' frame opens it.
void OpenMenuScene(ClientWorld& world) {
    // The scene is given as a function that builds it: a canvas first, then the menu's template as
    // its child.
    Platform::Engine::SceneManager::RegisterScene(MENU_SCENE, [] {
        GameObject* screen = GameObject::CreateUI("MenuScreen");
        UI::Layout::MakeRect(*screen);
        screen->AddComponent<Platform::UI::Canvas>();
        Platform::Engine::Templates::Instantiate(UI::Layout::Menu::OPTION_DIALOG, screen);
    });
    const Platform::Task<bool> change = UI::Project::SceneRoot::I()->ChangeScene(MENU_SCENE);
    ASSERT_TRUE(world.Until([&] { return change.IsCompleted(); }));
    ASSERT_TRUE(change.Result());
    ASSERT_TRUE(world.Reveal());
    // Opened once the scene has woken: waking closes a dialog.
    auto* menu = GameObject::FindObjectOfType<Dialogs::OptionDialog>(true);
    // The search passes true to take in inactive objects: the menu is closed at this point and
    // would otherwise be missed.
    ASSERT_NE(menu, nullptr);
    menu->Initialize();
    menu->Open();
    world.Host().Step(20);
}

// Uses the data linking from the title, before any login, and then each page of the support
// dialog. The recorder takes the place of the system browser, and it is declared before the client
// so that it is still there while the client is torn down.
TEST(OptionMenuWalkTest, OnTheTitleDataLinkingTakesOverWithoutARequestAndSupportOpensItsPages) {
    Tests::Support::RecordingLauncher browser;
    Platform::Device::ScopedLauncherOverride launcher(browser);
    ClientWorld world;
    ASSERT_TRUE(world.UntilTitleWaits()) << "stopped at " << world.Scene();
    // The baseline for the checks below: opening the data linking and failing to sign in must add
    // no request, whatever the start itself has sent.
    const std::size_t requests = world.Server().Log().Entries().size();
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("MenuButton")));
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<TitleUi::TitleMenuDialog>("Window/AccountButton")));
    ASSERT_TRUE(world.Until([] { return Shown<Linking::AccountCooperationDialog>() != nullptr; }));
    world.Host().Step(20);
    EXPECT_TRUE(Shown<Linking::AccountCooperationDialog>()->IsTakeOver());
    EXPECT_EQ(world.Server().Log().Entries().size(), requests);
    // A desktop cannot sign in to either service: the error shows, and the dialog stays as it was.
    ASSERT_TRUE(
        world.TapWhenShown(ClientWorld::Below<Linking::AccountCooperationDialog>("Window/TwitterButton")));
    ASSERT_TRUE(world.TapWhenShown(ErrorButton())) << "no error for the sign-in\n" << world.Logged();
    ASSERT_TRUE(world.Until([] { return Shown<Linking::TakeOverDialog>() == nullptr; }));
    EXPECT_EQ(Read(Shown<Linking::AccountCooperationDialog>()->GetParts().twitter.titleText),
              "Twitterを使ったデータ引き継ぎ");
    EXPECT_EQ(world.Server().Log().Entries().size(), requests);
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<Linking::AccountCooperationDialog>("Window/Button")));
    ASSERT_TRUE(world.Until([] { return Shown<Linking::AccountCooperationDialog>() == nullptr; }));

    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<TitleUi::TitleMenuDialog>("Window/SupportButton")));
    // The two arrays run in step: button i must open the page whose address holds path i. For i =
    // 2 that is PrivacyPolicyButton with /content/privacy, and it is the third address recorded.
    const char* pages[] = {"HelpButton", "TermsOfServiceButton", "PrivacyPolicyButton",
                           "RightsExpressionButton", "InquiryButton"};
    const char* paths[] = {"/content/help", "/content/terms-of-use/", "/content/privacy",
                           "/content/right-expression", "/content/contact"};
    for (std::size_t i = 0; i < std::size(pages); ++i) {
        ASSERT_TRUE(
            world.TapWhenShown(ClientWorld::Below<Dialogs::SupportDialog>(std::string("Window/") + pages[i])))
            << pages[i];
        // Addresses pile up across the loop, so button i is done when i + 1 are recorded; back()
        // is then its own.
        ASSERT_TRUE(world.Until([&] { return browser.Urls().size() == i + 1; }, 3000))
            << pages[i] << " opened no page\n"
            << world.Logged();
        EXPECT_NE(browser.Urls().back().find(paths[i]), std::string::npos) << browser.Urls().back();
        ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<Dialogs::WebViewDialog>("Window/Button")))
            << "no web view over " << pages[i];
        // The web view must be gone before the next button, which lies under it, is tapped.
        ASSERT_TRUE(world.Until([] { return Shown<Dialogs::WebViewDialog>() == nullptr; }));
    }
    EXPECT_TRUE(Shown<Dialogs::SupportDialog>() != nullptr);
}

// Everything the menu stores reaches the server or the save file; a second device then takes the
// account over by its ID and password and logs in as it.
TEST(OptionMenuWalkTest, WhatTheMenuStoresLastsAndASecondDeviceTakesTheAccountOverByIdAndPassword) {
    // Declared first, so the folder outlives the clients that keep their files in it.
    Tests::Support::TempDirectory home;
    ClientWorld::Setup first;
    first.dataHome = home / "first";
    // The server's folder stands apart from the device's, so that a second device can find the
    // account there.
    first.serverState = home / "server";
    std::string playerId;
    const std::string password = "correct horse";
    {
        ClientWorld world(first);
        NewPlayerBackOnTheTitle(world);
        // A failed ASSERT in a helper leaves only the helper, so the test itself has to look and
        // stop.
        if (HasFatalFailure()) {
            return;
        }
        OpenMenuScene(world);
        if (HasFatalFailure()) {
            return;
        }
        // A rename and the birthday.
        ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<Dialogs::OptionDialog>("Window/PlayerButton")));
        ASSERT_TRUE(world.Until([] { return Shown<Dialogs::PlayerProfileDialog>() != nullptr; }))
            << world.Logged();
        world.Host().Step(20);
        auto* profile = Shown<Dialogs::PlayerProfileDialog>();
        EXPECT_EQ(profile->GetParts().userNameInputText->GetText(), "ゆうき");
        profile->GetParts().userNameInputText->SetText("あおい");
        ASSERT_TRUE(world.TapWhenShown(
            ClientWorld::Below<Dialogs::PlayerProfileDialog>("Window/UserNameChangeButton")));
        // The notice tells that the rename went through; tapping it closes it before the birthday
        // is opened.
        ASSERT_TRUE(world.TapWhenShown(NoticeButton("変更しました。"))) << world.Logged();
        ASSERT_TRUE(
            world.TapWhenShown(ClientWorld::Below<Dialogs::PlayerProfileDialog>("Window/BirthdayButton")));
        ASSERT_TRUE(world.Until([] { return Shown<Dialogs::BirthdaySettingDialog>() != nullptr; }));
        world.Host().Step(20);
        // The dropdown values count from 0: 1 is February and 28 is the 29th, read back below as
        // 2月29日.
        Shown<Dialogs::BirthdaySettingDialog>()->GetParts().monthDropdown->SetValue(1);
        Shown<Dialogs::BirthdaySettingDialog>()->GetParts().dayDropdown->SetValue(28);
        ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<Dialogs::BirthdaySettingDialog>("Window/Button")));
        ASSERT_TRUE(world.Until([&] { return Shown<Dialogs::BirthdaySettingDialog>() == nullptr; }));
        // The birthday itself is not shown at once; the text reads 表示 until the button is tapped
        // again, as the second visit does.
        EXPECT_EQ(Read(profile->GetParts().birthdayDisplayText), "表示");
        ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<Dialogs::PlayerProfileDialog>("Window/Button")));
        ASSERT_TRUE(world.Until([] { return Shown<Dialogs::PlayerProfileDialog>() == nullptr; }));
        // The next read of the profile has both.
        ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<Dialogs::OptionDialog>("Window/PlayerButton")));
        ASSERT_TRUE(world.Until([] { return Shown<Dialogs::PlayerProfileDialog>() != nullptr; }));
        world.Host().Step(20);
        profile = Shown<Dialogs::PlayerProfileDialog>();
        EXPECT_EQ(profile->GetParts().userNameInputText->GetText(), "あおい");
        ASSERT_TRUE(
            world.TapWhenShown(ClientWorld::Below<Dialogs::PlayerProfileDialog>("Window/BirthdayButton")));
        EXPECT_EQ(Read(profile->GetParts().birthdayText), "2月29日");
        // Read off the screen as a player would note it down; the second device types it in below.
        playerId = Read(profile->GetParts().userIdText);
        ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<Dialogs::PlayerProfileDialog>("Window/Button")));
        ASSERT_TRUE(world.Until([] { return Shown<Dialogs::PlayerProfileDialog>() == nullptr; }));

        // The settings land in the save file; the desktop has no push service, which is logged.
        ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<Dialogs::OptionDialog>("Window/SettingButton")));
        ASSERT_TRUE(world.Until([] { return Shown<Dialogs::SettingDialog>() != nullptr; }));
        ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<Dialogs::SettingDialog>("Window/BgmMinusButton")));
        ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<Dialogs::SettingDialog>("Window/VoicePlusButton")));
        ASSERT_TRUE(world.TapWhenShown(
            ClientWorld::Below<Dialogs::SettingDialog>("Window/PushToggleGroup/OffToggle")));
        const auto* setting = Shown<Dialogs::SettingDialog>();
        // Read from the sliders after the taps and before closing, so the save is compared with
        // what stood on the screen and no default needs to be known here.
        const auto bgm = static_cast<std::int32_t>(setting->GetParts().sliderList[0]->Value());
        const auto voice = static_cast<std::int32_t>(setting->GetParts().sliderList[2]->Value());
        ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<Dialogs::SettingDialog>("Window/Button")));
        ASSERT_TRUE(world.Until([] { return Shown<Dialogs::SettingDialog>() == nullptr; }));
        // Loaded through the connection after closing: the volumes and the switch must have left
        // the dialog by then. The load is a task, so the world has to run for it to complete.
        const Platform::Task<Infrastructure::SaveData::Data> loading =
            Infrastructure::SaveData::SaveDataConnection::Instance().Load();
        ASSERT_TRUE(world.Until([&] { return loading.IsCompleted(); }));
        EXPECT_EQ(loading.Result().Volume.BGM, bgm);
        EXPECT_EQ(loading.Result().Volume.Voice, voice);
        EXPECT_FALSE(loading.Result().IsEnabledPushNotifications);
        EXPECT_NE(world.Logged().find("no push service"), std::string::npos) << world.Logged();

        // A take-over password, registered from the data linking.
        ASSERT_TRUE(
            world.TapWhenShown(ClientWorld::Below<Dialogs::OptionDialog>("Window/AccountCooperationButton")));
        ASSERT_TRUE(world.Until([] { return Shown<Linking::AccountCooperationDialog>() != nullptr; }))
            << world.Logged();
        ASSERT_TRUE(world.TapWhenShown(
            ClientWorld::Below<Linking::AccountCooperationDialog>("Window/PlayerIdButton")));
        ASSERT_TRUE(world.Until([] { return Shown<Linking::PlayerIdCooperationDialog>() != nullptr; }));
        world.Host().Step(20);
        auto* entry = Shown<Linking::PlayerIdCooperationDialog>();
        EXPECT_EQ(Read(entry->GetParts().playerIdText), playerId);
        // Nothing typed: the server refuses it with a text that says why, and once that is closed the
        // entry waits for a password, with nothing registered.
        const std::size_t registers = world.Server().Log().Count("/user/accountLink/register");
        ASSERT_TRUE(
            world.TapWhenShown(ClientWorld::Below<Linking::PlayerIdCooperationDialog>("Window/RightButton")));
        ASSERT_TRUE(world.Until([] { return ErrorButton()() != nullptr; })) << world.Logged();
        EXPECT_NE(ErrorText().find("パスワードが入力されていません。\nパスワードを入力してください。"),
                  std::string::npos)
            << ErrorText();
        world.Host().Step(20);
        ASSERT_TRUE(world.TapWhenShown(ErrorButton()));
        ASSERT_TRUE(world.Until([] { return ErrorButton()() == nullptr; }));
        world.Host().Step(20);
        // The same dialog object is still up: the refusal did not close or replace it.
        EXPECT_EQ(Shown<Linking::PlayerIdCooperationDialog>(), entry);
        // The refused request counts too: the empty password goes to the server once and is not
        // sent again when the error is closed.
        EXPECT_EQ(world.Server().Log().Count("/user/accountLink/register"), registers + 1) << "asked once";
        Type(world, *entry, "Window/PasswordInput", password);
        ASSERT_TRUE(
            world.TapWhenShown(ClientWorld::Below<Linking::PlayerIdCooperationDialog>("Window/RightButton")));
        ASSERT_TRUE(world.TapWhenShown(NoticeButton("パスワード設定しました"))) << world.Logged();
        // The password must not be left in the client's files or its log, even though it was typed
        // and sent.
        EXPECT_FALSE(world.DataRootHolds(password));
        EXPECT_EQ(world.Logged().find(password), std::string::npos);
    }
    ASSERT_FALSE(playerId.empty());

    ClientWorld::Setup second;
    second.dataHome = home / "second";
    // The same server folder as the first device, and a data folder of its own: the account is
    // known to the server, not to this device.
    second.serverState = home / "server";
    {
        // The path of the save is asked for once this client exists, so the bad file is meant for
        // the second device's folder.
        ClientWorld device(second);
        // A save file the device cannot read: the start's settings load fails, and the way on it
        // names is the take-over.
        std::ofstream(
            std::filesystem::path(Infrastructure::SaveData::SavedataPath::GetSecureDataPath()) / "data.bin",
            std::ios::binary | std::ios::trunc)
            << "\x93garbage";
        // The stream above is a temporary and closes at the end of its statement, so the bytes are
        // in the file before the client runs on. Two notices follow, each answered in turn.
        for (int notices = 0; notices < 2; ++notices) {
            const std::optional<std::string> notice = device.AnswerNotice(1000);
            ASSERT_TRUE(notice) << "the unreadable save was not told " << device.Logged();
            // Waits for the answered notice to go, so that the next round does not take it for a
            // new one. The result is not checked, as a second notice may already stand in its
            // place.
            device.Until([] { return Shown<Dialogs::SingleButtonDialog>() == nullptr; }, 100);
        }
        ASSERT_TRUE(device.UntilTitleWaits()) << "stopped at " << device.Scene();
        ASSERT_TRUE(device.TapWhenShown(ClientWorld::Named("MenuButton")));
        ASSERT_TRUE(
            device.TapWhenShown(ClientWorld::Below<TitleUi::TitleMenuDialog>("Window/AccountButton")));
        ASSERT_TRUE(device.TapWhenShown(
            ClientWorld::Below<Linking::AccountCooperationDialog>("Window/PlayerIdButton")));
        ASSERT_TRUE(device.Until([] { return Shown<Linking::PlayerIdCooperationDialog>() != nullptr; }));
        device.Host().Step(20);
        auto* entry = Shown<Linking::PlayerIdCooperationDialog>();
        Type(device, *entry, "Window/PlayerIdInput", playerId);
        Type(device, *entry, "Window/PasswordInput", password);
        ASSERT_TRUE(device.TapWhenShown(
            ClientWorld::Below<Linking::PlayerIdCooperationDialog>("Window/RightButton")));
        ASSERT_TRUE(device.Until([] { return Shown<Linking::TakeOverDialog>() != nullptr; }))
            << device.Logged();
        device.Host().Step(20);
        // The renamed player comes up, so the ID and password led to the first account and to its
        // latest name.
        EXPECT_EQ(Read(Shown<Linking::TakeOverDialog>()->GetParts().playerNameText), "あおい");
        ASSERT_TRUE(device.TapWhenShown(ClientWorld::Below<Linking::TakeOverDialog>("Window/RightButton")));
        ASSERT_TRUE(device.TapWhenShown(NoticeButton("データの引き継ぎが完了しました"))) << device.Logged();
        ASSERT_TRUE(device.Until([] { return Shown<Linking::PlayerIdCooperationDialog>() == nullptr; }));
        EXPECT_FALSE(device.DataRootHolds(password));
        // The title under the dialog names the account taken over, before its tap logs in with it.
        const auto* title = GameObject::FindObjectOfType<UI::Scene::Title::TIT001::SceneManager>();
        ASSERT_NE(title, nullptr);
        const Platform::UI::Text& shownId = *title->GetParts().mainPanel->GetParts().playerIdText;
        // The text is awaited rather than read once, as the title may need some frames to take up
        // the new account.
        EXPECT_TRUE(device.Until([&] { return shownId.GetText() == "ID:" + playerId; })) << shownId.GetText();

        // The take-over wrote a record of its own, with the settings' defaults, and the settings
        // show it, not the shell's defaults of a failed load; closing them stores what they show.
        OpenMenuScene(device);
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(device.TapWhenShown(ClientWorld::Below<Dialogs::OptionDialog>("Window/SettingButton")));
        ASSERT_TRUE(device.Until([] { return Shown<Dialogs::SettingDialog>() != nullptr; }));
        device.Host().Step(20);
        // These are the fresh record's values: 7, 3 and 8 for the volumes and push on. The first
        // device's push switch was set off, so its setting did not travel with the account.
        EXPECT_EQ(SettingsShown(*Shown<Dialogs::SettingDialog>()), (ShownSettings{"7", "3", "8", true}))
            << device.Logged();
        ASSERT_TRUE(device.TapWhenShown(ClientWorld::Below<Dialogs::SettingDialog>("Window/Button")));
        ASSERT_TRUE(device.Until([] { return Shown<Dialogs::SettingDialog>() == nullptr; }));
    }
    // After a restart the same; a change made then lasts to the next start.
    {
        ClientWorld restarted(second);
        ASSERT_TRUE(restarted.UntilTitleWaits()) << "stopped at " << restarted.Scene();
        OpenMenuScene(restarted);
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(
            restarted.TapWhenShown(ClientWorld::Below<Dialogs::OptionDialog>("Window/SettingButton")));
        ASSERT_TRUE(restarted.Until([] { return Shown<Dialogs::SettingDialog>() != nullptr; }));
        restarted.Host().Step(20);
        EXPECT_EQ(SettingsShown(*Shown<Dialogs::SettingDialog>()), (ShownSettings{"7", "3", "8", true}))
            << restarted.Logged();
        ASSERT_TRUE(
            restarted.TapWhenShown(ClientWorld::Below<Dialogs::SettingDialog>("Window/SeMinusButton")));
        ASSERT_TRUE(restarted.TapWhenShown(
            ClientWorld::Below<Dialogs::SettingDialog>("Window/PushToggleGroup/OffToggle")));
        // One tap on minus takes se from 3 to 2 and the toggle turns push off; the other two
        // volumes must not move.
        EXPECT_EQ(SettingsShown(*Shown<Dialogs::SettingDialog>()), (ShownSettings{"7", "2", "8", false}));
        ASSERT_TRUE(restarted.TapWhenShown(ClientWorld::Below<Dialogs::SettingDialog>("Window/Button")));
        ASSERT_TRUE(restarted.Until([] { return Shown<Dialogs::SettingDialog>() == nullptr; }));
    }
    // The next start of that device is the first account's.
    ClientWorld again(second);
    ASSERT_TRUE(again.UntilTitleWaits()) << "stopped at " << again.Scene();
    auto* title = GameObject::FindObjectOfType<UI::Scene::Title::TIT001::SceneManager>();
    ASSERT_NE(title, nullptr);
    // Checked before the tap: the ID comes from what the device has stored, ahead of the login.
    EXPECT_EQ(Read(title->GetParts().mainPanel->GetParts().playerIdText), "ID:" + playerId);
    ASSERT_TRUE(again.TapWhenShown(ClientWorld::Named("TapArea")));
    ASSERT_TRUE(again.Until([&] { return again.Server().Log().Count("/login") > 0; })) << again.Logged();
    ASSERT_TRUE(again.AnswerConfirmation(true)) << "no download question " << again.Logged();
    // The login bonus may or may not come up, so either scene counts as arrival and the next call
    // goes on from there.
    ASSERT_TRUE(again.Until([&] { return again.Scene() == "LOG001" || again.Scene() == "MYP001"; }))
        << "stopped at " << again.Scene();
    ASSERT_TRUE(again.TapThroughTheLoginBonus()) << "stopped at " << again.Scene();
    ASSERT_TRUE(again.CloseTheHomePopups()) << "the home screen's pop-ups stayed";
    // The home screen's own option menu is used here, not the tests' scene, so the settings are
    // read after a full login.
    ASSERT_TRUE(again.ThroughTheOptionMenu("SettingButton")) << again.Logged();
    ASSERT_TRUE(again.Until([] { return Shown<Dialogs::SettingDialog>() != nullptr; }));
    again.Host().Step(20);
    // The values changed before the restart must still stand: neither the new start nor the login
    // may put others over them.
    EXPECT_EQ(SettingsShown(*Shown<Dialogs::SettingDialog>()), (ShownSettings{"7", "2", "8", false}))
        << again.Logged();
}

}  // namespace
}  // namespace VRDA::EndToEnd
