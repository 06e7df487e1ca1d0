#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "app/client/ClientOptions.h"
#include "app/client/ClientRunner.h"
#include "app/client/ClientStartup.h"
#include "framework/AppManifest/AppManifestStore.h"
#include "framework/AppManifest/RuntimeManifestObject.h"
#include "framework/Settings/App/AppSettings.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/savedata/Data.h"
#include "infrastructure/savedata/SaveDataConnection.h"
#include "infrastructure/savedata/SavedataPath.h"
#include "platform/core/DateTime.h"
#include "platform/core/DevicePaths.h"
#include "platform/sqlite/Database.h"
#include "platform/ui/Text.h"
#include "tests/e2e/ClientWorld.h"
#include "tests/e2e/Read.h"
#include "tests/e2e/Shown.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/files/FifoWatchdog.h"
#include "ui/scene/title/tit001/SceneManager.h"
#include "ui/scene/title/tit001/ui/TitleMainPanel.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::EndToEnd {
namespace {

#if defined(__GLIBC__)
// Blocks of a decoded picture's size, made and freed on worker threads one after another as the
// asset loads make them, leave the allocator holding no more memory than before.
TEST(ClientStartupTest, LargeBlocksFreedOnWorkerThreadsAreGivenBackToTheSystem) {
    App::ClientStartup::GiveLargeBlocksBack();
    constexpr std::size_t PICTURE = std::size_t{2048} * 2048 * 4;
    const std::size_t before = mallinfo2().arena;
    for (int load = 0; load < 4; ++load) {
        std::thread([] {
            void* block = std::malloc(PICTURE);
            ASSERT_NE(block, nullptr);
            std::memset(block, 1, PICTURE);
            // Seen by code the compiler cannot look into, so the block is really made.
            asm volatile("" : : "r"(block) : "memory");
            std::free(block);
        }).join();
    }
    EXPECT_LT(mallinfo2().arena, before + PICTURE / 2);
}
#endif

// A start on a save file or key file that cannot be read left the player at a title whose every tap
// answered an unexpected error, with no word of the save data and no way on; a save file of any size
// was read whole, and bytes after its record were passed over. The player is told
// that the save data could not be read, the account on the device is never replaced unasked (no
// user is created, no login sent), and the title's data linking, which takes an account over, opens.
TEST(ClientStartupTest, AnUnreadableSaveOrKeyFileIsNamedAndTheTakeOverStaysAtHand) {
    namespace SaveData = Infrastructure::SaveData;
    const auto write = [](const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    };
    // A saved account whose sealing key gives way to what make puts in its place.
    const auto keyBecomes = [](std::function<void(const std::filesystem::path& key)> make) {
        return [make](const std::filesystem::path& folder) {
            SaveData::SaveDataConnection::Instance().Save(
                SaveData::Data("u-lost", "k-lost", std::nullopt, false, false, true, std::nullopt,
                               Platform::DateTime::MinValue(), std::nullopt));
            std::filesystem::remove(folder / "data.key");
            make(folder / "data.key");
        };
    };
    const Tests::Support::TempDirectory elsewhere;
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path& folder)> damage;
    } cases[] = {
        {"a save file that is no save file",
         [&](const std::filesystem::path& folder) { write(folder / "data.bin", "\x93garbage"); }},
        {"a damaged key file",
         [&](const std::filesystem::path& folder) {
             SaveData::SaveDataConnection::Instance().Save(
                 SaveData::Data("u-lost", "k-lost", std::nullopt, false, false, true, std::nullopt,
                                Platform::DateTime::MinValue(), std::nullopt));
             write(folder / "data.key", "short");
         }},
        {"an auth key lost to three damaged bytes of its name",
         [&](const std::filesystem::path& folder) {
             SaveData::SaveDataConnection::Instance().Save(
                 SaveData::Data("u-lost", "k-lost", std::nullopt, false, false, true, std::nullopt,
                                Platform::DateTime::MinValue(), std::nullopt));
             std::ifstream in(folder / "data.bin", std::ios::binary);
             std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
             const std::size_t name = bytes.find("auth_key");
             ASSERT_NE(name, std::string::npos);
             bytes.replace(name + 2, 3, "###");
             write(folder / "data.bin", bytes);
         }},
        // Read whole, however large, and a record with bytes after it taken as it stood.
        {"a save file past the bound of a save record",
         [&](const std::filesystem::path& folder) {
             write(folder / "data.bin", std::string(SaveData::MAX_SAVE_FILE_BYTES + 1, '\xc0'));
         }},
        // Held the save file's read, and with it the start, in its open for ever.
        {"a FIFO in the save file's place",
         [&](const std::filesystem::path& folder) {
             ASSERT_EQ(::mkfifo((folder / "data.bin").c_str(), 0600), 0);
         }},
        // Held two workers in the key's open for ever, so that the start never settled; a device
        // or a huge file there cost its length in memory before it was refused.
        {"a FIFO in the key file's place",
         keyBecomes([](const std::filesystem::path& key) { ASSERT_EQ(::mkfifo(key.c_str(), 0600), 0); })},
        {"a link to a FIFO in the key file's place", keyBecomes([&](const std::filesystem::path& key) {
             ASSERT_EQ(::mkfifo((elsewhere / "fifo").c_str(), 0600), 0);
             std::filesystem::create_symlink(elsewhere / "fifo", key);
         })},
        {"a link to an endless device in the key file's place",
         keyBecomes(
             [](const std::filesystem::path& key) { std::filesystem::create_symlink("/dev/zero", key); })},
        {"a folder in the key file's place",
         keyBecomes([](const std::filesystem::path& key) { std::filesystem::create_directory(key); })},
        {"a key file of 200 MB", keyBecomes([](const std::filesystem::path& key) {
             std::ofstream(key, std::ios::binary) << std::string(32, 'k');
             std::filesystem::resize_file(key, std::uintmax_t{200} << 20);
         })},
        {"a save record with bytes after it",
         [&](const std::filesystem::path& folder) {
             SaveData::SaveDataConnection::Instance().Save(
                 SaveData::Data("u-padded", "k-padded", std::nullopt, false, false, true, std::nullopt,
                                Platform::DateTime::MinValue(), std::nullopt));
             std::ofstream(folder / "data.bin", std::ios::binary | std::ios::app) << std::string(4096, '\0');
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClientWorld world;
        const std::filesystem::path folder = SaveData::SavedataPath::GetSecureDataPath();
        c.damage(folder);
        const Tests::Support::FifoWatchdog watchdog({folder / "data.bin", folder / "data.key"});
        const auto text = [](const std::filesystem::path& file) {
            if (!std::filesystem::is_regular_file(file)) {
                return std::string("no file");
            }
            std::ifstream in(file, std::ios::binary);
            return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        };
        const std::string damaged = text(folder / "data.bin");

        // A headless start that ends at the title has no one to answer the notice: it ends there with
        // a status of its own, saying what the notice says.
        App::ClientOptions untilTitle;
        untilTitle.headless = true;
        untilTitle.untilTitle = true;
        std::ostringstream printed;
        App::FrameWatch watch(untilTitle, printed);
        ASSERT_TRUE(world.Until([&] { return !watch.Next(); })) << world.Logged();
        EXPECT_EQ(watch.Finish(App::FrameWatch::Display::Headless), App::ClientRunner::STOPPED_AT_NOTICE)
            << printed.str();
        EXPECT_NE(printed.str().find("A notice waits for a tap"), std::string::npos) << printed.str();
        EXPECT_NE(printed.str().find("セーブデータを読み込めませんでした。"), std::string::npos)
            << printed.str();

        // The start's settings load and the title's id each meet the file and say so.
        int notices = 0;
        while (notices < 3) {
            const std::optional<std::string> notice = world.AnswerNotice(1000);
            if (!notice) {
                break;
            }
            ++notices;
            EXPECT_NE(notice->find("セーブデータを読み込めませんでした。"), std::string::npos) << *notice;
            world.Until([] { return Shown<UI::Scene::Common::Dialog::SingleButtonDialog>() == nullptr; },
                        100);
        }
        EXPECT_EQ(notices, 2);
        ASSERT_TRUE(world.UntilTitleWaits()) << "stopped at " << world.Scene() << world.Logged();
        const auto* title = Shown<UI::Scene::Title::TIT001::SceneManager>();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(Read(title->GetParts().mainPanel->GetParts().playerIdText), "ID:");

        ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("TapArea")));
        const std::optional<std::string> tapped = world.AnswerNotice();
        ASSERT_TRUE(tapped) << world.Logged();
        EXPECT_NE(tapped->find("セーブデータを読み込めませんでした。"), std::string::npos) << *tapped;
        EXPECT_EQ(world.Server().Log().Count("/user/create"), 0U);
        EXPECT_EQ(world.Server().Log().Count("/login"), 0U);

        ASSERT_TRUE(world.UntilTouchable()) << world.Logged();
        ASSERT_TRUE(world.OpenTitleDataLinking()) << world.Logged();
        EXPECT_EQ(world.Trail().Scenes().back(), "TIT001");
        EXPECT_TRUE(text(folder / "data.bin") == damaged) << "the save file was rewritten";
    }
}

// A stored runtime manifest of 200 MB in the data folder was read whole before it was found no
// manifest and rewritten: the start took three times as long and five times the memory. It is
// refused by its size, unread; the start reaches the title and the defaults stand in the file.
TEST(ClientStartupTest, AHugeStoredRuntimeManifestIsRefusedUnreadAndTheStartReachesTheTitle) {
    using KestroFramework::Settings::App::AppSettings;
    const Tests::Support::TempDirectory data;
    const std::filesystem::path manifest = data / AppSettings::APP_STORED_RUNTIME_MANIFEST_DOMAIN /
                                           AppSettings::APP_STORED_RUNTIME_MANIFEST_FILENAME;
    std::filesystem::create_directories(manifest.parent_path());
    std::ofstream(manifest, std::ios::binary)
        << KestroFramework::AppManifest::RuntimeManifestObject().ToJson();
    // Holes read as zeros: the size costs a reader its whole length, and the disk nothing.
    std::filesystem::resize_file(manifest, std::uintmax_t{200} << 20);

    ClientWorld::Setup setup;
    setup.dataHome = data.Path();
    ClientWorld world(setup);
    ASSERT_TRUE(world.UntilTitleWaits()) << "stopped at " << world.Scene() << world.Logged();
    EXPECT_NE(world.Logged().find("stored runtime manifest refused unread"), std::string::npos)
        << world.Logged();
    EXPECT_LT(std::filesystem::file_size(manifest),
              KestroFramework::AppManifest::AppManifestStore::MAX_STORED_BYTES);
}

// A FIFO at a local database's path held the first frame in SQLite's open for ever, on the main
// thread: the splash stayed, and a SIGTERM went unanswered. What stands there is looked at first, and
// anything but a regular file fails the check as a damaged file does: the packaged copy takes its
// place (a folder, which no rename replaces and which kept the client on the install's data for
// good, is moved aside with what it holds), the start reaches the title with nothing to tell, and the
// data reads. What stands beside a whole copy, at its journal or its WAL, is never looked at: the copy
// is kept and read.
TEST(ClientStartupTest, WhatIsNoDatabaseFileAtALocalDatabasesPathGivesWayToThePackagedCopy) {
    namespace fs = std::filesystem;
    const Tests::Support::TempDirectory elsewhere;
    const auto whole = [](const fs::path& file) {
        fs::copy_file(Platform::DevicePaths::StreamingAssetsPath() / file.filename(), file);
    };
    const auto beside = [](const fs::path& file, const char* suffix) {
        return fs::path(file.string() + suffix);
    };
    const struct {
        const char* what;
        std::function<void(const fs::path& file)> make;
        const char* told;
        // The local copy stays as it was, with what was put beside it.
        bool kept = false;
    } cases[] = {
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         "the local file fails its check"},
        {"a link to a FIFO",
         [&](const fs::path& file) {
             const fs::path fifo = elsewhere / file.filename();
             ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
             fs::create_symlink(fifo, file);
         },
         "the local file fails its check"},
        // The device's time is most often older than the package's: the copy is then simply replaced
        // as a stale one, with nothing to log.
        {"a link to an endless device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
         nullptr},
        {"a folder holding a file",
         [](const fs::path& file) {
             fs::create_directory(file);
             std::ofstream(file / "held") << "held";
         },
         "the local file fails its check"},
        {"a file of 200 MB",
         [](const fs::path& file) {
             std::ofstream(file, std::ios::binary) << "SQLite format 3";
             fs::resize_file(file, std::uintmax_t{200} << 20);
         },
         "the local file fails its check"},
        {"a FIFO at the rollback journal beside a whole copy",
         [&](const fs::path& file) {
             whole(file);
             ASSERT_EQ(::mkfifo(beside(file, "-journal").c_str(), 0600), 0);
         },
         nullptr, true},
        // The sample databases keep a rollback journal, and SQLite opens no WAL beside one of those:
        // the copy is made a WAL database first.
        {"a FIFO at the WAL beside a whole WAL copy",
         [&](const fs::path& file) {
             whole(file);
             Platform::Sqlite::Database::Open(file.string(), Platform::Sqlite::OpenMode::ReadWrite)
                 ->Execute("PRAGMA journal_mode=WAL");
             ASSERT_EQ(::mkfifo(beside(file, "-wal").c_str(), 0600), 0);
         },
         nullptr, true},
    };
    for (const char* name : {"master", "resource"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(name) + ": " + c.what);
            ClientWorld world;
            const fs::path file = Platform::DevicePaths::FilesPath() / (std::string(name) + ".db");
            c.make(file);
            const Tests::Support::FifoWatchdog watchdog(
                {file, beside(file, "-journal"), beside(file, "-wal")});

            ASSERT_TRUE(world.UntilTitleWaits()) << "stopped at " << world.Scene() << world.Logged();
            EXPECT_EQ(Shown<UI::Scene::Common::Dialog::SingleButtonDialog>(), nullptr) << "nothing to tell";
            if (c.told != nullptr) {
                EXPECT_NE(world.Logged().find("database " + std::string(name) + ": "), std::string::npos)
                    << world.Logged();
                EXPECT_NE(world.Logged().find(c.told), std::string::npos) << world.Logged();
            }
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << "a copy stands in its place";
            if (c.kept) {
                EXPECT_TRUE(fs::is_fifo(fs::symlink_status(beside(file, "-journal"))) ||
                            fs::is_fifo(fs::symlink_status(beside(file, "-wal"))))
                    << "the copy was replaced as if what stood beside it mattered";
            } else {
                EXPECT_FALSE(fs::exists(fs::symlink_status(beside(file, "-journal"))));
                EXPECT_FALSE(fs::exists(fs::symlink_status(beside(file, "-wal"))));
            }
            EXPECT_TRUE(Infrastructure::DB::Connection::Master()->QuickCheck());
            EXPECT_TRUE(Infrastructure::DB::Connection::Resource()->QuickCheck());
        }
    }
}

// A save that reads but whose account the server refuses (another device's, a changed id): every
// title tap sent the login, met its refusal, and showed nothing. Each tap now says that the save data
// could not log in and points to the title's data linking, which opens.
TEST(ClientStartupTest, ALoginRefusedOnTheTitleIsToldWithTheWayToTakeAnAccountOver) {
    namespace SaveData = Infrastructure::SaveData;
    ClientWorld world;
    SaveData::SaveDataConnection::Instance().Save(
        SaveData::Data("u-elsewhere", "k-elsewhere", std::nullopt, false, false, true, std::nullopt,
                       Platform::DateTime::MinValue(), std::nullopt));
    ASSERT_TRUE(world.UntilTitleWaits()) << "stopped at " << world.Scene() << world.Logged();
    for (std::size_t tap = 1; tap <= 2; ++tap) {
        SCOPED_TRACE(tap);
        ASSERT_TRUE(world.TapWhenShown(ClientWorld::Named("TapArea")));
        const std::optional<std::string> told = world.AnswerNotice();
        ASSERT_TRUE(told) << world.Logged();
        EXPECT_NE(told->find("エラーコード[11000011]"), std::string::npos) << *told;
        EXPECT_NE(told->find("ログインできませんでした。"), std::string::npos) << *told;
        EXPECT_NE(told->find("「データ連携」"), std::string::npos) << *told;
        EXPECT_EQ(world.Server().Log().Count("/login"), tap);
        ASSERT_TRUE(world.UntilTouchable()) << world.Logged();
        EXPECT_EQ(world.Scene(), "TIT001");
    }
    EXPECT_EQ(world.Server().Log().Count("/user/create"), 0U);
    ASSERT_TRUE(world.OpenTitleDataLinking()) << world.Logged();
}

}  // namespace
}  // namespace VRDA::EndToEnd
