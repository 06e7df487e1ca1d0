/*
 * Steps the loader's download routines by hand, without a booted framework, against a fake content
 * server, a package cache in a temporary folder and a fake clock. The fixture installs a list made
 * from the server's own packages, and its helpers create routines that do their work as a test
 * steps them. Between steps the main thread's queue is pumped so that transfer results can arrive.
 * Callbacks leave their result in one outcome string, and the tests read that together with the
 * loader's memory and storage caches. A package already in storage is served without the network,
 * so a test that wants a second transfer must start with the cache empty.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "framework/AssetBundles/AssetBundleListStorage.h"
#include "framework/AssetBundles/AssetBundleLoader.h"
#include "platform/assets/PackageCache.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Settings.h"
#include "platform/net/IWebClient.h"
#include "tests/support/HangGuard.h"
#include "tests/support/content/FakeContentServer.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/fakes/FakeClock.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/net/FakeWebClient.h"

namespace {

using VRDA::Tests::Support::HANG_GUARD;
using namespace std::chrono_literals;
using KestroFramework::KestroStatus;
using KestroFramework::AssetBundles::AssetBundleInfo;
using KestroFramework::AssetBundles::AssetBundleList;
using KestroFramework::AssetBundles::AssetBundleLoader;
using KestroFramework::AssetBundles::AssetBundleLoadError;
using Platform::Assets::PackageCache;
using Platform::Engine::Routine;
using VRDA::Tests::Support::FakeContentServer;
using Mode = FakeContentServer::Mode;
using VRDA::Tests::Support::MainThread;
using VRDA::Tests::Support::TempDirectory;

// The CRC, hash and size come from the packages the server really holds, so a download passes its
// checks unless a test changes the reply or the list.
AssetBundleList ListOf(const FakeContentServer& server, const std::string& identity) {
    AssetBundleList list;
    list.identity = identity;
    list.target = "Android";
    list.version = "1.0.0";
    for (const auto& packed : server.Packages(identity)) {
        list.assetBundles.emplace_back(packed.name, packed.assetNames, packed.dependencies, packed.digest.crc,
                                       packed.digest.hash.ToString(),
                                       static_cast<std::int64_t>(packed.digest.size));
    }
    return list;
}

class AssetBundleLoaderTest : public ::testing::Test {
protected:
    // The list must be installed before the lookups: for an unknown package the URL query throws
    // and the record comes back empty. Both values are read once, so a list installed later by a
    // test does not change the URL, CRC or hash that the helpers pass on.
    AssetBundleLoaderTest() {
        loader.UpdateAssetBundleList(ListOf(server, "main_assets"));
        info = loader.AssetBundleInfoFromBundleName("common");
        url = loader.GetAssetBundleDownloadUrl("common");
    }

    // Steps the routine once per "frame" until it ends, pumping the main thread in between.
    void Run(Routine& routine, std::chrono::milliseconds limit = HANG_GUARD) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (routine.MoveNext()) {
            main.RunPending();
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the routine never ended";
            std::this_thread::sleep_for(1ms);
        }
    }
    // The transfer's worker lets go of its request, and with it of the package, only after it has
    // handed the package over: a cache cleared in between finds the package still open.
    void UntilNoPackageIsOpen() {
        const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
        while (cache.OpenCount() > 0) {
            main.RunPending();
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "a package stayed open";
            std::this_thread::sleep_for(1ms);
        }
    }
    // The limit is an absolute UTC time in ticks, and 0 means none. Both callbacks store the reply
    // headers, but the package is stored on success alone, so after a failure the member keeps its
    // earlier value.
    Routine Download(std::int64_t limitTick = 0) {
        return loader.DownloadAssetBundle(
            "common", "id", std::make_shared<AssetBundleLoader::HeaderDictionary>(), url, info.crc,
            AssetBundleLoader::HashOf(info.hash),
            [this](const std::string& id, int code, const AssetBundleLoader::ResponseHeaders& headers,
                   const AssetBundleLoader::Package& package) {
                outcome = id + "|ok|" + std::to_string(code);
                replyHeaders = headers;
                downloaded = package;
            },
            [this](const std::string& id, int code, const std::string& reason,
                   const AssetBundleLoader::ResponseHeaders& headers) {
                outcome = id + "|fail|" + std::to_string(code) + "|" + reason;
                replyHeaders = headers;
            },
            limitTick);
    }
    // There is no success callback here: a success leaves the outcome string as it was, and tests
    // recognise it by the package being in memory. Unlike the plain download, this one takes the
    // hash as listed text.
    Routine DownloadToMemory(std::int64_t timeoutTick = 0) {
        return loader.DownloadAssetThenCacheAndLoadToMemory(
            "common", "common_text", url, info.crc, info.hash,
            [this](const std::string& name, AssetBundleLoadError error, const std::string& reason,
                   KestroStatus) { outcome = name + "|" + std::string(ToString(error)) + "|" + reason; },
            timeoutTick);
    }

    // Members are built in this order and destroyed in reverse, so the clock and cache exist
    // before the scopes that install them and outlast those scopes.
    MainThread main;
    Platform::FakeClock clock;
    Platform::ScopedClockOverride clockScope{clock};
    TempDirectory folder;
    PackageCache cache{folder.Path(), 1 << 20};
    Platform::ScopedInstanceOverride<PackageCache> cacheScope{cache};
    FakeContentServer server;
    // An empty package name yields the address under which the packages of an identity lie. The
    // callback refers to the server, which therefore has to be declared before the loader.
    AssetBundleLoader loader{
        [this](const std::string& identity) { return server.Url(server.PackagePath(identity, "")); }};
    AssetBundleInfo info;
    std::string url;
    std::string outcome;
    AssetBundleLoader::ResponseHeaders replyHeaders;
    // Declared last so that this reference to a package is released before the loader, the server
    // and the cache.
    AssetBundleLoader::Package downloaded;
};

TEST_F(AssetBundleLoaderTest, DownloadsIntoTheCacheAndACachedVersionNeedsNoNetwork) {
    // Set before the download because the value travels in the reply's headers, where the test
    // looks for it.
    server.SetResVersion("main_assets:1.0.1");
    EXPECT_FALSE(loader.IsAssetBundleCachedOnStorage("common"));
    Routine first = Download();
    Run(first);
    EXPECT_EQ(outcome, "id|ok|200");
    ASSERT_TRUE(replyHeaders);
    EXPECT_EQ(replyHeaders->Get("resversion"), "main_assets:1.0.1");
    ASSERT_NE(downloaded, nullptr);
    EXPECT_EQ(downloaded->LoadAsset("common_text", typeid(Platform::Assets::TextAsset))
                  .As<Platform::Assets::TextAsset>()
                  ->Text(),
              "common text\n");
    EXPECT_TRUE(loader.IsAssetBundleCachedOnStorage("common"));

    // Cached: 200 and no headers, whatever the server would say now.
    server.SetModeForAll(Mode::NotFound);
    Routine again = Download();
    Run(again);
    EXPECT_EQ(outcome, "id|ok|200");
    // For a cached package the header object exists but is empty, so a callback can query it
    // without a null check.
    ASSERT_TRUE(replyHeaders);
    EXPECT_TRUE(replyHeaders->Empty());
    EXPECT_EQ(server.RequestCount(server.PackagePath("main_assets", "common")), 1);
}

TEST_F(AssetBundleLoaderTest, FailuresReachTheCallerAsTheirKinds) {
    struct Case {
        Mode mode;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {Mode::WrongCrc,
         "common_text|CrcMismatched|failed to load assetBundle. downloaded bundle:common, requested crc was "
         "not "
         "matched."},
        {Mode::NotFound,
         "common_text|DownloadFailed|failed to download AssetBundle. code:404 reason:failed to load "
         "assetBundle. "
         "downloaded bundle:common was not downloaded."},
    };
    // The cases share one loader and one cache. A package kept after the CRC mismatch would be
    // served from storage in the next case, and the 404 would never be seen; the two cache checks
    // rule that out.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        server.SetModeForAll(c.mode);
        Routine routine = DownloadToMemory();
        Run(routine);
        EXPECT_EQ(outcome, c.expected);
        EXPECT_FALSE(loader.IsAssetBundleCachedOnMemory("common"));
        EXPECT_FALSE(loader.IsAssetBundleCachedOnStorage("common"));
    }
}

TEST_F(AssetBundleLoaderTest, TimeLimitIsCheckedFromTheSecondStepOnly) {
    server.SetModeForAll(Mode::NeverAnswer);
    // One tick before now, so the limit has already passed when the routine starts. The first step
    // still returns true with no outcome, and the second ends the routine with 408.
    const std::int64_t past = clock.UtcNow().Ticks() - 1;
    Routine limited = DownloadToMemory(past);
    EXPECT_TRUE(limited.MoveNext()) << "the first step only sends";
    EXPECT_TRUE(outcome.empty());
    EXPECT_FALSE(limited.MoveNext());
    EXPECT_EQ(
        outcome,
        "common_text|DownloadFailed|failed to download AssetBundle. code:408 reason:timeout to download "
        "bundle:common");

    outcome.clear();
    Routine unlimited = Download(0);
    for (int i = 0; i < 20; ++i) {
        // Twenty steps of one hour put the clock 20 hours ahead. With a limit of 0 the routine
        // must still be waiting after each of them.
        clock.AdvanceWallClock(Platform::TimeSpan::FromHours(1));
        ASSERT_TRUE(unlimited.MoveNext());
        main.RunPending();
    }
    EXPECT_TRUE(outcome.empty()) << "no limit, no time-out";
    unlimited.Dispose();
    EXPECT_TRUE(outcome.empty()) << "disposal reports nothing";
    // The aborted transfers end cancelled through this thread's context: let them finish (a loaded
    // machine took more than half a second, and the sanitizer then reported the unfinished ones).
    main.Context()->RunUntil([] { return false; }, 2000ms);
}

TEST_F(AssetBundleLoaderTest, SecondDownloadOfAPackageInMemoryChangesNothing) {
    Routine first = DownloadToMemory();
    Run(first);
    ASSERT_TRUE(loader.IsAssetBundleCachedOnMemory("common")) << outcome;
    // Keeps the package object itself and not just its name, so the later comparison shows that
    // the second download left the same object in the cache and did not swap in an equal one.
    const auto held = loader.onMemoryCache.at("common");
    const auto hash = loader.hashCache.at("common");
    Routine second = DownloadToMemory();
    Run(second);
    EXPECT_EQ(loader.onMemoryCache.at("common"), held);
    EXPECT_EQ(loader.hashCache.at("common"), hash);

    // Cleaning empties memory and storage together, and it succeeds although the test still holds
    // a reference to the package.
    EXPECT_TRUE(loader.CleanCachedAssetBundles());
    EXPECT_FALSE(loader.IsAssetBundleCachedOnMemory("common"));
    EXPECT_FALSE(loader.IsAssetBundleCachedOnStorage("common"));
}

// The plain download treats 299 as a success and hands the code on. The routine with the default
// handling turns the same reply into DownloadFailed with an empty reason and keeps nothing in
// memory.
TEST_F(AssetBundleLoaderTest, Status299PassesTheDownloadButNotTheDefaultHandling) {
    auto web = VRDA::Tests::Support::FakeWebClient::Create();
    Platform::Net::ScopedWebClientForTesting webScope{web};
    // The same bytes the server would send, answered with 299.
    httplib::Client client(server.BaseUrl());
    // Real package bytes are needed: with a made-up body the CRC check would fail and hide how the
    // status is handled.
    const auto bytes = client.Get(server.PackagePath("main_assets", "common"));
    ASSERT_TRUE(bytes);
    web->Script(url, VRDA::Tests::Support::FakeReply::Status(299, bytes->body));
    {
        // The finished routine's frame still holds the package it opened until the routine goes.
        Routine raw = Download();
        Run(raw);
        EXPECT_EQ(outcome, "id|ok|299");
    }
    // The routine's scope has ended, the member is reset and the worker is waited for, in that
    // order, so that the cache can be cleared. If the package stayed cached, the next download
    // would be answered from storage with 200 and never meet the 299.
    downloaded.reset();
    UntilNoPackageIsOpen();
    ASSERT_TRUE(cache.ClearCache());
    Routine handled = DownloadToMemory();
    Run(handled);
    EXPECT_EQ(outcome, "common_text|DownloadFailed|failed to download AssetBundle. code:299 reason:");
    EXPECT_FALSE(loader.IsAssetBundleCachedOnMemory("common"));
}

// A server answering megabytes for a package listed at a few hundred bytes had the client take them
// all and check them: past its listed size and the margin the transfer ends, as a failed download
// the player retries; a body within the margin is taken whole and judged by its CRC.
TEST_F(AssetBundleLoaderTest, ABodyFarPastItsListedSizeEndsAtTheBoundAndTheRetryLoadsThePackage) {
    const std::string path = server.PackagePath("main_assets", "common");
    httplib::Client client(server.BaseUrl());
    const auto original = client.Get(path);
    ASSERT_TRUE(original);
    // Ties the listed size to the true body, so that 100 added bytes below really are 100 more
    // than listed.
    ASSERT_EQ(static_cast<std::int64_t>(original->body.size()), info.size);

    // The first body is 8,388,608 bytes, far past a listing of a few hundred, and is stopped
    // during the transfer with code 0. The second is just 100 bytes too long, so it is accepted in
    // full and then fails its CRC.
    const struct {
        std::string body;
        std::string outcome;
    } cases[] = {
        {std::string(8u << 20, 'x'),
         "common_text|DownloadFailed|failed to download AssetBundle. code:0 reason:the reply body is larger "
         "than "},
        {original->body + std::string(100, 'x'),
         "common_text|CrcMismatched|failed to load assetBundle. downloaded bundle:common, requested crc was "
         "not matched."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.size());
        server.ServeText(path, c.body);
        Routine routine = DownloadToMemory();
        Run(routine);
        // Compares the start of the text only, because the first message goes on with the bound,
        // which depends on the listed size.
        EXPECT_EQ(outcome.substr(0, c.outcome.size()), c.outcome);
        EXPECT_FALSE(loader.IsAssetBundleCachedOnStorage("common"));
    }

    // The true bytes load on the same loader, so the ended transfers left nothing behind that
    // blocks a retry.
    server.ServeText(path, original->body);
    Routine retried = DownloadToMemory();
    Run(retried);
    EXPECT_TRUE(loader.IsAssetBundleCachedOnMemory("common")) << outcome;
}

// A list that gave a package a terabyte lifted the body bound to it and the time bound to days: a
// body of megabytes was taken whole and a trickling one held the download on. Both end at the
// absolute bounds of the settings, and the package, listed so, still loads from its true bytes.
TEST_F(AssetBundleLoaderTest, AListThatLiesAboutASizeLiftsNeitherTheBodyNorTheTimeBound) {
    const std::filesystem::path file = folder.Path() / "settings.toml";
    std::ofstream(file) << "[assets]\ndownload_max_bytes = 1048576\ndownload_max_seconds = 2\n";
    std::filesystem::permissions(file, std::filesystem::perms(0600));
    Platform::Settings settings({std::filesystem::path(), file});
    Platform::ScopedSettingsOverride installed(settings);
    AssetBundleList lying = ListOf(server, "main_assets");
    for (AssetBundleInfo& record : lying.assetBundles) {
        // 1 << 40 is 1,099,511,627,776 bytes. The constant is widened to 64 bits first, since
        // shifting a 32-bit int that far is undefined.
        record.size = std::int64_t{1} << 40;
    }
    loader.UpdateAssetBundleList(lying);
    const std::string path = server.PackagePath("main_assets", "common");
    httplib::Client client(server.BaseUrl());
    const auto original = client.Get(path);
    ASSERT_TRUE(original);

    const std::string failed = "common_text|DownloadFailed|failed to download AssetBundle. code:0 reason:";
    server.ServeText(path, std::string(8u << 20, 'x'));
    Routine large = DownloadToMemory();
    Run(large);
    // The bound in the message is the 1048576 from the settings and not a figure derived from the
    // listed size, so the whole text can be compared.
    EXPECT_EQ(outcome, failed + "the reply body is larger than 1048576 bytes");

    server.ServeText(path, original->body);
    // The body is now the true one and well under the size bound, and the helper passes no limit
    // of its own. What ends this slow transfer is the two-second bound of the settings, reported
    // with code 0 and not as the 408 of a caller's limit.
    server.SetMode(path, Mode::Trickle);
    Routine trickling = DownloadToMemory();
    Run(trickling);
    EXPECT_EQ(outcome.substr(0, failed.size()), failed) << outcome;
    EXPECT_FALSE(loader.IsAssetBundleCachedOnStorage("common"));

    // Only the mode changes back; the body set earlier is still served. The CRC and hash come from
    // the fixture's first record, so the package passes its checks despite the false size.
    server.SetMode(path, Mode::Normal);
    Routine retried = DownloadToMemory();
    Run(retried);
    EXPECT_TRUE(loader.IsAssetBundleCachedOnMemory("common")) << outcome;
}

// Unknown names are answered in two ways: the storage query returns false and the record lookup
// returns an empty record, while asking for a URL or a list throws. The fixture installs
// main_assets alone, so voice_assets is unknown to this loader.
TEST_F(AssetBundleLoaderTest, QueriesForPackagesNoListKnows) {
    EXPECT_FALSE(loader.IsAssetBundleCachedOnStorage("nothing"));
    EXPECT_THROW(loader.GetAssetBundleDownloadUrl("nothing"), Platform::KeyNotFoundException);
    EXPECT_THROW(loader.GetAssetBundleListByIdentity("voice_assets"), Platform::KeyNotFoundException);
    EXPECT_TRUE(AssetBundleInfo::IsEmpty(loader.AssetBundleInfoFromBundleName("nothing")));
}

}  // namespace
