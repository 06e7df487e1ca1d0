// The asset-package sample over the framework booted on a loopback content server: the list
// addresses and the refused versions, checks and fetches with their log lines, loads by package
// name, and the cache clear.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "devtools/scenes/sample/assetbundle/AssetBundleManagerSample.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Log.h"
#include "tests/support/content/FakeContentServer.h"
#include "tests/support/framework/BootedFramework.h"

namespace VRDA::DevTools::Scenes::Testing {
namespace {

using Tests::Support::BootedFramework;
using Tests::Support::FakeContentServer;
using UI::Scene::Sample::AssetBundle::AssetBundleManagerSample;

// Steps the booted framework until the task completes, then hands out its result. An empty
// optional means that the task never ended. Where the result is itself a pointer or an optional,
// callers check both layers, as in "missing && *missing".
template <class T>
std::optional<T> SampleAwait(BootedFramework& booted, const Platform::Task<T>& task) {
    // The task is captured by reference, which is fine because the predicate is used only while
    // StepUntil runs. Result() is reached only for a completed task.
    if (!booted.StepUntil([&task] { return task.IsCompleted(); })) {
        ADD_FAILURE() << "the sample's operation never ended";
        return std::nullopt;
    }
    return task.Result();
}

// The overload for tasks without a value, since std::optional<void> can't exist. Being no
// template, it wins for Task<void>. A timeout is recorded as a failure, but the calling test goes
// on.
void SampleAwait(BootedFramework& booted, const Platform::Task<void>& task) {
    EXPECT_TRUE(booted.StepUntil([&task] { return task.IsCompleted(); }))
        << "the sample's operation never ended";
}

// Counts over everything captured so far. To measure a single step, take the count before it and
// subtract.
int SampleLines(const Platform::Log::ScopedCapture& capture, const std::string& prefix) {
    int lines = 0;
    for (const Platform::Log::Entry& entry : capture.Entries()) {
        lines += entry.message.starts_with(prefix) ? 1 : 0;
    }
    return lines;
}

TEST(AssetBundleSampleTest, AListIsAskedAtTheTypedVersionAndAVersionThatIsNoPlainNameIsRefused) {
    BootedFramework booted;
    FakeContentServer& server = booted.Server();
    EXPECT_EQ(AssetBundleManagerSample::ListUrl("main_assets", "1.0.0"),
              server.BaseUrl() + "/main_assets/Android/1.0.0/main_assets.json");

    AssetBundleManagerSample sample;
    SampleAwait(booted, sample.DownloadMainAssetsList());
    // The request count shows that the default version leads to one request at the expected path.
    EXPECT_EQ(server.RequestCount(server.ListPath("main_assets")), 1);

    Platform::Log::ScopedCapture capture;
    // Each list has its own version field. The server has no music list at 2.0.0, so the request
    // goes out and fails, which must show up in the log. The voice version stays at its default.
    sample.MusicAssetsVersion = "2.0.0";
    SampleAwait(booted, sample.DownloadMusicAssetsList());
    EXPECT_EQ(server.RequestCount(server.ListPath("music_assets", "2.0.0")), 1)
        << "the typed version was not asked";
    EXPECT_TRUE(capture.Contains("アセットバンドルリストのダウンロードに失敗 : "))
        << "a missing list ended silently";
    EXPECT_EQ(sample.VoiceAssetsVersion, "1.0.0");

    // These stand for a step up the path, nested separators, an empty name and a query part.
    // ListUrl answers none for them, and the download must end without a request, so the server's
    // total is compared around each one.
    for (const char* version : {"../1.0.0", "1.0.0/../../x", "", "1.0.0?x=1"}) {
        const int before = server.TotalRequests();
        EXPECT_EQ(AssetBundleManagerSample::ListUrl("voice_assets", version), std::nullopt) << version;
        sample.VoiceAssetsVersion = version;
        SampleAwait(booted, sample.DownloadVoiceAssetsList());
        EXPECT_EQ(server.TotalRequests(), before) << "a request went out for \"" << version << "\"";
    }
    EXPECT_TRUE(capture.Contains("is no plain name"));
}

TEST(AssetBundleSampleTest, ACheckCountsWhatIsMissingAndAFetchWithAFailingPackageStillEnds) {
    BootedFramework booted;
    FakeContentServer& server = booted.Server();
    // The expected count is read from the server's own content, so the checks below follow it.
    const std::size_t packages = server.Packages("main_assets").size();
    AssetBundleManagerSample sample;
    Platform::Log::ScopedCapture capture;

    const auto missing = SampleAwait(booted, sample.CheckDownloadMainAsset());
    // The first part guards against a timeout, the second against a null result. Both must hold
    // before the double dereference below.
    ASSERT_TRUE(missing && *missing);
    EXPECT_TRUE((*missing)->IsRequiredDownload());
    EXPECT_EQ((*missing)->FileCount(), static_cast<std::int32_t>(packages));
    EXPECT_GT((*missing)->Size(), 0);
    EXPECT_EQ(SampleLines(capture, "name : "), static_cast<int>(packages));

    // One package answers 404: the other is still fetched, the log says so, the fetch ends.
    server.SetMode(server.PackagePath("main_assets", "title"), FakeContentServer::Mode::NotFound);
    std::vector<float> progress;
    // The callback writes to a local vector by reference. That is sound because the await lasts
    // until the task has ended, before the vector goes out of scope.
    SampleAwait(booted,
                sample.DownloadMainAssets({[&progress](float value) { progress.push_back(value); }, [] {}}));
    EXPECT_TRUE(capture.Contains("ダウンロード失敗 : title")) << "the failing package was not logged";
    EXPECT_TRUE(capture.Contains("エラーが発生した"));
    // Must stop the test when it fails: back() on an empty vector is undefined. The value is only
    // required to be above 0, not to reach a full 1.
    ASSERT_FALSE(progress.empty());
    EXPECT_GT(progress.back(), 0.0f);

    server.SetMode(server.PackagePath("main_assets", "title"), FakeContentServer::Mode::Normal);
    const auto again = SampleAwait(booted, sample.CheckDownloadMainAsset());
    ASSERT_TRUE(again && *again);
    // Packages fetched before or after the failing one stay cached, so a retry has just the failed
    // package left to load.
    EXPECT_EQ((*again)->FileCount(), 1) << "only the failed package is still missing";
    SampleAwait(booted, sample.DownloadMainAssets({[](float) {}, [] {}}));

    // The capture still holds the lines of the earlier checks, so only the difference belongs to
    // the next one. A check logs cached packages as well as missing ones.
    const int linesBefore = SampleLines(capture, "name : ");
    const auto cached = SampleAwait(booted, sample.CheckDownloadMainAsset());
    ASSERT_TRUE(cached && *cached);
    EXPECT_FALSE((*cached)->IsRequiredDownload());
    EXPECT_EQ((*cached)->Size(), 0);
    EXPECT_EQ((*cached)->FileCount(), 0);
    EXPECT_EQ(SampleLines(capture, "name : ") - linesBefore, static_cast<int>(packages))
        << "a cached package was not logged";

    // After the cache clear everything is missing again.
    AssetBundleManagerSample::CacheClear();
    const auto cleared = SampleAwait(booted, sample.CheckDownloadMainAsset());
    ASSERT_TRUE(cleared && *cleared);
    EXPECT_EQ((*cleared)->FileCount(), static_cast<std::int32_t>(packages));
}

// The check and the fetch come first, so that the load by name finds its package in the cache.
TEST(AssetBundleSampleTest, AssetsLoadByPackageNameAndAnUnknownIdAsksNothing) {
    BootedFramework booted;
    FakeContentServer& server = booted.Server();
    AssetBundleManagerSample sample;
    SampleAwait(booted, sample.CheckDownloadMainAsset());
    SampleAwait(booted, sample.DownloadMainAssets({[](float) {}, [] {}}));

    const auto text = SampleAwait(booted, AssetBundleManagerSample::LoadTextAsset("common"));
    ASSERT_TRUE(text && *text) << "the package's first asset did not load";
    EXPECT_FALSE((*text)->Text().empty());

    // Taken after the downloads, so that the comparison at the end covers just the four loads of
    // unknown ids.
    const int before = server.TotalRequests();
    for (const char* id : {"no_such_package", ""}) {
        const auto none = SampleAwait(booted, AssetBundleManagerSample::LoadTextAsset(id));
        // Only the outer optional is asserted: the task must end, while its value is expected to
        // be null.
        ASSERT_TRUE(none);
        EXPECT_EQ(*none, nullptr) << id;
        const auto clip = SampleAwait(booted, AssetBundleManagerSample::LoadAudioClip(id));
        ASSERT_TRUE(clip);
        EXPECT_EQ(*clip, nullptr) << id;
    }
    EXPECT_EQ(server.TotalRequests(), before);

    // A check of a list that was never stored opens nothing: none, with the reason logged.
    Platform::Log::ScopedCapture capture;
    EXPECT_EQ(AssetBundleManagerSample::GetAssetBundleNameList("movie_assets"), std::nullopt);
    EXPECT_TRUE(capture.Contains("アセットバンドルリストがダウンロードできていない"));
}

}  // namespace
}  // namespace VRDA::DevTools::Scenes::Testing
