#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/savedata/Data.h"
#include "infrastructure/savedata/SaveDataConnection.h"
#include "infrastructure/savedata/SavedataPath.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/Shown.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/storage/StorageFolder.h"
#include "ui/scene/common/dialog/SettingDialog.h"
#include "ui/scene/title/tit001/SceneManager.h"
#include "ui/scene/title/tit001/ui/TitleMainPanel.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::EndToEnd {
namespace {

namespace SaveData = Infrastructure::SaveData;
namespace Dialogs = UI::Scene::Common::Dialog;
using Platform::Engine::GameObject;

std::filesystem::path SaveFile() {
    return std::filesystem::path(SaveData::SavedataPath::GetSecureDataPath()) / "data.bin";
}

// The message of the error dialog the error policy has open, if any.
std::optional<std::string> ErrorShown() {
    const auto* overlay = UI::Project::SceneRoot::I()->OverlayCanvas();
    for (auto* dialog : GameObject::FindObjectsOfType<Dialogs::SingleButtonDialog>()) {
        if (dialog->GetGameObject().Parent() == overlay->ErrorDialogRoot() &&
            dialog->GetGameObject().ActiveInHierarchy() && dialog->DialogParts().message != nullptr) {
            return dialog->DialogParts().message->GetText();
        }
    }
    return std::nullopt;
}

// The save file removed while the player is at home: the next settings save failed as an
// unexpected error, back to the title, with the file still gone, and the next start took the new
// player's road, leaving the server two players. The save writes the account the client holds back,
// and the next start comes home as the same player.
TEST(SaveDataWalkTest, ASaveFileRemovedAtHomeIsWrittenBackByTheNextSaveAndTheNextStartIsTheSamePlayer) {
    Tests::Support::TempDirectory home;
    ClientWorld::Setup setup;
    setup.dataHome = home / "player";
    setup.serverState = home / "server";
    std::string playerId;
    std::int32_t bgm = 0;
    {
        ClientWorld world(setup);
        ASSERT_TRUE(world.WalkNewPlayerHome()) << "stopped at " << world.Scene() << world.Logged();
        ASSERT_TRUE(world.CloseTheHomePopups()) << world.Logged();
        const Platform::Task<SaveData::Data> loading = SaveData::SaveDataConnection::Instance().Load();
        ASSERT_TRUE(world.Until([&] { return loading.IsCompleted(); }));
        playerId = loading.Result().UserHash.value_or("");
        ASSERT_FALSE(playerId.empty());

        std::filesystem::remove(SaveFile());
        ASSERT_TRUE(world.ThroughTheOptionMenu("SettingButton")) << world.Logged();
        ASSERT_TRUE(world.Until([] { return Shown<Dialogs::SettingDialog>() != nullptr; }));
        ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<Dialogs::SettingDialog>("Window/BgmMinusButton")));
        bgm = static_cast<std::int32_t>(Shown<Dialogs::SettingDialog>()->GetParts().sliderList[0]->Value());
        ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<Dialogs::SettingDialog>("Window/Button")));
        ASSERT_TRUE(world.Until([] { return Shown<Dialogs::SettingDialog>() == nullptr || ErrorShown(); }));
        world.Host().Step(30);
        EXPECT_EQ(ErrorShown(), std::nullopt);
        EXPECT_EQ(world.Scene(), "MYP001");
        ASSERT_TRUE(std::filesystem::exists(SaveFile()));
    }
    ClientWorld again(setup);
    ASSERT_TRUE(again.UntilTitleWaits()) << "stopped at " << again.Scene();
    const auto* title = Shown<UI::Scene::Title::TIT001::SceneManager>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetParts().mainPanel->GetParts().playerIdText->GetText(), "ID:" + playerId);
    const Platform::Task<SaveData::Data> loading = SaveData::SaveDataConnection::Instance().Load();
    ASSERT_TRUE(again.Until([&] { return loading.IsCompleted(); }));
    EXPECT_EQ(loading.Result().Volume.BGM, bgm) << "the save that found the file gone was made";

    ASSERT_TRUE(again.TapWhenShown(ClientWorld::Named("TapArea")));
    ASSERT_TRUE(again.Until([&] { return again.Scene() == "LOG001" || again.Scene() == "MYP001"; }))
        << "stopped at " << again.Scene() << again.Logged();
    EXPECT_EQ(again.Server().Log().Count("/user/create"), 0U);
    EXPECT_EQ(again.IssuedAuthKeys().size(), 1U) << "the server holds one player";
}

// A start after the save file was lost with no client holding its account: the player is told, once,
// before the new player's road makes an account in its place, and the title's data linking is
// named as the way to the old one.
TEST(SaveDataWalkTest, ALostSaveFileIsToldBeforeANewAccountIsMade) {
    Tests::Support::TempDirectory home;
    ClientWorld::Setup setup;
    setup.dataHome = home / "player";
    setup.serverState = home / "server";
    {
        ClientWorld world(setup);
        ASSERT_TRUE(world.NewPlayerBackOnTheTitle()) << "stopped at " << world.Scene() << world.Logged();
    }
    std::filesystem::remove(setup.dataHome.value() / "files" / "data.bin");
    ClientWorld again(setup);
    ASSERT_TRUE(again.UntilTitleWaits()) << "stopped at " << again.Scene();
    ASSERT_TRUE(again.TapWhenShown(ClientWorld::Named("TapArea")));
    const std::optional<std::string> told = again.AnswerNotice();
    ASSERT_TRUE(told) << again.Logged();
    EXPECT_NE(told->find(SaveData::SAVE_DATA_LOST_MESSAGE), std::string::npos) << *told;
    EXPECT_EQ(again.Server().Log().Count("/user/create"), 0U);

    // Told once: the next tap is a new player's.
    ASSERT_TRUE(again.UntilTouchable());
    ASSERT_TRUE(again.NameTheNewPlayer()) << again.Logged();
    ASSERT_TRUE(again.UntilScene("STO006")) << "stopped at " << again.Scene() << again.Logged();
    EXPECT_EQ(again.Server().Log().Count("/user/create"), 1U);
}

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Answers every one-button dialog that opens within frames; their texts.
std::vector<std::string> AnswerEveryNotice(ClientWorld& world, int frames) {
    std::vector<std::string> notices;
    while (std::optional<std::string> notice = world.AnswerNotice(frames)) {
        notices.push_back(*notice);
        world.Until([] { return Shown<Dialogs::SingleButtonDialog>() == nullptr; }, 100);
    }
    return notices;
}

// A start on a data folder that cannot be written showed two unexpected errors and never opened
// the title's menu, though the folder reads as well as ever: the title opens with the player's id,
// its menu and data linking at hand, a tap that needs to write says that the data folder cannot
// be written, and the save's bytes stay as they were.
TEST(SaveDataWalkTest, OnAReadOnlyDataFolderTheTitleAndItsMenuOpenAndAWriteNamesTheStorage) {
    Tests::Support::TempDirectory home;
    Tests::Support::StorageFolder data(home / "player", std::uint64_t{256} << 20);
    if (!data.CanBeReadOnly()) {
        GTEST_SKIP() << "this process cannot make a read-only folder";
    }
    ClientWorld::Setup setup;
    setup.dataHome = data.Path();
    setup.serverState = home / "server";
    std::string playerId;
    {
        ClientWorld world(setup);
        ASSERT_TRUE(world.NewPlayerBackOnTheTitle()) << "stopped at " << world.Scene() << world.Logged();
        const Platform::Task<SaveData::Data> loading = SaveData::SaveDataConnection::Instance().Load();
        ASSERT_TRUE(world.Until([&] { return loading.IsCompleted(); }));
        playerId = loading.Result().UserHash.value_or("");
    }
    const std::string saved = FileText(data.Path() / "files" / "data.bin");
    data.SetReadOnly(true);
    {
        ClientWorld world(setup);
        ASSERT_TRUE(world.Until([&] { return world.Scene() == "TIT001"; })) << world.Logged();
        EXPECT_EQ(AnswerEveryNotice(world, 300), std::vector<std::string>{}) << world.Logged();
        ASSERT_TRUE(world.UntilTitleWaits()) << "stopped at " << world.Scene() << world.Logged();
        const auto* title = Shown<UI::Scene::Title::TIT001::SceneManager>();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->GetParts().mainPanel->GetParts().playerIdText->GetText(), "ID:" + playerId);

        ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("TapArea")));
        const std::optional<std::string> told = world.AnswerNotice();
        ASSERT_TRUE(told) << world.Logged();
        EXPECT_NE(told->find(Infrastructure::Api::STORAGE_UNWRITABLE_MESSAGE), std::string::npos) << *told;
        EXPECT_EQ(world.Scene(), "TIT001");

        ASSERT_TRUE(world.UntilTouchable()) << world.Logged();
        ASSERT_TRUE(world.OpenTitleDataLinking()) << world.Logged();
    }
    data.SetReadOnly(false);
    EXPECT_EQ(FileText(data.Path() / "files" / "data.bin"), saved);
}

// A start on a data folder this user may not read (another user's, closed to others) showed two
// unexpected errors and then nothing: a status call on the save file threw inside a screen's start
// step and the master data could not be opened. The title opens and says the data folder cannot be
// read, its menu and data linking at hand, and once the folder reads again the next start is the
// same player with the save's bytes as they were. Run without root's power over permissions.
TEST(SaveDataWalkTest, OnADataFolderThatCannotBeReadTheTitleAndItsMenuOpenAndNothingIsLost) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (const std::optional<int> run = Tests::Support::RunWithoutPermissionOverride(
            std::string(test->test_suite_name()) + "." + test->name())) {
        if (*run < 0) {
            GTEST_SKIP() << "this process cannot give a folder to another user";
        }
        EXPECT_EQ(*run, 0) << "the run without root's power over permissions failed";
        return;
    }
    Tests::Support::TempDirectory home;
    ClientWorld::Setup setup;
    setup.dataHome = home / "player";
    setup.serverState = home / "server";
    std::string playerId;
    {
        ClientWorld world(setup);
        ASSERT_TRUE(world.NewPlayerBackOnTheTitle()) << "stopped at " << world.Scene() << world.Logged();
        const Platform::Task<SaveData::Data> loading = SaveData::SaveDataConnection::Instance().Load();
        ASSERT_TRUE(world.Until([&] { return loading.IsCompleted(); }));
        playerId = loading.Result().UserHash.value_or("");
        ASSERT_FALSE(playerId.empty());
    }
    const std::filesystem::path files = setup.dataHome.value() / "files";
    const std::string saved = FileText(files / "data.bin");
    ASSERT_TRUE(Tests::Support::GiveAway(files, true));
    {
        ClientWorld world(setup);
        ASSERT_TRUE(world.Until([&] { return world.Scene() == "TIT001"; })) << world.Logged();
        const std::vector<std::string> notices = AnswerEveryNotice(world, 300);
        for (const std::string& notice : notices) {
            EXPECT_NE(notice.find(Infrastructure::Api::STORAGE_UNREADABLE_MESSAGE), std::string::npos)
                << notice;
        }
        ASSERT_TRUE(world.UntilTitleWaits()) << "stopped at " << world.Scene() << world.Logged();

        ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("TapArea")));
        const std::optional<std::string> told = world.AnswerNotice();
        ASSERT_TRUE(told) << world.Logged();
        EXPECT_NE(told->find(Infrastructure::Api::STORAGE_UNREADABLE_MESSAGE), std::string::npos) << *told;
        EXPECT_EQ(world.Scene(), "TIT001");
        EXPECT_EQ(world.Server().Log().Count("/user/create"), 0U);

        ASSERT_TRUE(world.UntilTouchable()) << world.Logged();
        ASSERT_TRUE(world.OpenTitleDataLinking()) << world.Logged();
    }
    ASSERT_TRUE(Tests::Support::GiveAway(files, false));
    EXPECT_EQ(FileText(files / "data.bin"), saved);
    ClientWorld again(setup);
    ASSERT_TRUE(again.UntilTitleWaits()) << "stopped at " << again.Scene() << again.Logged();
    const auto* title = Shown<UI::Scene::Title::TIT001::SceneManager>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetParts().mainPanel->GetParts().playerIdText->GetText(), "ID:" + playerId);
    EXPECT_EQ(again.IssuedAuthKeys().size(), 1U) << "the server holds one player";
}

// A disk that fills up: the download said to find a better connection, and a settings save gave an
// unexpected error and went back to the title. Both name the full disk; the player stays where they
// were, the download's retry fetches everything once there is room again, and the save's bytes stay.
TEST(SaveDataWalkTest, OnAFullDiskTheDownloadAndTheSettingsSaveNameTheStorageAndLoseNothing) {
    Tests::Support::TempDirectory home;
    Tests::Support::StorageFolder data(home / "player", std::uint64_t{256} << 20);
    if (!data.CanBeFilled()) {
        GTEST_SKIP() << "this process cannot make a full disk";
    }
    ClientWorld::Setup setup;
    setup.dataHome = data.Path();
    setup.serverState = home / "server";
    {
        ClientWorld world(setup);
        ASSERT_TRUE(world.NewPlayerBackOnTheTitle()) << "stopped at " << world.Scene() << world.Logged();
    }
    data.Fill();
    ClientWorld world(setup);
    ASSERT_TRUE(world.UntilTitleWaits()) << "stopped at " << world.Scene() << world.Logged();
    // Full to the last byte, not even the package lists are kept: the title's check says so.
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("TapArea")));
    const std::optional<std::string> atTitle = world.AnswerNotice();
    ASSERT_TRUE(atTitle) << world.Logged();
    EXPECT_NE(atTitle->find(Infrastructure::Api::STORAGE_UNWRITABLE_MESSAGE), std::string::npos) << *atTitle;
    ASSERT_TRUE(world.UntilTouchable()) << world.Logged();
    EXPECT_EQ(world.Scene(), "TIT001");

    // Room for the lists, none for the packages: the download itself meets the full disk.
    data.Free();
    data.Fill(512 * 1024);
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("TapArea")));
    ASSERT_TRUE(world.AnswerConfirmation(true)) << "no download confirmation" << world.Logged();
    ASSERT_TRUE(world.UntilScene("DOW001")) << "stopped at " << world.Scene() << world.Logged();
    const std::optional<std::string> told = world.AnswerNotice();
    ASSERT_TRUE(told) << world.Logged();
    EXPECT_NE(told->find(Infrastructure::Api::STORAGE_UNWRITABLE_MESSAGE), std::string::npos) << *told;
    EXPECT_EQ(told->find("通信環境"), std::string::npos) << *told;

    data.Free();
    ASSERT_TRUE(world.AnswerConfirmation(true)) << "no retry offered" << world.Logged();
    ASSERT_TRUE(world.Until([&] { return world.Scene() == "LOG001" || world.Scene() == "MYP001"; }))
        << "stopped at " << world.Scene() << world.Logged();
    ASSERT_TRUE(world.TapThroughTheLoginBonus()) << "stopped at " << world.Scene();
    ASSERT_TRUE(world.CloseTheHomePopups()) << world.Logged();

    const std::string saved = FileText(SaveFile());
    data.Fill();
    ASSERT_TRUE(world.ThroughTheOptionMenu("SettingButton")) << world.Logged();
    ASSERT_TRUE(world.Until([] { return Shown<Dialogs::SettingDialog>() != nullptr; }));
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<Dialogs::SettingDialog>("Window/BgmMinusButton")));
    ASSERT_TRUE(world.TapWhenShown(ClientWorld::Below<Dialogs::SettingDialog>("Window/Button")));
    ASSERT_TRUE(world.Until([] { return ErrorShown().has_value(); })) << world.Logged();
    EXPECT_NE(ErrorShown()->find(Infrastructure::Api::STORAGE_UNWRITABLE_MESSAGE), std::string::npos)
        << *ErrorShown();
    ASSERT_TRUE(world.AnswerNotice());
    world.Host().Step(60);
    EXPECT_EQ(world.Scene(), "MYP001") << "the player stays home";
    EXPECT_EQ(FileText(SaveFile()), saved);
    data.Free();
}

}  // namespace
}  // namespace VRDA::EndToEnd
