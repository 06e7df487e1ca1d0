/*
 * Drives the asset bundle repository against a fake content server: downloading the three asset
 * lists, naming and sizing packages from them, fetching packages, and re-opening the local
 * databases afterwards. Names, sizes and downloads all depend on a stored list, and fail when it
 * is absent. The base fixture starts with the lists in place; the derived fixtures pass other
 * options to its world to leave lists out, damage the master package or change a setting. Tasks
 * need the world to step them, so tests run them through the fixture instead of waiting on them
 * directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/master/Story.h"
#include "infrastructure/repository/AssetBundleRepository.h"
#include "tests/support/framework/AssetDownloadWorld.h"
#include "tests/support/repository/RepositoryResetGuard.h"

namespace {

using VRDA::Domain::AssetBundle::Name;
using VRDA::Domain::AssetBundle::Type;
using VRDA::Domain::Story::EpisodeId;
using VRDA::Domain::System::IResult;
using VRDA::Domain::System::Handling::ErrorCode;
using VRDA::Infrastructure::DB::Connection;
using VRDA::Infrastructure::Repository::AssetBundleRepository;
using VRDA::Tests::Support::AssetDownloadWorld;
using VRDA::Tests::Support::BootedFramework;
using Mode = VRDA::Tests::Support::FakeContentServer::Mode;
using Impl = AssetBundleRepository::AssetBundleRepositoryImpl;

class AssetBundleRepositoryTest : public ::testing::Test {
protected:
    // Derived fixtures pass their options here, so the world is built with them before the test
    // body starts.
    explicit AssetBundleRepositoryTest(AssetDownloadWorld::Options options = {})
        : world(std::move(options)) {}

    // Hands the task over to the world, which drives it to its end and returns its result.
    template <class T>
    T Run(Platform::Task<T> task) {
        return world.Run(std::move(task));
    }
    // Reads the success side without checking, so callers make sure of IsSuccess first. The order
    // of the names is kept.
    static std::vector<std::string> NamesOf(
        const IResult<VRDA::Domain::AssetBundle::GetAssetBundleNameListResult>& result) {
        std::vector<std::string> names;
        for (const Name& name : result.AsSuccess()->Result().BundleNames()) {
            names.push_back(name.Value());
        }
        return names;
    }
    // The vector's range constructor builds each Name from its C string, which works even where
    // that conversion is explicit.
    static std::vector<Name> Names(std::initializer_list<const char*> names) {
        return std::vector<Name>(names.begin(), names.end());
    }

    // Members are destroyed in reverse order: the repository goes before the world it works in,
    // and the guard goes last.
    VRDA::Tests::Support::Repository::RepositoryResetGuard resets;
    AssetDownloadWorld world;
    Impl repository;
};

// One call covers all three lists, each requested exactly once.
TEST_F(AssetBundleRepositoryTest, ListDownloadFetchesAllThreeListsFromTheAssetHost) {
    const IResult<bool> result = Run(repository.DownloadAssetBundleInfoList());
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_TRUE(result.AsSuccess()->Result());
    for (const char* identity : {"main_assets", "music_assets", "voice_assets"}) {
        EXPECT_EQ(world.ListRequests(identity), 1) << identity;
    }
}

// The lists are fetched in the order main, music, voice. When music fails, main has already been
// requested and voice is never asked for.
TEST_F(AssetBundleRepositoryTest, ListDownloadStopsAtTheFirstFailingList) {
    world.Server().SetMode(world.Server().ListPath("music_assets"), Mode::NotFound);
    const IResult<bool> result = Run(repository.DownloadAssetBundleInfoList());
    ASSERT_TRUE(result.IsFailure());
    EXPECT_EQ(result.AsFailure()->ErrorCode(), ErrorCode::E11000000);
    EXPECT_EQ(world.ListRequests("main_assets"), 1);
    EXPECT_EQ(world.ListRequests("voice_assets"), 0);
    // The failed run does not take the main list away: its names can still be read.
    EXPECT_TRUE(Run(repository.GetAssetBundleNameList(Type::Main, nullptr)).IsSuccess());
}

TEST_F(AssetBundleRepositoryTest, NameListFollowsTheStoredListAndThePredicate) {
    // A null predicate keeps every name. The comparison is not sorted, so the result must also
    // follow the order of the stored list.
    const auto all = Run(repository.GetAssetBundleNameList(Type::Main, nullptr));
    ASSERT_TRUE(all.IsSuccess());
    std::vector<std::string> expected;
    for (const auto& info : BootedFramework::ListOf(world.Server(), "main_assets").assetBundles) {
        expected.push_back(info.bundleName);
    }
    EXPECT_EQ(NamesOf(all), expected);

    const auto some = Run(repository.GetAssetBundleNameList(
        Type::Main, [](const std::string& name) { return name == "title" || name == "common"; }));
    ASSERT_TRUE(some.IsSuccess());
    // Sorted before comparing, so this check is only about which names pass the predicate.
    std::vector<std::string> kept = NamesOf(some);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"common", "title"}));

    // A predicate that rejects everything gives a success with no names, unlike a list that is not
    // stored, which is a failure.
    const auto none =
        Run(repository.GetAssetBundleNameList(Type::Music, [](const std::string&) { return false; }));
    ASSERT_TRUE(none.IsSuccess());
    EXPECT_TRUE(NamesOf(none).empty());
}

class AssetBundleRepositoryWithoutMusicTest : public AssetBundleRepositoryTest {
protected:
    // The first option names the lists the world starts without; here only music is absent.
    AssetBundleRepositoryWithoutMusicTest() : AssetBundleRepositoryTest({{"music_assets"}}) {}
};

// With no list to read, the call fails with E11000009 instead of answering an empty list.
TEST_F(AssetBundleRepositoryWithoutMusicTest, NameListOfAnUnstoredListFails) {
    const auto result = Run(repository.GetAssetBundleNameList(Type::Music, nullptr));
    ASSERT_TRUE(result.IsFailure());
    EXPECT_EQ(result.AsFailure()->ErrorCode(), ErrorCode::E11000009);
}

TEST_F(AssetBundleRepositoryTest, StoryVoiceNamesStartWithTheEpisodesVoice) {
    // The episode's voice comes from the master data and the package names from the voice list, so
    // the databases must be open first.
    world.OpenLocalDatabases();
    const auto voices = Run(repository.GetStoryVoiceAssetBundleNameList(EpisodeId(10101)));
    ASSERT_TRUE(voices.IsSuccess());
    // Every package whose name begins with the episode's voice is returned, here two for one
    // episode.
    EXPECT_EQ(NamesOf(voices), (std::vector<std::string>{"voice_story_010101_01", "voice_story_010101_02"}));

    // A voice row whose voice begins no package name.
    const auto none = Run(repository.GetStoryVoiceAssetBundleNameList(EpisodeId(10102)));
    ASSERT_TRUE(none.IsSuccess());
    EXPECT_TRUE(NamesOf(none).empty());

    // An episode without a voice row faults the task, which the use case reports as unexpected.
    auto missing = repository.GetStoryVoiceAssetBundleNameList(EpisodeId(999999));
    ASSERT_TRUE(world.Booted().StepUntil([&] { return missing.IsCompleted(); }));
    EXPECT_FALSE(missing.IsCompletedSuccessfully());
}

TEST_F(AssetBundleRepositoryTest, SizeCheckCountsOnlyMissingPackages) {
    // Asking about no names is valid: zero bytes, zero files and nothing to download.
    const auto empty = Run(repository.CheckDownload(Type::Main, {}));
    ASSERT_TRUE(empty.IsSuccess());
    EXPECT_EQ(empty.AsSuccess()->Result()->Size().Value(), 0);
    EXPECT_EQ(empty.AsSuccess()->Result()->FileCount().Value(), 0);
    EXPECT_FALSE(empty.AsSuccess()->Result()->Size().HasToDownload());

    // Neither package has been fetched yet, so both count, and the size is the sum of the sizes
    // given in the list.
    const auto missing = Run(repository.CheckDownload(Type::Main, Names({"common", "title"})));
    ASSERT_TRUE(missing.IsSuccess());
    EXPECT_EQ(missing.AsSuccess()->Result()->FileCount().Value(), 2);
    EXPECT_EQ(missing.AsSuccess()->Result()->Size().Value(),
              world.ListedBytes("main_assets", {"common", "title"}));
    EXPECT_TRUE(missing.AsSuccess()->Result()->Size().HasToDownload());

    // This download is what changes the next answer: the same two names then count as zero files.
    // A null progress callback is accepted.
    ASSERT_TRUE(
        Run(repository.DownloadAssetBundles(Type::Main, Names({"common", "title"}), nullptr)).IsSuccess());
    const auto cached = Run(repository.CheckDownload(Type::Main, Names({"common", "title"})));
    ASSERT_TRUE(cached.IsSuccess());
    EXPECT_EQ(cached.AsSuccess()->Result()->FileCount().Value(), 0);
    EXPECT_FALSE(cached.AsSuccess()->Result()->Size().HasToDownload());
}

TEST_F(AssetBundleRepositoryTest, DownloadFetchesTheGivenNamesNotTheLastChecked) {
    // A check for other packages of another type comes first, to show that the download works from
    // its own arguments and remembers nothing from the check.
    ASSERT_TRUE(Run(repository.CheckDownload(Type::Main, Names({"common", "stage"}))).IsSuccess());
    std::vector<float> progress;
    const auto result = Run(repository.DownloadAssetBundles(
        Type::Voice, Names({"voice_story_010101_01", "voice_story_010101_02"}),
        [&](float value) { progress.push_back(value); }));
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(world.PackageRequests("voice_assets", "voice_story_010101_01"), 1);
    EXPECT_EQ(world.PackageRequests("voice_assets", "voice_story_010101_02"), 1);
    EXPECT_EQ(world.PackageRequests("main_assets", "common"), 0);
    EXPECT_EQ(world.PackageRequests("main_assets", "stage"), 0);
    // Progress is the share of packages done: 1/2 after the first, 2/2 after the second.
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f}));
}

TEST_F(AssetBundleRepositoryTest, FailedPackageFailsTheDownloadAfterTheRunAndKeepsTheDatabases) {
    world.OpenLocalDatabases();
    // Kept so that the end of the test can tell whether the master connection was replaced.
    const auto before = Connection::Master();
    world.Server().SetMode(world.Server().PackagePath("main_assets", "stage"), Mode::NotFound);
    std::vector<float> progress;
    // The failing package is named first, so the requests for the other two show that the run goes
    // on after a failure and reports it only at the end.
    const auto result = Run(repository.DownloadAssetBundles(
        Type::Main, Names({"stage", "master", "resource"}), [&](float value) { progress.push_back(value); }));
    ASSERT_TRUE(result.IsFailure());
    EXPECT_EQ(result.AsFailure()->ErrorCode(), ErrorCode::E11000009);
    // The other packages still came, and the failed one did not advance the progress.
    EXPECT_EQ(world.PackageRequests("main_assets", "master"), 1);
    EXPECT_EQ(world.PackageRequests("main_assets", "resource"), 1);
    // Two of three packages succeed, so the callback is called twice and stops at 2/3, never
    // reaching 1.
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_FLOAT_EQ(progress.back(), 2.0f / 3.0f);
    // Re-opening the databases follows only a download that succeeded as a whole, so the
    // connection is still the same one.
    EXPECT_EQ(Connection::Master(), before) << "the master data store is not re-opened";
}

TEST_F(AssetBundleRepositoryTest, DownloadReopensTheDatabasesFromThePackagesWhateverTheType) {
    world.OpenLocalDatabases();
    ASSERT_TRUE(
        Run(repository.DownloadAssetBundles(Type::Main, Names({"master", "resource"}), nullptr)).IsSuccess());
    const auto fromPackages = Connection::Master();
    ASSERT_NE(fromPackages, nullptr);

    // This package has nothing to do with the databases, yet a successful download of any of these
    // types replaces the master connection. Code that keeps the old one across a download would go
    // on using a connection that is no longer current.
    ASSERT_TRUE(Run(repository.DownloadAssetBundles(Type::Music, Names({"bgm"}), nullptr)).IsSuccess());
    EXPECT_EQ(world.PackageRequests("music_assets", "bgm"), 1);
    EXPECT_NE(Connection::Master(), fromPackages) << "a music download re-opens the store too";
}

class AssetBundleRepositoryTornMasterTest : public AssetBundleRepositoryTest {
protected:
    // No list is left out; the second option makes the world serve a damaged master package.
    AssetBundleRepositoryTornMasterTest() : AssetBundleRepositoryTest({{}, true}) {}
};

TEST_F(AssetBundleRepositoryTornMasterTest, TornDatabasePackageLeavesTheOldDatabaseReadable) {
    world.OpenLocalDatabases();
    // The download itself still counts as a success although the master package is torn.
    ASSERT_TRUE(
        Run(repository.DownloadAssetBundles(Type::Main, Names({"master", "resource"}), nullptr)).IsSuccess());
    const auto master = Connection::Master();
    ASSERT_NE(master, nullptr);
    // A connection that is merely present would prove little, so the test also checks the database
    // and reads rows from it.
    EXPECT_TRUE(master->QuickCheck());
    EXPECT_FALSE(VRDA::Infrastructure::DB::Master::Story::Map().ReadAll(*master).empty());
}

class AssetBundleRepositoryTrickleTest : public AssetBundleRepositoryTest {
protected:
    // The third option is settings text, which shortens the slow-download window to one second so
    // that the test ends quickly.
    AssetBundleRepositoryTrickleTest()
        : AssetBundleRepositoryTest({{}, false, "[assets]\ndownload_slow_window_seconds = 1\n"}) {}
};

// A server that sends ten bytes a second would hold the download for as long as it likes: below
// the speed floor for the window, the package fails as a stalled one does, and the retry fetches it.
TEST_F(AssetBundleRepositoryTrickleTest, APackageThatTricklesFailsWithinTheWindowAndCanBeRetried) {
    const std::string common = world.Server().PackagePath("main_assets", "common");
    // Only this package trickles; "title" is served normally, so the failure comes from "common".
    world.Server().SetMode(common, Mode::Trickle);
    // A steady clock, so a change of the system time cannot distort the measured span.
    const auto started = std::chrono::steady_clock::now();
    const auto result = Run(repository.DownloadAssetBundles(Type::Main, Names({"common", "title"}), nullptr));
    const auto elapsed = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(result.IsFailure());
    EXPECT_EQ(result.AsFailure()->ErrorCode(), ErrorCode::E11000009);
    // The bound leaves ample room above the one-second window and still catches a download that
    // waits for the trickle to end.
    EXPECT_LT(elapsed, std::chrono::seconds(5)) << "the floor's window is 1 s";

    world.Server().SetMode(common, Mode::Normal);
    ASSERT_TRUE(Run(repository.DownloadAssetBundles(Type::Main, Names({"common"}), nullptr)).IsSuccess());
    // One request from the failed download and one from the retry: the first run did not ask again
    // by itself.
    EXPECT_EQ(world.PackageRequests("main_assets", "common"), 2);
}

class AssetBundleRepositoryNotReadyTest : public AssetBundleRepositoryTest {
protected:
    // All three lists are left out, so neither a download nor a size check has anything to start
    // from.
    AssetBundleRepositoryNotReadyTest()
        : AssetBundleRepositoryTest({{"main_assets", "music_assets", "voice_assets"}}) {}
};

TEST_F(AssetBundleRepositoryNotReadyTest, DownloadThatCannotStartFails) {
    const auto result = Run(repository.DownloadAssetBundles(Type::Main, Names({"common"}), nullptr));
    ASSERT_TRUE(result.IsFailure());
    EXPECT_EQ(result.AsFailure()->ErrorCode(), ErrorCode::E11000009);
    // The same missing list gives a different code here: the size check answers E11000000, the
    // download E11000009.
    const auto check = Run(repository.CheckDownload(Type::Main, Names({"common"})));
    ASSERT_TRUE(check.IsFailure());
    EXPECT_EQ(check.AsFailure()->ErrorCode(), ErrorCode::E11000000);
}

}  // namespace
