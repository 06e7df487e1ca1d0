#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>

#include "framework/AppManifest/AppManifestStore.h"
#include "framework/AppManifest/AppManifestStoreSettings.h"
#include "framework/Kestro.h"
#include "framework/Settings/App/AppSettings.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "tests/support/framework/KestroTestGuard.h"

namespace {

namespace fs = std::filesystem;
using KestroFramework::Kestro;
using KestroFramework::AppManifest::AppManifestStore;
using KestroFramework::AppManifest::AppManifestStoreSettings;
using KestroFramework::AppManifest::BuildManifest;
using KestroFramework::AppManifest::RuntimeManifestObject;
using KestroFramework::Settings::App::AppSettings;
using VRDA::Tests::Support::KestroTestGuard;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class RuntimeManifestTest : public ::testing::Test {
protected:
    fs::path ManifestFile() const {
        return guard.BasePath() / AppSettings::APP_STORED_RUNTIME_MANIFEST_DOMAIN /
               AppSettings::APP_STORED_RUNTIME_MANIFEST_FILENAME;
    }
    std::string Versions() const { return Kestro::Manifest_ResourceVersionDescription(); }

    KestroTestGuard guard;
};

TEST_F(RuntimeManifestTest, FirstRunWritesTheThreeDefaultLists) {
    guard.Framework().InitializeAppManifest();
    const std::string base = AppSettings::ContentServerBaseUrl();
    EXPECT_EQ(ReadFile(ManifestFile()),
              R"({"resourceInfos":[{"listIdentity":"main_assets","listDownloadUrl":")" + base +
                  R"(","listVersion":"1.0.0"},{"listIdentity":"music_assets","listDownloadUrl":")" + base +
                  R"(","listVersion":"1.0.0"},{"listIdentity":"voice_assets","listDownloadUrl":")" + base +
                  R"(","listVersion":"1.0.0"}]})");
    EXPECT_EQ(Versions(), "main_assets:1.0.0,music_assets:1.0.0,voice_assets:1.0.0");
}

TEST_F(RuntimeManifestTest, StoredVersionsChangeOneEntryAndOutliveTheStore) {
    guard.Framework().InitializeAppManifest();
    guard.Framework().OnUpdateToNewAssetBundleList("music_assets", "1.0.3");
    guard.Framework().OnUpdateToNewAssetBundleList("movie_assets", "9.9.9");
    EXPECT_EQ(Versions(), "main_assets:1.0.0,music_assets:1.0.3,voice_assets:1.0.0");

    // A new store over the same folder (the next run) reads the file back.
    guard.Framework().InitializeAppManifest();
    EXPECT_EQ(Versions(), "main_assets:1.0.0,music_assets:1.0.3,voice_assets:1.0.0");
    EXPECT_NE(ReadFile(ManifestFile()).find(R"("music_assets","listDownloadUrl")"), std::string::npos);

    guard.Framework().OnRestoreRuntimeManifest();
    EXPECT_EQ(Versions(), "main_assets:1.0.0,music_assets:1.0.0,voice_assets:1.0.0");
    EXPECT_EQ(ReadFile(ManifestFile()), RuntimeManifestObject().ToJson());
}

TEST_F(RuntimeManifestTest, LiveObjectChangesAreSeenAndRenewPutsBackTheDefaults) {
    guard.Framework().InitializeAppManifest();
    Kestro::Manifest_LoadRuntimeManifest().resourceInfos[0].listVersion = "2.0.0";
    EXPECT_EQ(Versions(), "main_assets:2.0.0,music_assets:1.0.0,voice_assets:1.0.0");
    EXPECT_EQ(ReadFile(ManifestFile()), RuntimeManifestObject().ToJson()) << "not written until updated";
    Kestro::Debug_Manifest_RenewRuntimeManifest();
    EXPECT_EQ(Versions(), "main_assets:1.0.0,music_assets:1.0.0,voice_assets:1.0.0");
}

TEST_F(RuntimeManifestTest, StoredTextThatDoesNotParseFallsBackToTheDefaults) {
    fs::create_directories(ManifestFile().parent_path());
    std::ofstream(ManifestFile()) << R"({"resourceInfos":[{"listIdentity":)";
    Platform::Log::ScopedCapture log;
    guard.Framework().InitializeAppManifest();
    EXPECT_EQ(Versions(), "main_assets:1.0.0,music_assets:1.0.0,voice_assets:1.0.0");
    EXPECT_EQ(ReadFile(ManifestFile()), RuntimeManifestObject().ToJson());
    EXPECT_TRUE(log.Contains("runtime manifest"));
}

// A FIFO in the manifest's place held the start in its open for ever, and a manifest of any size was
// read whole (200 MB took a minute and half a gigabyte). Neither is a manifest this app wrote: it
// is refused unread and the defaults are written in its place.
TEST_F(RuntimeManifestTest, AStoredManifestThatIsNoFileOrTooLargeIsRefusedUnread) {
    RuntimeManifestObject stored;
    stored.resourceInfos[1].listVersion = "9.9.9";
    const std::string text = stored.ToJson();
    const auto padded = [&text](std::size_t size) { return text + std::string(size - text.size(), ' '); };
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        bool refused;
    } cases[] = {
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, true},
        {"a manifest one byte past the bound",
         [&](const fs::path& file) { std::ofstream(file) << padded(AppManifestStore::MAX_STORED_BYTES + 1); },
         true},
        {"a manifest at the bound",
         [&](const fs::path& file) { std::ofstream(file) << padded(AppManifestStore::MAX_STORED_BYTES); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directories(ManifestFile().parent_path());
        fs::remove(ManifestFile());
        c.make(ManifestFile());
        Platform::Log::ScopedCapture log;
        // On a thread of its own, so that a read that waits on a FIFO fails the test rather than
        // holding the suite: past the watchdog the FIFO is given a writer, which ends the wait.
        auto loaded = std::async(std::launch::async, [this] { guard.Framework().InitializeAppManifest(); });
        if (loaded.wait_for(std::chrono::minutes(3)) != std::future_status::ready) {
            ADD_FAILURE() << "the manifest's load waited on its file";
            const int writer = ::open(ManifestFile().c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) {
                ::close(writer);
            }
        }
        loaded.get();
        if (c.refused) {
            EXPECT_EQ(Versions(), "main_assets:1.0.0,music_assets:1.0.0,voice_assets:1.0.0");
            EXPECT_TRUE(log.Contains("stored runtime manifest refused unread"));
            EXPECT_TRUE(fs::is_regular_file(ManifestFile()));
            EXPECT_EQ(ReadFile(ManifestFile()), RuntimeManifestObject().ToJson());
        } else {
            EXPECT_EQ(Versions(), "main_assets:1.0.0,music_assets:9.9.9,voice_assets:1.0.0");
            EXPECT_FALSE(log.Contains("runtime manifest"));
        }
    }
}

TEST_F(RuntimeManifestTest, ParamDictHoldsTheBuildFieldsTheEngineVersionAndTheLists) {
    guard.Framework().InitializeAppManifest();
    EXPECT_EQ(Kestro::Manifest_GetBuildManifest().appVersion, "1.0.0");
    EXPECT_EQ(Kestro::Manifest_GetBuildManifest().bundleId, "net.dorvask.vrda");
    const auto& dict = Kestro::Manifest_GetAppManifest();
    EXPECT_EQ(dict.Count(), 14u);
    EXPECT_EQ(dict.At("engineVersion"), BuildManifest::ENGINE_VERSION);
    EXPECT_EQ(dict.At("resourceInfos"), Kestro::Manifest_LoadRuntimeManifest().ResourceInfosJson());
    // An update builds the dictionary anew.
    guard.Framework().OnUpdateToNewAssetBundleList("main_assets", "1.0.1");
    EXPECT_NE(Kestro::Manifest_GetAppManifest().At("resourceInfos").find(R"("listVersion":"1.0.1")"),
              std::string::npos);
}

TEST_F(RuntimeManifestTest, WithoutTheBuildManifestResourceOnlyTheDefaultsRemain) {
    Platform::Assets::Resources::SetPackagePathForTesting(guard.BasePath() / "none.vpk");
    Platform::Log::ScopedCapture quiet;
    guard.Framework().InitializeAppManifest();
    Platform::Assets::Resources::SetPackagePathForTesting(std::nullopt);
    EXPECT_EQ(Kestro::Manifest_GetBuildManifest().appVersion, "1.0.0");
    EXPECT_EQ(Kestro::Manifest_GetAppManifest().Keys(),
              (std::vector<std::string>{"engineVersion", "resourceInfos"}));
}

TEST(AppManifestStoreSettingsTest, PrettifyBreaksCompactJsonIntoLines) {
    struct Case {
        const char* compact;
        const char* pretty;
    };
    const Case cases[] = {
        {R"({"a":"1","b":"2"})", "{\t\n\t\"a\":\"1\",\n\t\"b\":\"2\"\n}"},
        {R"({"l":[{"x":"y"}]})", "{\t\n\t\"l\":[{\t\n\t\"x\":\"y\"\n}]}"},
        {R"([1,2])", "[1,2]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AppManifestStoreSettings::Prettify(c.compact), c.pretty) << c.compact;
    }
}

TEST(RuntimeManifestObjectTest, ToStringDescribesEveryList) {
    RuntimeManifestObject object;
    object.resourceInfos = {{"main_assets", "https://a", "1"}, {"voice_assets", "https://b", "2"}};
    EXPECT_EQ(object.ToString(),
              "AssetBundleListInfos:listIdentity:main_assets listDownloadUrl:https://a listVersion:1,\n"
              "listIdentity:voice_assets listDownloadUrl:https://b listVersion:2");
    // Members missing from stored text keep their defaults; null texts read as empty.
    EXPECT_EQ(RuntimeManifestObject::FromJson("{}").resourceInfos.size(), 3u);
    const auto read = RuntimeManifestObject::FromJson(R"({"x":1,"resourceInfos":[{"listIdentity":null}]})");
    ASSERT_EQ(read.resourceInfos.size(), 1u);
    EXPECT_EQ(read.resourceInfos[0].listIdentity, "");
    EXPECT_EQ(read.ToJson(),
              R"({"resourceInfos":[{"listIdentity":"","listDownloadUrl":"","listVersion":""}]})");
}

}  // namespace
