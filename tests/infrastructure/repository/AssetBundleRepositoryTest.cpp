#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "domain/system/handling/ErrorCode.h"
#include "framework/AssetBundles/KestroAssetBundleSource.h"
#include "framework/Kestro.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/From.h"
#include "infrastructure/db/master/Story.h"
#include "infrastructure/net/asset/Version.h"
#include "infrastructure/repository/AssetBundleRepository.h"
#include "platform/net/IWebClient.h"
#include "platform/sqlite/Database.h"
#include "tests/support/db/FixtureDatabase.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/framework/BootedFramework.h"
#include "tests/support/repository/RepositoryResetGuard.h"

namespace {

namespace fs = std::filesystem;
using VRDA::Domain::AssetBundle::Name;
using VRDA::Domain::AssetBundle::Type;
using VRDA::Domain::Story::EpisodeId;
using VRDA::Domain::System::IResult;
using VRDA::Domain::System::Handling::ErrorCode;
using VRDA::Infrastructure::DB::Connection;
using VRDA::Infrastructure::DB::DatabaseFolders;
using VRDA::Infrastructure::DB::From;
using VRDA::Infrastructure::Repository::AssetBundleRepository;
using VRDA::Tests::Support::BootedFramework;
using VRDA::Tests::Support::FakeContentServer;
using VRDA::Tests::Support::SampleDatabasePath;
using VRDA::Tests::Support::TempDirectory;
using Mode = FakeContentServer::Mode;
using Impl = AssetBundleRepository::AssetBundleRepositoryImpl;

// Sends what goes to the configured asset host to the loopback content server instead.
class AssetHostRedirect final : public Platform::Net::IWebClient {
public:
    AssetHostRedirect(std::shared_ptr<Platform::Net::IWebClient> inner, std::string from, std::string to)
        : m_inner(std::move(inner)), m_from(std::move(from)), m_to(std::move(to)) {}

    Platform::Task<Platform::Net::WebResponse> Send(Platform::Net::WebRequest request) override {
        if (request.url.rfind(m_from, 0) == 0) {
            request.url = m_to + request.url.substr(m_from.size());
        }
        return m_inner->Send(std::move(request));
    }

private:
    std::shared_ptr<Platform::Net::IWebClient> m_inner;
    std::string m_from;
    std::string m_to;
};

// The default lists, plus the two database packages in main_assets (the master one cut in half when
// torn) and story voice packages in voice_assets.
fs::path Fixture(const TempDirectory& folder, bool tornMaster) {
    const fs::path root = folder.Path() / "fixture";
    fs::copy(FakeContentServer::DefaultFixture(), root, fs::copy_options::recursive);
    for (const char* name : {"master", "resource"}) {
        const fs::path target = root / "main_assets" / name / (std::string(name) + ".bytes");
        fs::create_directories(target.parent_path());
        fs::copy_file(SampleDatabasePath(name), target);
        if (tornMaster && std::string(name) == "master") {
            fs::resize_file(target, fs::file_size(target) / 2);
        }
    }
    for (const char* name : {"voice_story_010101_01", "voice_story_010101_02", "voice_story_010201_01"}) {
        fs::create_directories(root / "voice_assets" / name);
        std::ofstream(root / "voice_assets" / name / (std::string(name) + ".bytes")) << name;
    }
    return root;
}

class AssetBundleRepositoryTest : public ::testing::Test {
protected:
    explicit AssetBundleRepositoryTest(std::vector<std::string> notStored = {}, bool tornMaster = false)
        : booted(BootedFramework::Options{std::move(notStored), Fixture(folder, tornMaster)}),
          redirect(std::make_shared<AssetHostRedirect>(Platform::Net::WebClient::Instance(),
                                                       Impl::ServerPath(), booted.Server().BaseUrl() + "/")),
          webClient(redirect),
          databases(
              DatabaseFolders{folder.Path() / "files", SampleDatabasePath("master").parent_path().string()},
              std::make_shared<KestroFramework::AssetBundles::KestroAssetBundleSource>()) {
        savedVersion = VRDA::Infrastructure::Asset::Version::Instance().Value();
        VRDA::Infrastructure::Asset::Version::Instance().SetValue("1.0.0");
    }
    ~AssetBundleRepositoryTest() override {
        VRDA::Infrastructure::Asset::Version::Instance().SetValue(savedVersion);
    }

    template <class T>
    T Run(Platform::Task<T> task) {
        EXPECT_TRUE(booted.StepUntil([&] { return task.IsCompleted(); }));
        if (!task.IsCompletedSuccessfully()) {
            std::rethrow_exception(task.Exception());
        }
        return task.Result();
    }
    void OpenLocalDatabases() {
        Platform::Task<void> opening = Connection::Initialize(From::Local);
        ASSERT_TRUE(booted.StepUntil([&] { return opening.IsCompleted(); }));
        ASSERT_TRUE(opening.IsCompletedSuccessfully());
    }
    int ListRequests(const std::string& identity) {
        return booted.Server().RequestCount(booted.Server().ListPath(identity));
    }
    int PackageRequests(const std::string& identity, const std::string& package) {
        return booted.Server().RequestCount(booted.Server().PackagePath(identity, package));
    }
    std::vector<std::string> NamesOf(
        const IResult<VRDA::Domain::AssetBundle::GetAssetBundleNameListResult>& result) {
        std::vector<std::string> names;
        for (const Name& name : result.AsSuccess()->Result().BundleNames()) {
            names.push_back(name.Value());
        }
        return names;
    }
    static std::vector<Name> Names(std::initializer_list<const char*> names) {
        return std::vector<Name>(names.begin(), names.end());
    }

    VRDA::Tests::Support::Repository::RepositoryResetGuard resets;
    TempDirectory folder;
    BootedFramework booted;
    std::shared_ptr<AssetHostRedirect> redirect;
    Platform::Net::ScopedWebClientForTesting webClient;
    Connection::TestScope databases;
    std::string savedVersion;
    Impl repository;
};

TEST_F(AssetBundleRepositoryTest, ListDownloadFetchesAllThreeListsFromTheAssetHost) {
    const IResult<bool> result = Run(repository.DownloadAssetBundleInfoList());
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_TRUE(result.AsSuccess()->Result());
    for (const char* identity : {"main_assets", "music_assets", "voice_assets"}) {
        EXPECT_EQ(ListRequests(identity), 1) << identity;
    }
}

TEST_F(AssetBundleRepositoryTest, ListDownloadStopsAtTheFirstFailingList) {
    booted.Server().SetMode(booted.Server().ListPath("music_assets"), Mode::NotFound);
    const IResult<bool> result = Run(repository.DownloadAssetBundleInfoList());
    ASSERT_TRUE(result.IsFailure());
    EXPECT_EQ(result.AsFailure()->ErrorCode(), ErrorCode::E11000000);
    EXPECT_EQ(ListRequests("main_assets"), 1);
    EXPECT_EQ(ListRequests("voice_assets"), 0);
    EXPECT_TRUE(Run(repository.GetAssetBundleNameList(Type::Main, nullptr)).IsSuccess());
}

TEST_F(AssetBundleRepositoryTest, NameListFollowsTheStoredListAndThePredicate) {
    const auto all = Run(repository.GetAssetBundleNameList(Type::Main, nullptr));
    ASSERT_TRUE(all.IsSuccess());
    std::vector<std::string> expected;
    for (const auto& info : BootedFramework::ListOf(booted.Server(), "main_assets").assetBundles) {
        expected.push_back(info.bundleName);
    }
    EXPECT_EQ(NamesOf(all), expected);

    const auto some = Run(repository.GetAssetBundleNameList(
        Type::Main, [](const std::string& name) { return name == "title" || name == "common"; }));
    ASSERT_TRUE(some.IsSuccess());
    std::vector<std::string> kept = NamesOf(some);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"common", "title"}));

    const auto none =
        Run(repository.GetAssetBundleNameList(Type::Music, [](const std::string&) { return false; }));
    ASSERT_TRUE(none.IsSuccess());
    EXPECT_TRUE(NamesOf(none).empty());
}

class AssetBundleRepositoryWithoutMusicTest : public AssetBundleRepositoryTest {
protected:
    AssetBundleRepositoryWithoutMusicTest() : AssetBundleRepositoryTest({"music_assets"}) {}
};

TEST_F(AssetBundleRepositoryWithoutMusicTest, NameListOfAnUnstoredListFails) {
    const auto result = Run(repository.GetAssetBundleNameList(Type::Music, nullptr));
    ASSERT_TRUE(result.IsFailure());
    EXPECT_EQ(result.AsFailure()->ErrorCode(), ErrorCode::E11000009);
}

TEST_F(AssetBundleRepositoryTest, StoryVoiceNamesStartWithTheEpisodesVoice) {
    OpenLocalDatabases();
    const auto voices = Run(repository.GetStoryVoiceAssetBundleNameList(EpisodeId(10101)));
    ASSERT_TRUE(voices.IsSuccess());
    EXPECT_EQ(NamesOf(voices), (std::vector<std::string>{"voice_story_010101_01", "voice_story_010101_02"}));

    // A voice row whose voice begins no package name.
    const auto none = Run(repository.GetStoryVoiceAssetBundleNameList(EpisodeId(10102)));
    ASSERT_TRUE(none.IsSuccess());
    EXPECT_TRUE(NamesOf(none).empty());

    // An episode without a voice row faults the task, which the use case reports as unexpected.
    auto missing = repository.GetStoryVoiceAssetBundleNameList(EpisodeId(999999));
    ASSERT_TRUE(booted.StepUntil([&] { return missing.IsCompleted(); }));
    EXPECT_FALSE(missing.IsCompletedSuccessfully());
}

TEST_F(AssetBundleRepositoryTest, SizeCheckCountsOnlyMissingPackages) {
    const auto empty = Run(repository.CheckDownload(Type::Main, {}));
    ASSERT_TRUE(empty.IsSuccess());
    EXPECT_EQ(empty.AsSuccess()->Result()->Size().Value(), 0);
    EXPECT_EQ(empty.AsSuccess()->Result()->FileCount().Value(), 0);
    EXPECT_FALSE(empty.AsSuccess()->Result()->Size().HasToDownload());

    std::int64_t expectedBytes = 0;
    for (const auto& info : BootedFramework::ListOf(booted.Server(), "main_assets").assetBundles) {
        if (info.bundleName == "common" || info.bundleName == "title") {
            expectedBytes += info.size;
        }
    }
    const auto missing = Run(repository.CheckDownload(Type::Main, Names({"common", "title"})));
    ASSERT_TRUE(missing.IsSuccess());
    EXPECT_EQ(missing.AsSuccess()->Result()->FileCount().Value(), 2);
    EXPECT_EQ(missing.AsSuccess()->Result()->Size().Value(), expectedBytes);
    EXPECT_TRUE(missing.AsSuccess()->Result()->Size().HasToDownload());

    ASSERT_TRUE(
        Run(repository.DownloadAssetBundles(Type::Main, Names({"common", "title"}), nullptr)).IsSuccess());
    const auto cached = Run(repository.CheckDownload(Type::Main, Names({"common", "title"})));
    ASSERT_TRUE(cached.IsSuccess());
    EXPECT_EQ(cached.AsSuccess()->Result()->FileCount().Value(), 0);
    EXPECT_FALSE(cached.AsSuccess()->Result()->Size().HasToDownload());
}

TEST_F(AssetBundleRepositoryTest, DownloadFetchesTheGivenNamesNotTheLastChecked) {
    ASSERT_TRUE(Run(repository.CheckDownload(Type::Main, Names({"common", "stage"}))).IsSuccess());
    std::vector<float> progress;
    const auto result = Run(repository.DownloadAssetBundles(
        Type::Voice, Names({"voice_story_010101_01", "voice_story_010101_02"}),
        [&](float value) { progress.push_back(value); }));
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_EQ(PackageRequests("voice_assets", "voice_story_010101_01"), 1);
    EXPECT_EQ(PackageRequests("voice_assets", "voice_story_010101_02"), 1);
    EXPECT_EQ(PackageRequests("main_assets", "common"), 0);
    EXPECT_EQ(PackageRequests("main_assets", "stage"), 0);
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f}));
}

TEST_F(AssetBundleRepositoryTest, FailedPackageFailsTheDownloadAfterTheRunAndKeepsTheDatabases) {
    OpenLocalDatabases();
    const auto before = Connection::Master();
    booted.Server().SetMode(booted.Server().PackagePath("main_assets", "stage"), Mode::NotFound);
    std::vector<float> progress;
    const auto result = Run(repository.DownloadAssetBundles(
        Type::Main, Names({"stage", "master", "resource"}), [&](float value) { progress.push_back(value); }));
    ASSERT_TRUE(result.IsFailure());
    EXPECT_EQ(result.AsFailure()->ErrorCode(), ErrorCode::E11000009);
    // The other packages still came, and the failed one did not advance the progress.
    EXPECT_EQ(PackageRequests("main_assets", "master"), 1);
    EXPECT_EQ(PackageRequests("main_assets", "resource"), 1);
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_FLOAT_EQ(progress.back(), 2.0f / 3.0f);
    EXPECT_EQ(Connection::Master(), before) << "the master data store is not re-opened";
}

TEST_F(AssetBundleRepositoryTest, DownloadReopensTheDatabasesFromThePackagesWhateverTheType) {
    OpenLocalDatabases();
    ASSERT_TRUE(
        Run(repository.DownloadAssetBundles(Type::Main, Names({"master", "resource"}), nullptr)).IsSuccess());
    const auto fromPackages = Connection::Master();
    ASSERT_NE(fromPackages, nullptr);

    ASSERT_TRUE(Run(repository.DownloadAssetBundles(Type::Music, Names({"bgm"}), nullptr)).IsSuccess());
    EXPECT_EQ(PackageRequests("music_assets", "bgm"), 1);
    EXPECT_NE(Connection::Master(), fromPackages) << "a music download re-opens the store too";
}

class AssetBundleRepositoryTornMasterTest : public AssetBundleRepositoryTest {
protected:
    AssetBundleRepositoryTornMasterTest() : AssetBundleRepositoryTest({}, true) {}
};

TEST_F(AssetBundleRepositoryTornMasterTest, TornDatabasePackageLeavesTheOldDatabaseReadable) {
    OpenLocalDatabases();
    ASSERT_TRUE(
        Run(repository.DownloadAssetBundles(Type::Main, Names({"master", "resource"}), nullptr)).IsSuccess());
    const auto master = Connection::Master();
    ASSERT_NE(master, nullptr);
    EXPECT_TRUE(master->QuickCheck());
    EXPECT_FALSE(VRDA::Infrastructure::DB::Master::Story::Map().ReadAll(*master).empty());
}

class AssetBundleRepositoryNotReadyTest : public AssetBundleRepositoryTest {
protected:
    AssetBundleRepositoryNotReadyTest()
        : AssetBundleRepositoryTest({"main_assets", "music_assets", "voice_assets"}) {}
};

TEST_F(AssetBundleRepositoryNotReadyTest, DownloadThatCannotStartFails) {
    const auto result = Run(repository.DownloadAssetBundles(Type::Main, Names({"common"}), nullptr));
    ASSERT_TRUE(result.IsFailure());
    EXPECT_EQ(result.AsFailure()->ErrorCode(), ErrorCode::E11000009);
    const auto check = Run(repository.CheckDownload(Type::Main, Names({"common"})));
    ASSERT_TRUE(check.IsFailure());
    EXPECT_EQ(check.AsFailure()->ErrorCode(), ErrorCode::E11000000);
}

}  // namespace
