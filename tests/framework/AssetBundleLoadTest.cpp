/*
 * Loads assets, scenes and packages through a booted framework whose packages come from a fake
 * content server. A test starts loads through the Kestro calls or the loader's own routines, steps
 * frames until callbacks have arrived, and compares the recorded outcome strings with the exact
 * text expected. Request counts on the server tell a real download from a load served out of
 * memory. Those counts run on for the whole test, while the outcomes have to be cleared between
 * parts, because waiting goes by how many have been recorded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "framework/AssetBundles/AssetBundleLoader.h"
#include "framework/Kestro.h"
#include "framework/KestroAssetBundleLoad.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/fakes/FakeClock.h"
#include "tests/support/framework/BootedFramework.h"

namespace {

namespace fs = std::filesystem;
using KestroFramework::Kestro;
using KestroFramework::KestroStatus;
using KestroFramework::AssetBundles::AssetBundleLoader;
using KestroFramework::AssetBundles::AssetBundleLoadError;
using Platform::Assets::TextAsset;
using Platform::Engine::LoadSceneMode;
using Platform::Engine::SceneManager;
using VRDA::Tests::Support::BootedFramework;
using VRDA::Tests::Support::FakeContentServer;
using Mode = FakeContentServer::Mode;

// A copy of the main_assets fixture whose "common" holds other text.
class TempFixture {
public:
    // The whole tree is copied and one text replaced, so a version built from it differs from the
    // fixture in that text alone. The temporary stream closes at the end of its statement, which
    // puts the new text on disk before the constructor returns.
    TempFixture() {
        fs::copy(FakeContentServer::DefaultFixture() / "main_assets", m_dir.Path() / "main_assets",
                 fs::copy_options::recursive);
        std::ofstream(m_dir.Path() / "main_assets" / "common" / "common_text.txt", std::ios::trunc)
            << "changed text\n";
    }
    const fs::path& Path() const { return m_dir.Path(); }

private:
    VRDA::Tests::Support::TempDirectory m_dir;
};

// Tail of the reason reported when a dependent package fails. The recording failure callback drops
// its KestroStatus argument, so this text is where the tests see the status flags.
const std::string STATUS_TEXT = " kestroStatus:  inMaintenance:False  isAuthFailed:False";

class AssetBundleLoadTest : public ::testing::Test {
protected:
    // Records name|error|reason. The callback holds a pointer to the fixture, so it may run on
    // later frames but not after the test has ended.
    Kestro::AssetLoadFailed Failed() {
        return [this](const std::string& name, AssetBundleLoadError error, const std::string& reason,
                      KestroStatus) {
            seen.push_back(name + "|" + std::string(ToString(error)) + "|" + reason);
        };
    }
    // A null asset is recorded as "null" instead of being dereferenced, so a success without an
    // asset shows up as a failed comparison and not as a crash.
    std::function<void(const std::string&, std::shared_ptr<TextAsset>)> Loaded() {
        return [this](const std::string& name, std::shared_ptr<TextAsset> asset) {
            seen.push_back("ok|" + name + "|" + (asset ? std::string(asset->Text()) : std::string("null")));
        };
    }
    void Load(const std::string& assetName) {
        KestroFramework::AssetBundle_LoadAsset<TextAsset>(assetName, Loaded(), Failed());
    }
    // Waits for at least this many outcomes, so a surplus one passes here too. Tests that must
    // rule out a surplus step some more frames and then compare the whole vector.
    bool Outcomes(std::size_t count) {
        return booted.StepUntil([&] { return seen.size() >= count; });
    }
    AssetBundleLoader& Loader() { return *booted.Framework()._assetBundleLoader; }
    FakeContentServer& Server() { return booted.Server(); }
    // The defaults point at version 1.0.0 of main_assets. Each version has its own path and
    // therefore its own count.
    int Requests(const std::string& package, const std::string& identity = "main_assets",
                 const std::string& version = "1.0.0") {
        return Server().RequestCount(Server().PackagePath(identity, package, version));
    }

    BootedFramework booted;
    std::vector<std::string> seen;
};

TEST_F(AssetBundleLoadTest, AssetNoListContainsFailsWithoutADownload) {
    Load("nothing");
    ASSERT_TRUE(Outcomes(1));
    EXPECT_EQ(seen[0],
              "nothing|NotContained|searching asset name:nothing is not contained by any AssetBundles in all "
              "AssetBundleList.");
    // The total for the whole server is zero, so the name was looked up in lists already held and
    // nothing was fetched to answer it.
    EXPECT_EQ(Server().TotalRequests(), 0);
}

TEST_F(AssetBundleLoadTest, TwoRequestsInOneFrameShareOneDownload) {
    // Both loads start before a frame is stepped, so the second must join the transfer of the
    // first: two outcomes, one request.
    Load("common_text");
    Load("common_text");
    ASSERT_TRUE(Outcomes(2));
    EXPECT_EQ(seen,
              (std::vector<std::string>{"ok|common_text|common text\n", "ok|common_text|common text\n"}));
    EXPECT_EQ(Requests("common"), 1);
    EXPECT_EQ(Kestro::AssetBundle_GetOnMemoryAssetBundleNames(), (std::vector<std::string>{"common"}));
    EXPECT_TRUE(Loader().loadingAssetBundleNames.empty());

    // Held in memory at the listed hash: no download at all.
    seen.clear();
    Load("common_text");
    ASSERT_TRUE(Outcomes(1));
    // The server's count was not reset with the outcomes, so 1 still stands for the first download
    // and this load added none.
    EXPECT_EQ(Requests("common"), 1);
}

// Two loads wait on one failing transfer. The first reports the code and reason of the download,
// the second only that caching failed. Each gets one callback, in the order the loads were
// started.
TEST_F(AssetBundleLoadTest, DownloadFailuresReachEveryWaitingRequest) {
    struct Case {
        Mode mode;
        std::string first;
    };
    const std::vector<Case> cases = {
        {Mode::NotFound,
         "common_text|DownloadFailed|failed to download AssetBundle. code:404 reason:failed to load "
         "assetBundle. "
         "downloaded bundle:common was not downloaded."},
        {Mode::WrongCrc,
         "common_text|CrcMismatched|failed to load assetBundle. downloaded bundle:common, requested crc was "
         "not "
         "matched."},
    };
    // Both modes run on the same loader. The second case means something because the first leaves
    // neither a package in memory nor a loading mark, which the last two checks confirm.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        seen.clear();
        Server().SetMode(Server().PackagePath("main_assets", "common"), c.mode);
        Load("common_text");
        Load("common_text");
        ASSERT_TRUE(Outcomes(2));
        // Three further frames give a late or doubled callback the chance to appear before the
        // exact comparison.
        booted.Host().Step(3);
        EXPECT_EQ(seen, (std::vector<std::string>{c.first, "common_text|DownloadFailed|caching failed."}));
        EXPECT_TRUE(Loader().loadingAssetBundleNames.empty()) << "the token went with the failed routine";
        EXPECT_TRUE(Kestro::AssetBundle_GetOnMemoryAssetBundleNames().empty());
    }
}

TEST_F(AssetBundleLoadTest, TimeLimitOfALoadEndsItsDownload) {
    Platform::FakeClock clock;
    Platform::ScopedClockOverride clockScope{clock};
    Server().SetModeForAll(Mode::NeverAnswer);
    // The loader's routine is committed directly because the Load helper passes no time limit. The
    // last argument, 5, is the limit that the clock is later moved past.
    Kestro::Mainthread_Commit(Loader().LoadAsset(
        "common_text", typeid(TextAsset), [](const std::string&, const Platform::Assets::AssetHandle&) {},
        Failed(), 5));
    // Frames pass here while the test leaves the fake clock alone, so nothing may time out yet.
    // Advancing it by six seconds then exceeds the limit of 5 without a real wait.
    booted.StepFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(seen.empty());
    clock.Advance(Platform::TimeSpan::FromSeconds(6));
    ASSERT_TRUE(Outcomes(1));
    // The server never answers, so the 408 is made on the client side and not read from a reply.
    EXPECT_EQ(
        seen[0],
        "common_text|DownloadFailed|failed to download AssetBundle. code:408 reason:timeout to download "
        "bundle:common");
}

TEST_F(AssetBundleLoadTest, FailingDependencyIsReportedOnceWithItsReasons) {
    // Modes are set per package path: common answers 404 while title still downloads, so the
    // failure can come from the dependency alone.
    Server().SetMode(Server().PackagePath("main_assets", "common"), Mode::NotFound);
    const std::string dependencyReason =
        "failed to download AssetBundle. code:404 reason:failed to load assetBundle. downloaded "
        "bundle:common was "
        "not downloaded.";
    Load("title_text");
    ASSERT_TRUE(Outcomes(1));
    booted.Host().Step(3);
    EXPECT_EQ(
        seen,
        (std::vector<std::string>{
            "title_text|FailedToLoadDependentBundles|failed to load/download dependent bundle:bundleName: "
            "error:DownloadFailed reason:" +
            dependencyReason + STATUS_TEXT}));
    // The package itself came and stays; its asset was not given out.
    EXPECT_TRUE(Loader().IsAssetBundleCachedOnMemory("title"));

    // The fetch-only routine reports its own success before its dependency's failure.
    seen.clear();
    // The first part left title in memory. Dropping it keeps the next routine from simply finding
    // it there.
    Kestro::AssetBundle_UnloadOnMemoryAssetBundles();
    const auto info = Loader().AssetBundleInfoFromBundleName("title");
    // This routine takes the CRC and hash from its caller, so both are read from the listed
    // record. Its success callback receives a name and no asset.
    Kestro::Mainthread_Commit(Loader().LoadAssetBundleThenNotUse(
        "title", info.crc, AssetBundleLoader::HashOf(info.hash), true,
        [this](const std::string& name) { seen.push_back("ok|" + name); }, Failed(), 0));
    ASSERT_TRUE(Outcomes(2));
    // Both callbacks carry the name title. A caller must be ready for a failure after a success,
    // since the success speaks for the package itself and not for what it depends on.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "ok|title",
                        "title|FailedToLoadDependentBundles|failed to load/download dependent "
                        "bundle:bundleName:common error:DownloadFailed reason:" +
                            dependencyReason + STATUS_TEXT}));

    // With the dependency served, both come from the network once and the asset is given out.
    seen.clear();
    Server().SetMode(Server().PackagePath("main_assets", "common"), Mode::Normal);
    Kestro::AssetBundle_UnloadOnMemoryAssetBundles();
    Load("title_text");
    ASSERT_TRUE(Outcomes(1));
    EXPECT_EQ(seen[0], "ok|title_text|title text\n");
    EXPECT_TRUE(Loader().IsAssetBundleCachedOnMemory("common"));
}

TEST_F(AssetBundleLoadTest, WrongTypeAndThrowingCallbacksGiveOneCallback) {
    // Asks for a Sprite where the package holds a text asset. The package loads, the typed lookup
    // yields null, and that goes to the failure callback as NullAssetFound without the success
    // callback being called.
    Kestro::AssetBundle_LoadAsset(
        "common_text", typeid(Platform::Assets::Sprite),
        [this](const std::string& name, const Platform::Assets::AssetHandle&) {
            seen.push_back("ok|" + name);
        },
        Failed());
    ASSERT_TRUE(Outcomes(1));
    EXPECT_EQ(seen[0],
              "common_text|NullAssetFound|loaded assetName:common_text type:Platform::Assets::Sprite is "
              "null. maybe "
              "type does not matched. from bundleName:common. please check asset type and that bundle "
              "contains this "
              "asset.");

    seen.clear();
    // The capture has to be in place before the load, or the line about the exception could be
    // logged outside it.
    Platform::Log::ScopedCapture log;
    int calls = 0;
    KestroFramework::AssetBundle_LoadAsset<TextAsset>(
        "common_text",
        [&](const std::string&, std::shared_ptr<TextAsset>) {
            ++calls;
            throw std::runtime_error("caller fault");
        },
        Failed());
    // Waits on the call count, since the throwing callback records no outcome. The further frames
    // then show that the exception causes neither a second call nor a failure callback; it ends in
    // the log.
    ASSERT_TRUE(booted.StepUntil([&] { return calls == 1; }));
    booted.Host().Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(log.Contains("caller fault"));
}

TEST_F(AssetBundleLoadTest, ChangedHashLoadsAgainAndUnloadsLetGo) {
    Load("common_text");
    ASSERT_TRUE(Outcomes(1));
    // This copy of the cache entry keeps the old package object reachable, so it can still be
    // asked whether it was unloaded once the cache holds the new one.
    const auto held = Loader().onMemoryCache.at("common");

    // A newer list whose "common" has other content.
    TempFixture changed;
    // The order matters: the server needs version 1.0.1 first, because the list passed to the
    // loader is built from what the server holds.
    Server().AddVersion(changed.Path() / "main_assets", "main_assets", "1.0.1");
    booted.Framework().OnUpdateToNewAssetBundleList("main_assets", "1.0.1");
    booted.Framework().ReadyLoaderAndPreloader(BootedFramework::ListOf(Server(), "main_assets", "1.0.1"));
    seen.clear();
    Load("common_text");
    ASSERT_TRUE(Outcomes(1));
    EXPECT_EQ(seen[0], "ok|common_text|changed text\n");
    // Same package name but another hash, so the copy in memory does not satisfy the new list and
    // one request goes to the 1.0.1 path.
    EXPECT_EQ(Requests("common", "main_assets", "1.0.1"), 1);
    EXPECT_TRUE(held->IsUnloaded()) << "the old package went when the new one came";

    // Unloads by asset: unknown names change nothing.
    Kestro::AssetBundle_UnloadOnMemoryAsset("nothing");
    EXPECT_EQ(Kestro::AssetBundle_GetOnMemoryAssetBundleNames().size(), 1u);
    // The argument names an asset, and the package containing it is what leaves memory.
    Kestro::AssetBundle_UnloadOnMemoryAsset("common_text");
    EXPECT_TRUE(Kestro::AssetBundle_GetOnMemoryAssetBundleNames().empty());
}

TEST_F(AssetBundleLoadTest, CachedAndNotCachedNamesTogetherListEveryPackage) {
    // Loading title_text brings in two packages, title and the common it depends on. The other
    // three listed ones remain for the second query.
    Load("title_text");
    ASSERT_TRUE(Outcomes(1));
    std::vector<std::string> cached;
    std::vector<std::string> notCached;
    // Both callbacks write to locals by reference, so the test steps until both queries have
    // answered before those locals go out of scope.
    Kestro::AssetBundle_CachedBundleNames([&](const std::vector<std::string>& names) { cached = names; },
                                          nullptr);
    Kestro::AssetBundle_NotCachedBundleNames(
        [&](const std::vector<std::string>& names) { notCached = names; }, nullptr);
    EXPECT_TRUE(cached.empty()) << "answered on a later frame";
    ASSERT_TRUE(booted.StepUntil([&] { return !cached.empty() && !notCached.empty(); }));
    EXPECT_EQ(cached, (std::vector<std::string>{"common", "title"}));
    // The stored lists come in the order the folder lists them.
    std::sort(notCached.begin(), notCached.end());
    EXPECT_EQ(notCached, (std::vector<std::string>{"bgm", "stage", "voice_001"}));
    EXPECT_TRUE(Kestro::AssetBundle_IsAssetBundleExist("stage"));
    EXPECT_FALSE(Kestro::AssetBundle_IsAssetBundleExist("nothing"));
    // The weight is the sum of the listed sizes. Packages that are already cached, as both are
    // here, still count in full.
    EXPECT_EQ(Kestro::AssetBundle_GetAssetBundlesWeight({"common", "title"}),
              Loader().AssetBundleInfoFromBundleName("common").size +
                  Loader().AssetBundleInfoFromBundleName("title").size);
    EXPECT_EQ(Loader().OnMemoryAssetNames(), (std::vector<std::string>{"common_text", "title_text"}));
}

TEST_F(AssetBundleLoadTest, ScenesLoadByTheirRegisteredNameAndAPackageInMemoryIsReused) {
    SceneManager::RegisterScene("LoaderTestStage", [] { Platform::Engine::GameObject::Create("StageRoot"); });
    std::vector<std::string> scenes;
    // Reads the active scene inside the callback, so "stage_scene@LoaderTestStage" proves the
    // scene is active by the time the caller is told.
    auto loaded = [&](const std::string& name) {
        scenes.push_back(name + "@" + SceneManager::GetActiveScene().Name());
    };
    Kestro::AssetBundle_LoadScene("stage_scene", LoadSceneMode::Single, loaded, Failed());
    // Either outcome ends the wait, so a failed load shows its reason in the next check and does
    // not run into the waiting limit.
    ASSERT_TRUE(booted.StepUntil([&] { return !scenes.empty() || !seen.empty(); }));
    ASSERT_TRUE(seen.empty()) << seen[0];
    EXPECT_EQ(scenes, (std::vector<std::string>{"stage_scene@LoaderTestStage"}));
    EXPECT_NE(Platform::Engine::GameObject::FindByName("StageRoot"), nullptr);

    // Another hash on record does not matter for a scene package whose listed version is cached.
    Loader().hashCache["stage"] = Platform::Assets::Hash128();
    scenes.clear();
    Kestro::AssetBundle_LoadScene("stage_scene", LoadSceneMode::Additive, loaded, Failed(), false);
    ASSERT_TRUE(booted.StepUntil([&] { return !scenes.empty() || !seen.empty(); }));
    ASSERT_TRUE(seen.empty()) << seen[0];
    EXPECT_EQ(Requests("stage"), 1);
    booted.Host().Step(2);
    // One StageRoot from the single load and one from the additive load make two. A load that
    // replaced the scene would leave one.
    int roots = 0;
    for (auto* root : SceneManager::GetActiveScene().GetRootGameObjects()) {
        roots += root->Name() == "StageRoot" ? 1 : 0;
    }
    EXPECT_EQ(roots, 2) << "the additive load kept the first scene's objects";

    // An asset that names no scene.
    Kestro::AssetBundle_LoadScene("common_text", LoadSceneMode::Single, loaded, Failed());
    ASSERT_TRUE(Outcomes(1));
    EXPECT_EQ(seen[0],
              "common_text|NullAssetFound|loaded assetName:common_text is not a scene of bundleName:common.");
}

}  // namespace
