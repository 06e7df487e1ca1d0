#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "framework/AssetBundles/AssetBundleLoader.h"
#include "framework/AssetBundles/AssetBundlePreloader.h"
#include "framework/AssetBundles/PreloadList.h"
#include "framework/Kestro.h"
#include "tests/support/HangGuard.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/fakes/FakeClock.h"
#include "tests/support/framework/BootedFramework.h"

namespace {

using VRDA::Tests::Support::HANG_GUARD;
namespace fs = std::filesystem;
using KestroFramework::Kestro;
using KestroFramework::KestroStatus;
using KestroFramework::AssetBundles::AssetBundleLoadError;
using KestroFramework::AssetBundles::PreloadList;
using VRDA::Tests::Support::BootedFramework;
using VRDA::Tests::Support::FakeContentServer;
using VRDA::Tests::Support::TempDirectory;
using Mode = FakeContentServer::Mode;

const std::vector<std::string> SEVEN = {"p1", "p2", "p3", "p4", "p5", "p6", "p7"};

// Lists whose main_assets holds seven small packages.
fs::path SevenPackageFixture(const TempDirectory& folder) {
    const fs::path root = folder.Path() / "fixture";
    for (const auto& name : SEVEN) {
        fs::create_directories(root / "main_assets" / name);
        std::ofstream(root / "main_assets" / name / (name + "_text.txt")) << "text of " << name << "\n";
    }
    for (const char* list : {"music_assets", "voice_assets"}) {
        fs::copy(FakeContentServer::DefaultFixture() / list, root / list, fs::copy_options::recursive);
    }
    return root;
}

class AssetBundlePreloadTest : public ::testing::Test {
protected:
    AssetBundlePreloadTest() : booted(BootedFramework::Options{{}, SevenPackageFixture(folder)}) {}

    Kestro::BeforePreloading Proceed() {
        return [this](const std::vector<std::string>& names, std::function<void()> proceed,
                      std::function<void()>) {
            offered.push_back(names);
            proceed();
        };
    }
    Kestro::PreloadProgress Progress() {
        return [this](double value) { progress.push_back(value); };
    }
    Kestro::PreloadDone Done() {
        return [this] { ++done; };
    }
    Kestro::PreloadFailed ListFailed() {
        return [this](int code, const std::string& reason, KestroStatus) {
            failures.push_back(std::to_string(code) + "|" + reason);
        };
    }
    Kestro::BundlePreloadFailed BundleFailed() {
        return [this](const std::string& name, AssetBundleLoadError error, const std::string& reason,
                      KestroStatus) {
            failures.push_back(name + "|" + std::string(ToString(error)) + "|" + reason);
        };
    }
    std::vector<std::string>& Pending() {
        return booted.Framework()._assetBundlePreloader->m_downloadAssetBundleNames;
    }
    int PackageRequests(const std::string& package) {
        return booted.Server().RequestCount(booted.Server().PackagePath("main_assets", package));
    }
    void CheckSize(const std::vector<std::string>& names) {
        sizes.clear();
        Kestro::AssetBundle_CheckDownloadSize(
            PreloadList("main_assets", names),
            [this](int count, std::int64_t total) { sizes.emplace_back(count, total); }, ListFailed());
        ASSERT_TRUE(booted.StepUntil([&] { return !sizes.empty(); }));
    }

    TempDirectory folder;
    BootedFramework booted;
    std::vector<std::vector<std::string>> offered;
    std::vector<double> progress;
    int done = 0;
    std::vector<std::string> failures;
    std::vector<std::pair<int, std::int64_t>> sizes;
};

TEST_F(AssetBundlePreloadTest, SevenPackagesInTwoSlotsWithOneFailure) {
    CheckSize(SEVEN);
    EXPECT_EQ(sizes[0].first, 7);
    EXPECT_EQ(sizes[0].second, Kestro::AssetBundle_GetAssetBundlesWeight(SEVEN));
    EXPECT_EQ(Pending(), SEVEN);

    booted.Server().SetMode(booted.Server().PackagePath("main_assets", "p3"), Mode::NotFound);
    Kestro::AssetBundle_PreloadByList(PreloadList("main_assets", SEVEN), Proceed(), Progress(), Done(),
                                      ListFailed(), BundleFailed(), 2);
    std::size_t mostInFlight = 0;
    ASSERT_TRUE(booted.StepUntil([&] {
        mostInFlight =
            std::max(mostInFlight, booted.Framework()._assetBundleLoader->loadingAssetBundleNames.size());
        return done > 0;
    }));
    booted.Host().Step(3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(mostInFlight, 2u);
    EXPECT_EQ(offered, (std::vector<std::vector<std::string>>{SEVEN}));
    ASSERT_EQ(progress.size(), 6u);
    for (std::size_t i = 0; i < progress.size(); ++i) {
        EXPECT_DOUBLE_EQ(progress[i], (i + 1) * 100.0 / 7 * 0.01);
    }
    EXPECT_EQ(failures,
              (std::vector<std::string>{
                  "p3|DownloadFailed|failed to download AssetBundle. code:404 reason:failed to load "
                  "assetBundle. downloaded bundle:p3 was not downloaded."}));
    EXPECT_EQ(Pending(), (std::vector<std::string>{"p3"}));
    EXPECT_TRUE(Kestro::AssetBundle_GetOnMemoryAssetBundleNames().empty())
        << "preloads keep nothing in memory";

    // A second run without a new size check retries only what failed.
    booted.Server().SetMode(booted.Server().PackagePath("main_assets", "p3"), Mode::Normal);
    progress.clear();
    failures.clear();
    Kestro::AssetBundle_PreloadByList(PreloadList("main_assets", std::vector<std::string>{}), Proceed(),
                                      Progress(), Done(), ListFailed(), BundleFailed(), 5);
    ASSERT_TRUE(booted.StepUntil([&] { return done == 2; }));
    EXPECT_EQ(progress, (std::vector<double>{1.0}));
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(PackageRequests("p1"), 1);
    EXPECT_EQ(PackageRequests("p3"), 2);

    // Everything cached: nothing to fetch, and a run with nothing pending ends without progress.
    CheckSize(SEVEN);
    EXPECT_EQ(sizes[0], (std::pair<int, std::int64_t>{0, 0}));
    progress.clear();
    Kestro::AssetBundle_PreloadByList(PreloadList("main_assets", SEVEN), Proceed(), Progress(), Done(),
                                      ListFailed(), BundleFailed(), 2);
    ASSERT_TRUE(booted.StepUntil([&] { return done == 3; }));
    EXPECT_TRUE(progress.empty());
}

TEST_F(AssetBundlePreloadTest, SlotsGoOnAsTheirTransfersEndWithoutWaitingForFrames) {
    CheckSize(SEVEN);
    Kestro::AssetBundle_PreloadByList(PreloadList("main_assets", SEVEN), Proceed(), Progress(), Done(),
                                      ListFailed(), BundleFailed(), 2);
    const auto& loading = booted.Framework()._assetBundleLoader->loadingAssetBundleNames;
    ASSERT_TRUE(booted.StepUntil([&] { return !loading.empty(); }));
    // From here no frame runs: the main thread only runs what the transfers hand it, as the client's
    // host does while it waits for the next frame.
    const std::int64_t frame = booted.Host().Loop().FrameCount();
    EXPECT_TRUE(
        booted.Host().Context()->RunUntil([&] { return progress.size() == SEVEN.size(); }, HANG_GUARD))
        << progress.size() << " of seven fetched";
    EXPECT_EQ(booted.Host().Loop().FrameCount(), frame);
    EXPECT_TRUE(failures.empty()) << failures.front();
    EXPECT_EQ(progress.back(), 1.0);
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(done, 0) << "the run itself ends in a frame's pass";
    booted.Host().Step(1);
    EXPECT_EQ(done, 1);
    for (const auto& name : SEVEN) {
        EXPECT_EQ(PackageRequests(name), 1) << name;
    }
}

TEST_F(AssetBundlePreloadTest, RefusalsAndACancel) {
    CheckSize({"p1", "p2"});
    Kestro::AssetBundle_PreloadByList(PreloadList("main_assets", std::vector<std::string>{}), Proceed(),
                                      Progress(), Done(), ListFailed(), BundleFailed(), 0);
    ASSERT_TRUE(booted.StepUntil([&] { return !failures.empty(); }));
    EXPECT_EQ(failures,
              (std::vector<std::string>{"-1|maxParallelCount is negative or 0. unable to start preload."}));

    // The caller looks at the names and stops: done, nothing fetched.
    Kestro::AssetBundle_PreloadByList(
        PreloadList("main_assets", std::vector<std::string>{}),
        [this](const std::vector<std::string>& names, std::function<void()>, std::function<void()> cancel) {
            offered.push_back(names);
            cancel();
        },
        Progress(), Done(), ListFailed(), BundleFailed(), 2);
    ASSERT_TRUE(booted.StepUntil([&] { return done == 1; }));
    EXPECT_EQ(offered, (std::vector<std::vector<std::string>>{{"p1", "p2"}}));
    EXPECT_EQ(booted.Server().TotalRequests(), 0);
    EXPECT_EQ(Pending(), (std::vector<std::string>{"p1", "p2"}));

    // While the lists load: the URL form passes the error kind negated, the others as it is.
    failures.clear();
    booted.Framework().assetBundleFeatState = Kestro::AssetBundlesFeatureState::ListDownoading;
    Kestro::AssetBundle_Preload("set.json", Proceed(), Progress(), Done(), ListFailed(), BundleFailed(), 2);
    Kestro::AssetBundle_PreloadByList(PreloadList(), Proceed(), Progress(), Done(), ListFailed(),
                                      BundleFailed(), 2);
    Kestro::AssetBundle_CheckDownloadSize(
        PreloadList(), [](int, std::int64_t) {}, ListFailed());
    ASSERT_TRUE(booted.StepUntil([&] { return failures.size() == 3; }));
    const std::string loading = "AssetBundleList is loading. please wait end.";
    EXPECT_EQ(failures, (std::vector<std::string>{"-2|" + loading, "2|" + loading, "2|" + loading}));
}

TEST_F(AssetBundlePreloadTest, UrlFormSizeChecksTheListItDownloaded) {
    FakeContentServer& server = booted.Server();
    server.ServeText("/preload/set.json",
                     PreloadList("main_assets", std::vector<std::string>{"p1", "p2", "p4"}).ToJson());
    CheckSize({"p7"});
    Kestro::AssetBundle_Preload("set.json", Proceed(), Progress(), Done(), ListFailed(), BundleFailed(), 2);
    ASSERT_TRUE(booted.StepUntil([&] { return done == 1; }));
    EXPECT_TRUE(failures.empty()) << failures[0];
    EXPECT_EQ(offered, (std::vector<std::vector<std::string>>{{"p1", "p2", "p4"}}));
    EXPECT_EQ(PackageRequests("p4"), 1);
    EXPECT_EQ(PackageRequests("p7"), 0);

    const std::string base = server.BaseUrl() + "/preload/";
    server.ServeText("/preload/broken.json", "<html>gateway</html>");
    server.SetMode("/preload/missing.json", Mode::NotFound);
    Kestro::AssetBundle_Preload("broken.json", Proceed(), Progress(), Done(), ListFailed(), BundleFailed(),
                                2);
    Kestro::AssetBundle_Preload("missing.json", Proceed(), Progress(), Done(), ListFailed(), BundleFailed(),
                                2);
    ASSERT_TRUE(booted.StepUntil([&] { return failures.size() == 2; }));
    std::sort(failures.begin(), failures.end());
    EXPECT_EQ(failures[0].rfind("200|preload list:" + base + "broken.json is not usable: ", 0), 0u)
        << failures[0];
    EXPECT_EQ(failures[1],
              "404|failed to download preload list:" + base + "missing.json was not downloaded.");
    EXPECT_EQ(done, 1);

    // A list that never comes ends at its deadline.
    failures.clear();
    Platform::FakeClock clock;
    Platform::ScopedClockOverride clockScope{clock};
    server.SetMode("/preload/slow.json", Mode::NeverAnswer);
    Kestro::AssetBundle_Preload("slow.json", Proceed(), Progress(), Done(), ListFailed(), BundleFailed(), 2,
                                10);
    booted.StepFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(failures.empty());
    clock.Advance(Platform::TimeSpan::FromSeconds(11));
    ASSERT_TRUE(booted.StepUntil([&] { return !failures.empty(); }));
    EXPECT_EQ(failures[0], "408|timeout to download preload list:" + base + "slow.json");
}

}  // namespace
