/*
 * Runs the download facade's checks and downloads against a fake content server and compares
 * sizes, counts, progress and error codes. A check reports what is still to be fetched, and a
 * download then fetches it and reports fractions through Recording. The server's own lists and
 * request counts serve as the reference, so the tests see what was asked for as well as what was
 * answered.
 */
#include "infrastructure/api/KestroDownloadApi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "infrastructure/db/Connection.h"
#include "tests/support/framework/AssetDownloadWorld.h"
#include "tests/support/repository/RepositoryResetGuard.h"

namespace VRDA::Infrastructure::Api {
namespace {

using Tests::Support::AssetDownloadWorld;
using Mode = Tests::Support::FakeContentServer::Mode;

class KestroDownloadApiTest : public ::testing::Test {
protected:
    // The options decide which lists the world starts without. The local databases are opened for
    // every test, before any call to the facade.
    explicit KestroDownloadApiTest(AssetDownloadWorld::Options options = {}) : world(std::move(options)) {
        world.OpenLocalDatabases();
    }

    // Records each fraction; counting files is never asked for.
    Progress::DownloadProgress Recording() {
        // Fractions are appended to the fixture's progress and never cleared, so a test that
        // downloads twice would see both runs in one vector.
        return Progress::DownloadProgress([this](float value) { progress.push_back(value); },
                                          [] { ADD_FAILURE() << "the file count is never incremented"; });
    }
    // An ASSERT in here leaves only this helper; the calling test carries on after a failed check.
    static void ExpectData(const IDownloadApi::Response<Data::Shared<Data::Download::DownloadData>>& response,
                           bool required, std::int64_t size, std::int32_t fileCount) {
        ASSERT_TRUE(response.IsSuccess()) << response.ErrorCode();
        ASSERT_NE(response.Data(), nullptr);
        EXPECT_EQ(response.Data()->IsRequiredDownload(), required);
        EXPECT_EQ(response.Data()->Size(), size);
        EXPECT_EQ(response.Data()->FileCount(), fileCount);
    }

    // Declared first, so it is built before the world and destroyed after it.
    Tests::Support::Repository::RepositoryResetGuard resets;
    AssetDownloadWorld world;
    KestroDownloadApi api;
    std::vector<float> progress;
};

// After the download the same check must report nothing required, with size and count both zero.
TEST_F(KestroDownloadApiTest, VoiceCheckDownloadAndCheckAgain) {
    const std::vector<std::string> voices{"voice_001", "voice_story_010101_01", "voice_story_010101_02",
                                          "voice_story_010201_01"};
    ExpectData(world.Run(api.CheckVoiceDownload()), true, world.ListedBytes("voice_assets", voices), 4);

    const auto downloaded = world.Run(api.DownloadVoice(Recording()));
    ASSERT_TRUE(downloaded.IsSuccess()) << downloaded.ErrorCode();
    // Four packages give steps of one quarter. Quarters are exact in binary, so the floats can be
    // compared for equality.
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    for (const auto& voice : voices) {
        EXPECT_EQ(world.PackageRequests("voice_assets", voice), 1) << voice;
    }
    ExpectData(world.Run(api.CheckVoiceDownload()), false, 0, 0);
}

// All three lists are requested, but size and count cover the main packages alone.
TEST_F(KestroDownloadApiTest, GameAssetCheckFetchesTheListsAgainAndCountsMain) {
    const auto response = world.Run(api.CheckGameAssetDownload());
    std::vector<std::string> main;
    // The names are read from the server's list, so adding a package to the default content does
    // not break this test.
    for (const auto& info :
         Tests::Support::BootedFramework::ListOf(world.Server(), "main_assets").assetBundles) {
        main.push_back(info.bundleName);
    }
    ExpectData(response, true, world.ListedBytes("main_assets", main),
               static_cast<std::int32_t>(main.size()));
    for (const char* identity : {"main_assets", "music_assets", "voice_assets"}) {
        EXPECT_EQ(world.ListRequests(identity), 1) << identity;
    }
}

TEST_F(KestroDownloadApiTest, GameAssetCheckFailsWhenAListCannotBeFetched) {
    // One failing list out of the three is enough to fail the whole check.
    world.Server().SetMode(world.Server().ListPath("voice_assets"), Mode::NotFound);
    const auto response = world.Run(api.CheckGameAssetDownload());
    EXPECT_FALSE(response.IsSuccess());
    // The repository's list failure, passed on as it is.
    EXPECT_EQ(response.ErrorCode(), 11000000);
}

TEST_F(KestroDownloadApiTest, StoryVoiceChecksAndDownloadsTheEpisodesPackages) {
    // Episode 10101 matches the packages that begin with voice_story_010101, here two.
    ExpectData(world.Run(api.CheckStoryVoiceDownload(10101)), true,
               world.ListedBytes("voice_assets", {"voice_story_010101_01", "voice_story_010101_02"}), 2);
    // The episode's voice begins no package name.
    ExpectData(world.Run(api.CheckStoryVoiceDownload(10102)), false, 0, 0);
    // An unknown episode is a failure, whereas a known one without voices, as above, is a success
    // with nothing to fetch.
    const auto unknown = world.Run(api.CheckStoryVoiceDownload(999999));
    EXPECT_FALSE(unknown.IsSuccess());
    EXPECT_EQ(unknown.ErrorCode(), 99999999);

    const auto downloaded = world.Run(api.DownloadStoryVoice(10101, Recording()));
    ASSERT_TRUE(downloaded.IsSuccess()) << downloaded.ErrorCode();
    // Progress counts only the episode's own two packages, hence halves. The requests below
    // confirm that another episode's voice and a general voice stay untouched.
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(world.PackageRequests("voice_assets", "voice_story_010101_01"), 1);
    EXPECT_EQ(world.PackageRequests("voice_assets", "voice_story_010201_01"), 0);
    EXPECT_EQ(world.PackageRequests("voice_assets", "voice_001"), 0);
}

TEST_F(KestroDownloadApiTest, FailedPackageAnswersTheDownloadFailureAndKeepsTheDatabases) {
    // Taken before the download to show afterwards that a failure leaves the open master
    // connection in place.
    const auto before = DB::Connection::Master();
    // A single missing package fails the download, even though the others can still be served.
    world.Server().SetMode(world.Server().PackagePath("main_assets", "stage"), Mode::NotFound);
    const auto response = world.Run(api.DownloadGameAsset(Recording()));
    EXPECT_FALSE(response.IsSuccess());
    EXPECT_EQ(response.ErrorCode(), 11000009);
    EXPECT_EQ(DB::Connection::Master(), before);
}

class KestroDownloadApiWithoutVoicesTest : public KestroDownloadApiTest {
protected:
    // The outer braces make the options and the inner ones the names of the lists left out.
    KestroDownloadApiWithoutVoicesTest() : KestroDownloadApiTest({{"voice_assets"}}) {}
};

// Without the stored voice list these calls cannot tell which packages exist. They must answer a
// failure, since a success with zero files would read as everything being present. The code is the
// same one a failed package gives, not the 11000000 of the game asset check.
TEST_F(KestroDownloadApiWithoutVoicesTest, MissingListAnswersTheListFailure) {
    for (const auto& response :
         {world.Run(api.CheckVoiceDownload()), world.Run(api.CheckStoryVoiceDownload(10101))}) {
        EXPECT_FALSE(response.IsSuccess());
        EXPECT_EQ(response.ErrorCode(), 11000009);
    }
    const auto download = world.Run(api.DownloadVoice(Recording()));
    EXPECT_FALSE(download.IsSuccess());
    EXPECT_EQ(download.ErrorCode(), 11000009);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
