/*
 * Drives the title scene's dialogs through taps and typed text and checks what reaches the fake
 * facades. The first group works on the name dialog alone, the second walks from the title tap
 * through the agreement to user creation, and the third opens the title menu and clears the cache.
 * Each test has its own TitleWorld, and frames advance only when the test steps the host, so a tap
 * is followed by enough frames for its effect to show. Answers that matter to a test are queued
 * before the tap that asks for them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "infrastructure/api/SystemApi.h"
#include "platform/assets/PackageCache.h"
#include "platform/core/DevicePaths.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/HeadlessUi.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/support/HangGuard.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/ui/scene/title/TitleWorld.h"
#include "ui/scene/common/dialog/SupportDialog.h"
#include "ui/scene/common/dialog/accountcooperation/AccountCooperationDialog.h"
#include "ui/scene/title/tit001/ui/AgreementDialog.h"
#include "ui/scene/title/tit001/ui/NameInputDialog.h"
#include "ui/scene/title/tit001/ui/TitleMenuDialog.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Title::TIT001 {
namespace {

using VRDA::Tests::Support::HANG_GUARD;
namespace fs = std::filesystem;
using Common::Dialog::DoubleButtonDialog;
using Common::Dialog::SingleButtonDialog;
using Infrastructure::Response::Response;
using Infrastructure::Response::ResponseSimple;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using HandlingType = Infrastructure::Response::ResponseBase::HandlingType;
using Testing::TitleWorld;

// Opens the name dialog directly, without the agreement before it. Members are initialised in
// declaration order: the world first, then names, which refers to a dialog inside the entered
// title, then the typing helper on the same host.
class NameInputTest : public ::testing::Test {
protected:
    NameInputTest() : names(*world.Enter().GetParts().nameInputDialog), ui(world.Host()) {
        names.Initialize();
        names.Open();
        world.FinishOpening();
    }

    // The field is an object name below Window, and the text goes in by the object's full path, as
    // input to the field rather than through SetText.
    void Type(const char* field, const std::string& text) {
        ui.Type(names.GetGameObject().Path() + "/Window/" + field, text);
    }
    std::string TextOf(const char* field) {
        return TitleWorld::Object(names, std::string("Window/") + field)
            .GetComponent<Platform::UI::InputField>()
            ->GetText();
    }
    void Register() {
        world.Tap(names, "Window/Button");
        // Two frames let the press reach the fake facade before its calls are read.
        world.Host().Step(2);
    }

    TitleWorld world;
    UI::NameInputDialog& names;
    Platform::UI::HeadlessUi ui;
};

// The limits show in the cases: the player name keeps 12 of 13 typed units, while the surname
// keeps 4 of 5 and the given name 4 of 6. An emoji such as 😀 is two UTF-16 units, a surrogate
// pair, and both are dropped, so "ab😀c" leaves "abc" and a lone emoji leaves an empty field.
TEST_F(NameInputTest, FieldsKeepTheirFirstUnitsAndRefuseCharactersOutsideTheBasicPlane) {
    const struct {
        const char* field;
        const char* typed;
        const char* kept;
    } cases[] = {
        {"InputPlayerName", "あいうえおかきくけこさしす", "あいうえおかきくけこさし"},
        {"InputPlayerName", "ab😀c", "abc"},
        {"InputSurname", "山田太郎花", "山田太郎"},
        {"InputSurname", "😀", ""},
        {"InputName", "ゆ😀き🎉", "ゆき"},
        {"InputName", "abcdef", "abcd"},
    };
    for (const auto& c : cases) {
        // Initialize does not clear the player name, so the field is also emptied by hand;
        // otherwise the text of the previous case would take up part of the limit.
        names.Initialize();
        TitleWorld::Object(names, std::string("Window/") + c.field)
            .GetComponent<Platform::UI::InputField>()
            ->SetText({});
        Type(c.field, c.typed);
        EXPECT_EQ(TextOf(c.field), c.kept) << c.field << " " << c.typed;
    }
    // The check sees one UTF-16 unit at a time: it returns an accepted unit unchanged and 0 for a
    // refused one. 0xD83D and 0xDE00 are the two halves of 😀, so each half has to be refused by
    // itself.
    EXPECT_EQ(UI::NameInputDialog::InputChack("", 0, u'a'), u'a');
    EXPECT_EQ(UI::NameInputDialog::InputChack("", 0, char16_t{0xD83D}), 0);
    EXPECT_EQ(UI::NameInputDialog::InputChack("", 0, char16_t{0xDE00}), 0);
}

TEST_F(NameInputTest, EmptyHeroineFieldsCreateTheUserWithTheDefaultsAndAnEmptyPlayerNameGoesAsItIs) {
    EXPECT_EQ(names.GetInputParts().surnamePlaceholder->GetText(), "朝霧");
    EXPECT_EQ(names.GetInputParts().namePlaceholder->GetText(), "ひかり");
    EXPECT_EQ(names.GetButtonParts().buttonText->GetText(), "登録");
    // The first press is made with all three fields empty. Before the second, only the player name
    // and the given name are typed, so the surname alone still falls back to its placeholder:
    // "ゆうき", "朝霧", "あおい".
    Register();
    Type("InputPlayerName", "ゆうき");
    Type("InputName", "あおい");
    Register();
    EXPECT_THAT(
        world.facades.User().OnCreatePlayer.Calls(),
        ElementsAre(std::make_tuple("", "朝霧", "ひかり"), std::make_tuple("ゆうき", "朝霧", "あおい")));
}

TEST_F(NameInputTest, APreparedDialogKeepsThePlayerNameAndChecksEachUnitOnce) {
    Type("InputPlayerName", "ゆうき");
    Type("InputSurname", "山田");
    // The fixture has already initialised the dialog once, so these two calls make three. The
    // player name survives them and the surname is emptied, and the surname typed afterwards is
    // still cut to four units, 佐々木花子 becoming 佐々木花.
    names.Initialize();
    names.Initialize();
    EXPECT_EQ(TextOf("InputPlayerName"), "ゆうき");
    EXPECT_EQ(TextOf("InputSurname"), "");
    Type("InputSurname", "佐々木花子");
    EXPECT_EQ(TextOf("InputSurname"), "佐々木花");
}

// A new player's road from the title through the agreement to the name dialog, shown.
UI::NameInputDialog& OpenNameEntry(TitleWorld& w, SceneManager& title) {
    // Both callers have queued the answer that no user exists before this tap, which is what leads
    // to the agreement. Each dialog is first awaited until active and then given time to finish
    // opening, so that the next tap lands on an open dialog.
    w.TapTitle();
    UI::AgreementDialog& agreement = *title.GetParts().agreementDialog;
    w.Host().RunUntil([&] { return agreement.GetGameObject().ActiveSelf(); });
    w.FinishOpening();
    w.Tap(agreement, "Window/RightButton");
    UI::NameInputDialog& names = *title.GetParts().nameInputDialog;
    w.Host().RunUntil([&] { return names.GetGameObject().ActiveSelf(); });
    w.FinishOpening();
    return names;
}

TEST(NameEntryTest, AFailedCreationKeepsTheDialogOpenWithItsTextsAndASecondPressGoesOn) {
    TitleWorld w;
    auto& title = w.Enter();
    w.facades.User().OnExistsUser.Answer(Response<bool>::Success(false));
    // Queued answers are used in order: the first press gets the failure, the second the success.
    w.facades.User().OnCreatePlayer.Answer(ResponseSimple::Failure(HandlingType::Retry, 10000001, "network"));
    w.facades.User().OnCreatePlayer.Answer(ResponseSimple::Success());
    w.facades.Tutorial().OnIsTutorial.Answer(Response<bool>::Success(true));
    auto& names = OpenNameEntry(w, title);
    Platform::UI::HeadlessUi(w.Host()).Type(names.GetGameObject().Path() + "/Window/InputPlayerName",
                                            "ゆうき");

    w.Tap(names, "Window/Button");
    w.Host().Step(30);
    // After the failure the dialog is as it was before the press: open, touchable and with the
    // typed name still in it, so the second press needs no new typing.
    EXPECT_TRUE(names.GetGameObject().ActiveSelf());
    EXPECT_THAT(w.ScenesLoaded(), IsEmpty());
    EXPECT_TRUE(w.TouchOn());
    EXPECT_EQ(names.GetInputParts().inputPlayerName->GetText(), "ゆうき");

    w.Tap(names, "Window/Button");
    w.Host().RunUntil([&] { return !w.ScenesLoaded().empty(); });
    // With the tutorial answer true, the successful creation leads to this scene. The count of 2
    // shows that the failed request was not repeated without a press.
    EXPECT_THAT(w.ScenesLoaded(), ElementsAre("STO006"));
    EXPECT_EQ(w.facades.User().OnCreatePlayer.CallCount(), 2U);
}

TEST(NameEntryTest, ADialogGoneBeforeTheCreationAnswersLeavesATouchableScreenAndTellsNoOne) {
    TitleWorld w;
    auto& title = w.Enter();
    w.facades.User().OnExistsUser.Answer(Response<bool>::Success(false));
    // Hold leaves the request unanswered until Release, which makes room to destroy the dialog
    // while its creation is still pending.
    auto held = w.facades.User().OnCreatePlayer.Hold();
    auto& names = OpenNameEntry(w, title);

    w.Tap(names, "Window/Button");
    w.Host().Step(2);
    // These two are preconditions: the request must be under way, with touch off and loading
    // shown, or the checks at the end would prove nothing.
    ASSERT_FALSE(w.TouchOn());
    ASSERT_TRUE(w.LoadingShown());
    // The names reference must not be used from here on. Two frames pass before the release, so
    // the answer arrives when the dialog is already gone; touch and loading must still be
    // restored, and no scene may load.
    Platform::Engine::Destroy(&names.GetGameObject());
    w.Host().Step(2);
    held.Release(ResponseSimple::Success());
    w.Host().Step(30);
    EXPECT_TRUE(w.TouchOn());
    EXPECT_FALSE(w.LoadingShown());
    EXPECT_THAT(w.ScenesLoaded(), IsEmpty());
}

class CacheClearTest : public ::testing::Test {
protected:
    CacheClearTest() : title(world.Enter()) {}

    // Goes through the menu as a player would and returns the confirmation. The menu stays open
    // beneath it, which the tests rely on when they close the dialogs again.
    DoubleButtonDialog& OpenConfirmation() {
        world.Tap(*title.GetParts().mainPanel, "RightRoot/MenuButton");
        world.FinishOpening();
        world.Tap(*title.GetParts().titleMenuDialog, "Window/CacheClearButton");
        world.FinishOpening();
        return Only<DoubleButtonDialog>();
    }

    // Looks for dialogs of one type that sit directly under the title's dialog transform, so those
    // placed elsewhere in the scene are ignored. None or more than one throws, which fails the
    // test instead of letting it go on with the wrong dialog.
    template <class T>
    T& Only() {
        std::vector<T*> found;
        for (T* dialog : Platform::Engine::GameObject::FindObjectsOfType<T>()) {
            if (dialog->GetGameObject().Parent() == title.GetParts().dialogTransform) {
                found.push_back(dialog);
            }
        }
        if (found.size() != 1) {
            throw std::runtime_error("expected one dialog, found " + std::to_string(found.size()));
        }
        return *found.front();
    }
    // Counts the children of the dialog transform whatever their type, so 0 means that the dialogs
    // created there are gone and not merely hidden.
    std::size_t Made() { return title.GetParts().dialogTransform->ChildCount(); }

    // The temporary directory and the data root come before the world, so the title is entered
    // with its paths already redirected there, and the redirection lasts until the world has been
    // destroyed.
    Tests::Support::TempDirectory data;
    Platform::ScopedDataRoot root{data.Path()};
    TitleWorld world;
    SceneManager& title;
};

TEST_F(CacheClearTest, TheMenuOpensTheSupportPagesAndTheTakeOverWithoutARequest) {
    world.Tap(*title.GetParts().mainPanel, "RightRoot/MenuButton");
    world.FinishOpening();
    auto& menu = *title.GetParts().titleMenuDialog;
    ASSERT_TRUE(menu.GetGameObject().ActiveSelf());
    EXPECT_EQ(menu.DialogParts().title->GetText(), "メニュー");
    for (Platform::UI::Button* entry :
         {menu.GetEntryParts().supportButton, menu.GetEntryParts().accountButton,
          menu.GetEntryParts().cacheClearButton}) {
        EXPECT_TRUE(entry->Interactable());
    }

    // The title's one support dialog, prepared when the title opened, opens again each time.
    auto& support = *title.GetParts().supportDialog;
    for (int i = 0; i < 2; ++i) {
        world.Tap(menu, "Window/SupportButton");
        world.FinishOpening();
        ASSERT_TRUE(support.GetGameObject().ActiveSelf());
        EXPECT_EQ(support.DialogParts().title->GetText(), "サポート");
        world.Tap(support, "Window/Button");
        world.Host().Step(20);
        EXPECT_FALSE(support.GetGameObject().ActiveSelf());
    }

    world.Tap(menu, "Window/AccountButton");
    world.FinishOpening();
    auto& linking = Only<Common::Dialog::AccountCooperation::AccountCooperationDialog>();
    EXPECT_TRUE(linking.IsTakeOver());
    EXPECT_EQ(linking.GetGameObject().GetTransform().LocalScale().x, 1);
    EXPECT_EQ(linking.DialogParts().title->GetText(), "データ引き継ぎ");
    // Opening the take-over dialog alone must not call the transfer facade.
    EXPECT_THAT(world.facades.Transfer().CalledOperations(), IsEmpty());
    world.Tap(linking, "Window/Button");
    world.Host().Step(20);
    // Unlike the support dialog, which turns inactive and is used again, the take-over dialog is
    // removed from the transform on closing.
    EXPECT_EQ(Made(), 0U);
    world.Tap(menu, "Window/Button");
    world.Host().Step(20);
    EXPECT_FALSE(menu.GetGameObject().ActiveSelf());
}

TEST_F(CacheClearTest, OkDeletesOnlyThePackageCacheAndTheCompletionClosesBothDialogs) {
    auto& confirm = OpenConfirmation();
    EXPECT_EQ(confirm.DialogParts().title->GetText(), "キャッシュクリア");
    EXPECT_EQ(
        confirm.DialogParts().message->GetText(),
        "キャッシュデータを削除すると\n動作が軽くなることがあります。\n\nプレイ中のセーブデータは削除されませ"
        "ん。\n\n"
        "削除後は再度データのダウンロードが発生します。\n通信状況に応じて時間がかかる場合があります。\n\n"
        "キャッシュデータを削除しますか？");
    EXPECT_EQ(confirm.GetButtonParts().leftButtonText->GetText(), "キャンセル");
    EXPECT_EQ(confirm.GetButtonParts().rightButtonText->GetText(), "ＯＫ");

    world.Tap(confirm, "Window/RightButton");
    world.FinishOpening();
    // The title itself passes the folder to delete, so the argument is compared with the package
    // cache's own default folder.
    EXPECT_THAT(world.facades.System().OnClearCache.Calls(),
                ElementsAre(std::make_tuple(Platform::Assets::PackageCache::DefaultFolder().string())));
    auto& done = Only<SingleButtonDialog>();
    EXPECT_EQ(done.DialogParts().message->GetText(), "キャッシュデータの削除が\n完了しました。");
    EXPECT_EQ(done.GetButtonParts().buttonText->GetText(), "ＯＫ");
    EXPECT_TRUE(world.TouchOn());
    EXPECT_FALSE(world.LoadingShown());

    world.Tap(done, "Window/Button");
    world.Host().Step(20);
    // One press on the completion removes the confirmation as well, since no child is left, while
    // the menu below stays open.
    EXPECT_EQ(Made(), 0U);
    EXPECT_TRUE(title.GetParts().titleMenuDialog->GetGameObject().ActiveSelf());
}

TEST_F(CacheClearTest, TheFolderTheTitleNamesHoldsNeitherTheSaveFileNorTheDatabases) {
    const fs::path files = Platform::DevicePaths::FilesPath();
    const fs::path packages = Platform::Assets::PackageCache::DefaultFolder();
    // Three files lie directly in the files folder and one inside the package folder, so the clear
    // has something to delete and something to spare. The temporary stream closes at the end of
    // its statement, so the bytes are written before the clear runs.
    for (const fs::path& file :
         {files / "savedata", files / "master.db", files / "resource.db", packages / "a.package"}) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "bytes";
    }
    world.Tap(OpenConfirmation(), "Window/RightButton");
    world.Host().Step(2);
    // Asserted, not just expected, because LastCall below needs a recorded call.
    ASSERT_EQ(world.facades.System().OnClearCache.CallCount(), 1U);

    // The real facade, given the very folder the title asked for.
    Infrastructure::Api::SystemApi facade;
    const auto clearing = facade.ClearCache(std::get<0>(world.facades.System().OnClearCache.LastCall()));
    world.Host().RunUntilCompleted(clearing, HANG_GUARD);
    EXPECT_TRUE(clearing.Result().IsSuccess());
    // The package folder itself is gone, not only the file in it.
    EXPECT_FALSE(fs::exists(packages));
    for (const fs::path& kept : {files / "savedata", files / "master.db", files / "resource.db"}) {
        EXPECT_TRUE(fs::exists(kept)) << kept;
    }
}

TEST_F(CacheClearTest, AFailedClearKeepsTheConfirmationAndCancelClosesIt) {
    world.facades.System().OnClearCache.Answer(
        ResponseSimple::Failure(HandlingType::Retry, 10000001, "network"));
    auto& confirm = OpenConfirmation();
    world.Tap(confirm, "Window/RightButton");
    world.FinishOpening();
    // One child means that the confirmation is still there and that no completion dialog was added
    // beside it. Touch is back on, so Cancel can be pressed, and that removes the confirmation.
    EXPECT_EQ(Made(), 1U);
    EXPECT_TRUE(confirm.GetGameObject().ActiveSelf());
    EXPECT_TRUE(world.TouchOn());

    world.Tap(confirm, "Window/LeftButton");
    world.Host().Step(20);
    EXPECT_EQ(Made(), 0U);
}

}  // namespace
}  // namespace VRDA::UI::Scene::Title::TIT001
