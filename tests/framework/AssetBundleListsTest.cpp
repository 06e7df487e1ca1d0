/*
 * Checks how asset-bundle lists are parsed, named, looked up, stored and downloaded. The plain
 * tests work on lists built by hand and on a loader of their own. The fixture boots a framework,
 * points its runtime manifest at a loopback server and steps the host until callbacks have written
 * their outcome strings. A download takes the feature from None through ListDownoading to Ready,
 * or back to None if it fails before the loader gets the list, so tests read the state together
 * with the stored lists and the outcomes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "framework/AppManifest/RuntimeManifestObject.h"
#include "framework/AssetBundles/AssetBundleList.h"
#include "framework/AssetBundles/AssetBundleListDownloader.h"
#include "framework/AssetBundles/AssetBundleListStorage.h"
#include "framework/AssetBundles/AssetBundleLoader.h"
#include "framework/AssetBundles/SafeNames.h"
#include "framework/Kestro.h"
#include "framework/Persistence/Files/FilePersistence.h"
#include "framework/Settings/App/AppSettings.h"
#include "infrastructure/net/asset/Version.h"
#include "platform/core/Log.h"
#include "platform/engine/HeadlessHost.h"
#include "tests/support/HangGuard.h"
#include "tests/support/content/FakeContentServer.h"
#include "tests/support/fakes/FakeClock.h"
#include "tests/support/framework/KestroTestGuard.h"

namespace {

using VRDA::Tests::Support::HANG_GUARD;
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using KestroFramework::Kestro;
using KestroFramework::KestroStatus;
using KestroFramework::AssetBundles::AssetBundleInfo;
using KestroFramework::AssetBundles::AssetBundleList;
using KestroFramework::AssetBundles::AssetBundleListDownloader;
using KestroFramework::AssetBundles::AssetBundleLoader;
using KestroFramework::AssetBundles::SafeNames;
using Platform::Engine::HeadlessHost;
using State = Kestro::AssetBundlesFeatureState;
using VRDA::Tests::Support::FakeContentServer;
using Mode = FakeContentServer::Mode;
using VRDA::Tests::Support::KestroTestGuard;

// Gives the packages it builds the same crc and hash and no dependencies, so they differ by name,
// assets and size alone.
AssetBundleInfo Info(std::string name, std::vector<std::string> assets, std::int64_t size) {
    return AssetBundleInfo(std::move(name), std::move(assets), {}, 1, "00112233445566778899aabbccddeeff",
                           size);
}

// Identity, packages and version are the caller's; the target stays Android, which is also the
// folder name in the server's URLs.
AssetBundleList List(std::string identity, std::vector<AssetBundleInfo> packages,
                     std::string version = "1.0.0") {
    AssetBundleList list;
    list.identity = std::move(identity);
    list.target = "Android";
    list.version = std::move(version);
    list.assetBundles = std::move(packages);
    return list;
}

TEST(AssetBundleListTest, JsonRoundTripsAndNullsReadAsEmpty) {
    // The numbers sit at the edges of their types. 4294967295 is the largest unsigned 32-bit
    // value, and 9007199254740993 is 2^53 + 1, which a double cannot hold: read through one, it
    // would come back as 9007199254740992.
    const AssetBundleList list = List(
        "main_assets",
        {AssetBundleInfo("ui/common", {"frame", "icon"}, {"base"}, 4294967295u, "00ff", 9007199254740993)});
    const std::string json = list.ToJson();
    EXPECT_EQ(
        json,
        R"({"identity":"main_assets","target":"Android","version":"1.0.0","assetBundles":[{"bundleName":"ui/common",)"
        R"("assetNames":["frame","icon"],"dependsBundleNames":["base"],"crc":4294967295,"hash":"00ff","size":9007199254740993}]})");
    EXPECT_EQ(AssetBundleList::FromJson(json), list);
    // A null string reads as empty text and a null array as an empty list. Keys that are absent,
    // and the unknown key extra, raise no error.
    const auto nulls = AssetBundleList::FromJson(
        R"({"identity":null,"assetBundles":[{"assetNames":null,"dependsBundleNames":null,"extra":[1]}]})");
    EXPECT_EQ(nulls.identity, "");
    ASSERT_EQ(nulls.assetBundles.size(), 1u);
    EXPECT_TRUE(nulls.assetBundles[0].assetNames.empty());
    EXPECT_EQ(List("x", {}).ToJson(),
              R"({"identity":"x","target":"Android","version":"1.0.0","assetBundles":[]})");
    // A negative crc is refused with an exception instead of wrapping round to a large unsigned
    // value.
    EXPECT_THROW(AssetBundleList::FromJson(R"({"assetBundles":[{"crc":-1}]})"), Platform::Exception);
}

TEST(AssetBundleListTest, IsEmptyMeansNoSizeNoAssetOrNoName) {
    EXPECT_FALSE(AssetBundleInfo::IsEmpty(Info("a", {"x"}, 1)));
    // This row and the next two each change one field of the full record above, which shows that
    // any one of the three is enough to make it empty.
    EXPECT_TRUE(AssetBundleInfo::IsEmpty(Info("a", {"x"}, 0)));
    EXPECT_TRUE(AssetBundleInfo::IsEmpty(Info("a", {}, 1)));
    EXPECT_TRUE(AssetBundleInfo::IsEmpty(Info("", {"x"}, 1)));
    EXPECT_TRUE(AssetBundleInfo::IsEmpty(AssetBundleInfo()));
}

TEST(AssetBundleListTest, SafeNamesAreSingleSegmentsOrSegmentsJoinedBySlash) {
    struct Case {
        const char* text;
        bool segment;
        bool package;
    };
    // One character over the limit. The string is a named variable because the table below keeps a
    // bare pointer to its text.
    const std::string longName(SafeNames::MAX_SEGMENT_LENGTH + 1, 'a');
    const Case cases[] = {
        {"main_assets", true, true},
        {"1.0.3", true, true},
        {"ui/common", false, true},
        {"", false, false},
        {".", false, false},
        {"..", false, false},
        {"a/../b", false, false},
        {"/a", false, false},
        {"a/", false, false},
        {"a b", false, false},
        {"a%2F", false, false},
        {"a\\b", false, false},
        {longName.c_str(), false, false},
    };
    for (const auto& c : cases) {
        // The two checks differ on ui/common alone: a slash may join the parts of a package name
        // but may not appear in a segment, which is the rule for identities and versions.
        EXPECT_EQ(SafeNames::IsSafeSegment(c.text), c.segment) << c.text;
        EXPECT_EQ(SafeNames::IsSafePackageName(c.text), c.package) << c.text;
    }
    // An empty answer means no problem was found. Each list after this one breaks a single part:
    // the identity, the version, then a package name.
    EXPECT_EQ(SafeNames::ProblemOf(List("main_assets", {Info("ok/pkg", {"a"}, 1)})), "");
    EXPECT_NE(SafeNames::ProblemOf(List("../main", {})), "");
    EXPECT_NE(SafeNames::ProblemOf(List("main", {}, "1/../2")), "");
    EXPECT_NE(SafeNames::ProblemOf(List("main", {Info("../x", {"a"}, 1)})), "");
}

TEST(AssetBundleListStorageTest, LookupsWalkTheListsInTheOrderTheyCame) {
    AssetBundleLoader loader([](const std::string& identity) { return "https://cdn/" + identity + "/"; });
    loader.UpdateAssetBundleList(List("main_assets", {Info("a", {"x", "y"}, 10), Info("shared", {"s"}, 0)}));
    loader.UpdateAssetBundleList(List("voice_assets", {Info("shared", {"s2"}, 5), Info("v", {"x"}, 7)}));
    // The same identity again replaces the first list in its old place, so the order stays
    // main_assets, voice_assets. Package a now weighs 11 instead of 10.
    loader.UpdateAssetBundleList(
        List("main_assets", {Info("a", {"x", "y"}, 11), Info("shared", {"s"}, 0)}, "1.0.1"));

    // A record of size 0 counts as absent and the next list is asked.
    EXPECT_EQ(loader.AssetBundleInfoFromBundleName("shared").size, 5);
    EXPECT_TRUE(AssetBundleInfo::IsEmpty(loader.AssetBundleInfoFromBundleName("missing")));
    // a gives 11. shared is 0 in main_assets, so the 5 from voice_assets counts, and missing adds
    // nothing: 16 in total.
    EXPECT_EQ(loader.GetAssetBundlesWeight({"a", "shared", "missing"}), 11 + 0 + 5);
    // The names are gathered list by list without removing duplicates, and the record of size 0 is
    // included.
    EXPECT_EQ(loader.GetWholeBundleNames(), (std::vector<std::string>{"a", "shared", "shared", "v"}));
    EXPECT_EQ(loader.GetAssetBundleDownloadUrl("a"), "https://cdn/main_assets/a");
    // A name in two lists ends with the URL of the list visited last.
    EXPECT_EQ(loader.GetAssetBundleDownloadUrl("shared"), "https://cdn/voice_assets/shared");
    // A later asset of the same name wins.
    EXPECT_EQ(loader.assetNamesAndAssetBundleNamesDict.at("x"), "v");
    EXPECT_EQ(loader.assetNamesAndAssetBundleNamesDict.at("s2"), "shared");
    EXPECT_EQ(loader.bundleListStorage->CurrentAssetBundleListInfos(),
              "list:main_assets ver:1.0.1, list:voice_assets ver:1.0.0");
    EXPECT_EQ(loader.GetAssetBundleListByIdentity("main_assets").version, "1.0.1");
}

// The framework booted on a headless frame loop, its lists on a loopback content server, its
// response handling the basic one.
class AssetBundleListsTest : public ::testing::Test {
protected:
    // The scene is booted before the framework is made, and three frames run before the framework
    // is changed, so what start-up does in those frames cannot undo the settings below.
    AssetBundleListsTest() {
        host.BootEmptyScene();
        guard = std::make_unique<KestroTestGuard>();
        host.Step(3);
        Kestro& kestro = guard->Framework();
        // The manifest store may already exist after those frames, so it is set up here only if it
        // does not.
        if (!kestro._appManifestStore) {
            kestro.InitializeAppManifest();
        }
        kestro.httpResponseHandlingDelegate = &AssetBundleListDownloader::BasicResponseHandlingDelegate;
        kestro.assetBundleListGetRequestHeaderDelegate =
            &AssetBundleListDownloader::BasicRequestHeaderDelegate;
        // Puts the feature at None whatever start-up found, so each test begins with no lists
        // ready.
        kestro.assetBundleFeatState = State::None;
        // The loop edits a copy. The new download addresses take effect when the copy is handed
        // back at the end, and they must be in place before a test asks for a URL.
        auto manifest = Kestro::Manifest_LoadRuntimeManifest();
        for (auto& info : manifest.resourceInfos) {
            info.listDownloadUrl = server.BaseUrl();
        }
        Kestro::Manifest_UpdateRuntimeManifest(manifest);
    }

    Kestro& Framework() { return guard->Framework(); }
    // The condition is tested before the deadline and before the first step, so one that already
    // holds costs no frame. The deadline uses the real steady clock and still ends the wait when a
    // test replaces the platform clock. The short sleep gives replies time to arrive between
    // frames.
    bool StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            host.Step(1);
            std::this_thread::sleep_for(200us);
        }
        return true;
    }
    // This callback and the one from Failed write to the same vector, so a download that reported
    // both ways would show as two entries.
    Kestro::ListDownloadSucceeded Succeeded() {
        return [this](Kestro::ListDownloadResult result) {
            outcomes.push_back("ok|" + std::to_string(static_cast<int>(result)));
        };
    }
    // The four parts are the error kind as a number, the code that came with it, and the reason,
    // after the word fail.
    Kestro::ListDownloadFailed Failed() {
        return [this](Kestro::ListDownloadErrorAndCode error, const std::string& reason, KestroStatus) {
            outcomes.push_back("fail|" + std::to_string(static_cast<int>(error.error)) + "|" +
                               std::to_string(error.code) + "|" + reason);
        };
    }
    // Holds one file per list, named by the identity with no extension.
    fs::path StoredFolder() const { return guard->BasePath() / "assetbundles"; }

    // Declared before guard, so the framework is torn down while the host still exists.
    HeadlessHost host;
    std::unique_ptr<KestroTestGuard> guard;
    FakeContentServer server;
    std::vector<std::string> outcomes;
};

TEST_F(AssetBundleListsTest, UrlsFollowTheManifestVersions) {
    const std::string base = server.BaseUrl();
    // The path repeats the identity as folder and as file name, with target and version between
    // them, and the URLs follow the manifest's order. Later tests rely on that order when they
    // index this vector.
    EXPECT_EQ(Framework().OnAssetBundleListUrlsRequired(),
              (std::vector<std::string>{base + "/main_assets/Android/1.0.0/main_assets.json",
                                        base + "/music_assets/Android/1.0.0/music_assets.json",
                                        base + "/voice_assets/Android/1.0.0/voice_assets.json"}));
    EXPECT_EQ(Framework().OnAssetBundleDownloadUrlRequired("voice_assets"),
              base + "/voice_assets/Android/1.0.0/");
    // Records the new version in the manifest without downloading anything; the URL built next
    // already contains 1.0.2.
    Framework().OnUpdateToNewAssetBundleList("main_assets", "1.0.2");
    EXPECT_EQ(Framework().OnAssetBundleDownloadUrlRequired("main_assets"),
              base + "/main_assets/Android/1.0.2/");
    try {
        Framework().OnAssetBundleListDownloadUrlRequired("movie_assets");
        // Reached if nothing was thrown. The try block is used instead of EXPECT_THROW because the
        // message itself is compared.
        ADD_FAILURE() << "no error";
    } catch (const Platform::Exception& e) {
        EXPECT_EQ(
            e.Message(),
            "failed to detect bundle info from runtime manifest. requested listIdentity:movie_assets is not "
            "contained in runtime manifest.");
    }
}

TEST_F(AssetBundleListsTest, StoredCopiesAreReadBackAndBadOnesSkipped) {
    const AssetBundleList main = List("main_assets", {Info("a", {"x"}, 1)});
    // This store also creates the folder that the files below are written into, so the test stops
    // if it fails.
    ASSERT_TRUE(Framework().StoreAssetBundleListToStorage(main));
    // The identity becomes a file name, so one that is empty, names a folder or contains a slash
    // is refused before it reaches the disk.
    for (const char* identity : {"", ".", "..", "a/b", "../up"}) {
        EXPECT_FALSE(Framework().StoreAssetBundleListToStorage(List(identity, {}))) << identity;
    }
    // These files are written directly, because the store call would refuse some of them. Each
    // ofstream is a temporary that closes at the end of its statement, so the files are complete
    // before they are read.
    std::ofstream(StoredFolder() / ".hidden") << main.ToJson();
    std::ofstream(StoredFolder() / "broken") << R"({"identity":"broken","assetBundles":[)";
    // The identity is acceptable and the JSON is whole; the package name alone makes this list
    // unusable.
    std::ofstream(StoredFolder() / "evil") << List("evil", {Info("../../etc", {"x"}, 1)}).ToJson();
    // Whole and valid, but past the size of any list: read whole at every start before it was parsed.
    std::ofstream(StoredFolder() / "padded") << List("padded", {Info("a", {"x"}, 1)}).ToJson()
                                             << std::string(AssetBundleList::MAX_STORED_BYTES, ' ');
    Platform::Log::ScopedCapture log;
    const auto lists = Kestro::AssetBundle_AssetBundleLists();
    // Of the five files in the folder, one is returned. A bad file is skipped with a log line and
    // does not stop the others from being read.
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0], main);
    EXPECT_TRUE(log.Contains("broken"));
    EXPECT_TRUE(log.Contains("evil"));
    EXPECT_TRUE(log.Contains("stored assetBundleList padded skipped"));
    EXPECT_TRUE(Framework().DeleteAssetBundleListsFromStorage());
    // The second call returns false because the first left nothing to delete.
    EXPECT_FALSE(Framework().DeleteAssetBundleListsFromStorage());
}

TEST_F(AssetBundleListsTest, DownloadIfNeedFetchesStoresAndHandsOverEveryList) {
    Kestro::AssetBundle_DownloadAssetBundleListsIfNeed(Succeeded(), Failed());
    // Read before a frame has run: the state changes inside the call, which is what lets a second
    // call be refused as busy.
    EXPECT_EQ(Framework().assetBundleFeatState, State::ListDownoading);
    ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
    // Three lists were fetched but success is reported once, with result 1.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"ok|1"}));
    EXPECT_EQ(Framework().assetBundleFeatState, State::Ready);
    EXPECT_EQ(Kestro::AssetBundle_AssetBundleLists().size(), 3u);
    ASSERT_NE(Framework()._assetBundleLoader, nullptr);
    EXPECT_EQ(Framework()._assetBundleLoader->GetAssetBundleDownloadUrl("title"),
              server.Url(server.PackagePath("main_assets", "title")));
    EXPECT_EQ(Framework()._assetBundleLoader->AssetBundleInfoFromBundleName("title").dependsBundleNames,
              (std::vector<std::string>{"common"}));
    EXPECT_EQ(server.RequestCount(server.ListPath("voice_assets")), 1);

    // Ready: nothing more to fetch.
    outcomes.clear();
    Kestro::AssetBundle_DownloadAssetBundleListsIfNeed(Succeeded(), Failed());
    // Result 0 comes back before the call returns, and the request total stays at 3.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"ok|0"}));
    EXPECT_EQ(server.TotalRequests(), 3);
}

TEST_F(AssetBundleListsTest, FirstFailureIsReportedOnceAndLeavesTheFeatureNone) {
    server.SetMode(server.ListPath("main_assets"), Mode::NotFound);
    // The first URL is main_assets, which answers 404, and the second is music_assets, which is
    // served normally.
    const auto urls = Framework().OnAssetBundleListUrlsRequired();
    // Two URLs are passed instead of the manifest's three, so the wait below expects exactly two
    // requests.
    Framework().Internal_AssetBundle_DownloadAssetBundleListFromUrl({urls[0], urls[1]}, Succeeded(),
                                                                    Failed());
    ASSERT_TRUE(StepUntil([&] { return server.TotalRequests() == 2 && !outcomes.empty(); }));
    // Ten more frames give the second list time to finish; a second report of either kind would
    // break the size check that follows.
    host.Step(10);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0], "fail|2|404|failed to load assetBundle. assetBundleList:" + urls[0] +
                               " was not downloaded. url:" + urls[0]);
    EXPECT_EQ(Framework().assetBundleFeatState, State::None);
    // The list that came after the failure is still stored.
    EXPECT_TRUE(StepUntil([&] { return Kestro::AssetBundle_AssetBundleLists().size() == 1; }));
}

TEST_F(AssetBundleListsTest, RepliesThatAreNotUsableListsFailWithNothingStored) {
    const std::string path = server.ListPath("main_assets");
    // The first two bodies fail as JSON. The other two parse but carry an identity or a package
    // name that must not be used in a path.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not JSON", "<html>gateway</html>"},
        {"cut short", R"({"identity":"main_assets","assetBundles":[{"bundleName":)"},
        {"unsafe identity", List("../evil", {}).ToJson()},
        {"unsafe package", List("main_assets", {Info("../../etc/passwd", {"x"}, 1)}).ToJson()},
    };
    for (const auto& [what, body] : cases) {
        SCOPED_TRACE(what);
        outcomes.clear();
        server.ServeText(path, body);
        Platform::Log::ScopedCapture log;
        Kestro::AssetBundle_DownloadAssetBundleListFromUrlManually(server.Url(path), Succeeded(), Failed());
        ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
        host.Step(3);
        ASSERT_EQ(outcomes.size(), 1u);
        // The code is 200 because the transfer itself worked and the content was refused. The
        // parser's own wording follows the prefix and is left open.
        EXPECT_EQ(outcomes[0].rfind("fail|2|200|assetBundleList:" + server.Url(path) + " is not usable: ", 0),
                  0u)
            << outcomes[0];
        EXPECT_EQ(Framework().assetBundleFeatState, State::None);
        EXPECT_TRUE(Kestro::AssetBundle_AssetBundleLists().empty());
        // A refused list must leave the manifest's versions alone too, or later URLs would be
        // built from its data.
        EXPECT_EQ(Kestro::Manifest_ResourceVersionDescription(),
                  "main_assets:1.0.0,music_assets:1.0.0,voice_assets:1.0.0");
    }
}

TEST_F(AssetBundleListsTest, AListThatCannotBeStoredOrACallbackThatThrowsIsReportedOnce) {
    using Step = KestroFramework::Persistence::Files::FilePersistence::WriteStep;
    const std::string url = server.Url(server.ListPath("main_assets"));
    const struct {
        const char* name;
        // The write step to fail, or None to let the write go through.
        Step failedWrite;
        bool succeededThrows;
        std::string outcome;
        State state;
        std::size_t stored;
    } cases[] = {
        {"a write that fails", Step::Write, false,
         "fail|3|0|failed to store assetBundleList info to device. downloaded list identity:main_assets",
         State::None, 0},
        {"a success callback that throws", Step::None, true, "ok|1", State::Ready, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        outcomes.clear();
        // Removes what an earlier case stored. The result is ignored because in the first case
        // there is nothing to delete.
        Framework().DeleteAssetBundleListsFromStorage();
        Framework().assetBundleFeatState = State::None;
        Kestro::ListDownloadSucceeded succeeded = Succeeded();
        if (c.succeededThrows) {
            // Records the success before it throws. If the exception were turned into a failure
            // report, outcomes would hold a second entry.
            succeeded = [this](Kestro::ListDownloadResult result) {
                Succeeded()(result);
                throw Platform::InvalidOperationException("the caller's own fault");
            };
        }
        // Armed right before the download, so that the list's own write is the next one to meet
        // it.
        KestroFramework::Persistence::Files::FilePersistence::FailNextWriteForTesting(c.failedWrite);
        Platform::Log::ScopedCapture log;
        Kestro::AssetBundle_DownloadAssetBundleListFromUrlManually(url, succeeded, Failed());
        ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
        host.Step(5);
        // Disarmed again so that an unused failure cannot reach a later write.
        KestroFramework::Persistence::Files::FilePersistence::FailNextWriteForTesting(Step::None);
        EXPECT_EQ(outcomes, (std::vector<std::string>{c.outcome}));
        // A failed write returns the feature to None. A throwing callback does not: the list was
        // already stored and handed over, so the state stays Ready and the exception goes to the
        // log.
        EXPECT_EQ(Framework().assetBundleFeatState, c.state);
        EXPECT_EQ(Kestro::AssetBundle_AssetBundleLists().size(), c.stored);
        if (c.succeededThrows) {
            EXPECT_TRUE(log.Contains("the caller's own fault"));
        }
    }
}

TEST_F(AssetBundleListsTest, ListDeadlineAndBusyStates) {
    Platform::FakeClock clock;
    // Declared after the clock it refers to, so the override is lifted before that clock is
    // destroyed.
    Platform::ScopedClockOverride clockScope{clock};
    server.SetModeForAll(Mode::NeverAnswer);
    const std::string url = server.Url(server.ListPath("music_assets"));
    // The last argument is the deadline in seconds, measured on the fake clock.
    Kestro::AssetBundle_DownloadAssetBundleListFromUrlManually(url, Succeeded(), Failed(), 5);
    ASSERT_TRUE(StepUntil([&] { return server.TotalRequests() == 1; }));

    // Both calls are refused while the first download is open, each with its own reason and before
    // a frame has run. Neither disturbs the running download, which still ends by its deadline
    // below.
    Kestro::AssetBundle_DownloadAssetBundleListsIfNeed(Succeeded(), Failed());
    Kestro::AssetBundle_DownloadAssetBundleListFromUrlManually(url, Succeeded(), Failed());
    EXPECT_EQ(outcomes,
              (std::vector<std::string>{
                  "fail|1|0|already downloading.",
                  "fail|1|0|already downloading another AssetBundleList. please wait finish downloading."}));
    outcomes.clear();
    // Frames do not move the fake clock, so stepping alone cannot make the deadline pass.
    host.Step(5);
    EXPECT_TRUE(outcomes.empty()) << "the deadline has not passed";
    // Six seconds is past the five allowed, and the timeout is noticed on a following step.
    clock.Advance(Platform::TimeSpan::FromSeconds(6));
    ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
    // The server sent no reply, so the 408 is supplied on the client side.
    EXPECT_EQ(outcomes[0], "fail|2|408|timeout to download assetBundleList:" + url + " url:" + url);
    EXPECT_EQ(Framework().assetBundleFeatState, State::None);
}

TEST_F(AssetBundleListsTest, ListTheLoaderRefusesIsReportedOnceAndTheFeatureIsReady) {
    // Puts a well-formed list on the server under an identity the runtime manifest does not have.
    server.AddVersion(FakeContentServer::DefaultFixture() / "music_assets", "movie_assets", "1.0.0");
    Kestro::AssetBundle_DownloadAssetBundleListFromUrlManually(server.Url(server.ListPath("movie_assets")),
                                                               Succeeded(), Failed());
    ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
    host.Step(3);
    ASSERT_EQ(outcomes.size(), 1u);
    // The download and the storing went through, and the refusal comes when the loader is given
    // the list. Hence kind 4 with code 0, and a feature that ends Ready instead of None.
    EXPECT_EQ(outcomes[0].rfind("fail|4|0|", 0), 0u) << outcomes[0];
    EXPECT_NE(outcomes[0].find("movie_assets is not contained in runtime manifest."), std::string::npos);
    EXPECT_EQ(Framework().assetBundleFeatState, State::Ready);
}

TEST(AssetBundleListsWithoutFrameworkTest, DownloadIfNeedIsRefusedAtOnce) {
    // The refusal below depends on no framework being alive, so one left over from another test
    // stops this one here.
    ASSERT_EQ(Kestro::kestro, nullptr);
    std::string reason;
    Kestro::AssetBundle_DownloadAssetBundleListsIfNeed(
        [](Kestro::ListDownloadResult) {},
        [&](Kestro::ListDownloadErrorAndCode error, const std::string& why, KestroStatus) {
            reason = std::to_string(static_cast<int>(error.error)) + "|" + why;
        });
    // Without a framework there is no frame loop to wait for, so the reason is already set when
    // the call returns.
    EXPECT_EQ(reason, "0|Kestro not ready.");
}

}  // namespace
