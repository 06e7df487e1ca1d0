/*
 * Runs KestroAssetBundleSource against a booted framework whose fake content server serves a
 * temporary copy of the default fixture with database packages added under main_assets. The first
 * fixture reads the source directly, through its bundle lists and text loads, and checks when a
 * package's hash becomes known. The second hands the source to the database Connection and checks
 * that fetched packages end up as local database files. Downloads finish as frames are stepped, so
 * the tests start work, step until a callback or task reports, and then look at the result.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "framework/AssetBundles/KestroAssetBundleSource.h"
#include "framework/AssetBundles/PreloadList.h"
#include "framework/Kestro.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/DatabaseFile.h"
#include "infrastructure/db/From.h"
#include "tests/support/db/FixtureDatabase.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/files/FifoWatchdog.h"
#include "tests/support/framework/BootedFramework.h"

namespace {

namespace fs = std::filesystem;
using KestroFramework::Kestro;
using KestroFramework::KestroStatus;
using KestroFramework::AssetBundles::AssetBundleLoadError;
using KestroFramework::AssetBundles::KestroAssetBundleSource;
using KestroFramework::AssetBundles::PreloadList;
using VRDA::Infrastructure::DB::AssetBundleEntry;
using VRDA::Tests::Support::BootedFramework;
using VRDA::Tests::Support::FakeContentServer;
using VRDA::Tests::Support::TempDirectory;

// The length is passed because of the zero byte inside: 15 characters, the zero and 8 more make
// 24, while the plain literal would stop after 15.
const std::string DATABASE_BYTES = std::string("SQLite format 3\0 pretend", 24);

// The default lists with a database package "master" in main_assets.
fs::path FixtureWithDatabase(const TempDirectory& folder) {
    const fs::path root = folder.Path() / "fixture";
    fs::copy(FakeContentServer::DefaultFixture(), root, fs::copy_options::recursive);
    fs::create_directories(root / "main_assets" / "master");
    std::ofstream(root / "main_assets" / "master" / "master_db.bytes", std::ios::binary) << DATABASE_BYTES;
    return root;
}

// Collects load results as strings in seen, so that a test can compare successes and failures in
// one list.
class KestroAssetBundleSourceTest : public ::testing::Test {
protected:
    KestroAssetBundleSourceTest() : booted(BootedFramework::Options{{}, FixtureWithDatabase(folder)}) {}

    // The returned pointer leads into lists, which the next call assigns anew, so ask again rather
    // than keep an older pointer. Null means main_assets has no entry named master.
    const AssetBundleEntry* Master() {
        lists = source.AssetBundleLists();
        for (const auto& list : lists) {
            for (const auto& entry : list.assetBundles) {
                if (list.identity == "main_assets" && entry.bundleName == "master") {
                    return &entry;
                }
            }
        }
        return nullptr;
    }
    // A success is recorded as ok|name|bytes and a failure as name|error|reason. The callbacks
    // capture this, so the fixture must outlive a load that is still running.
    void Load(const std::string& assetName) {
        source.LoadTextAsset(
            assetName,
            [this](const std::string& name, std::string bytes) {
                seen.push_back("ok|" + name + "|" + bytes);
            },
            [this](const std::string& name, const std::string& error, const std::string& reason) {
                seen.push_back(name + "|" + error + "|" + reason);
            });
    }

    // folder has to stay ahead of booted: members are built in declaration order, and booted's
    // options are made from a fixture written into folder.
    TempDirectory folder;
    BootedFramework booted;
    KestroAssetBundleSource source;
    std::vector<VRDA::Infrastructure::DB::StoredAssetBundleList> lists;
    std::vector<std::string> seen;
};

TEST_F(KestroAssetBundleSourceTest, DatabaseHashIsKnownOnceItsPackageIsCached) {
    const AssetBundleEntry* master = Master();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->assetNames, (std::vector<std::string>{"master_db"}));
    EXPECT_EQ(master->hash, "") << "not fetched yet: nothing vouches for its bytes";
    EXPECT_EQ(lists.size(), 3u);

    Load("master_db");
    Load("nothing");
    ASSERT_TRUE(booted.StepUntil([&] { return seen.size() == 2; }));
    // Further frames give a callback that fires twice the chance to show up before the count is
    // checked again.
    booted.Host().Step(3);
    ASSERT_EQ(seen.size(), 2u);
    // The two loads may finish in either order; sorted, the nothing line comes before the ok line
    // because n sorts before o.
    std::sort(seen.begin(), seen.end());
    // rfind with position 0 can match only at the start, so this is a prefix test that leaves the
    // reason text open.
    EXPECT_EQ(seen[0].rfind("nothing|NotContained|", 0), 0u) << seen[0];
    EXPECT_EQ(seen[1], "ok|master_db|" + DATABASE_BYTES);

    master = Master();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->hash, VRDA::Infrastructure::DB::DatabaseFile::ContentHash(DATABASE_BYTES));
    // Only the database list's packages are read for it.
    for (const auto& list : lists) {
        for (const auto& entry : list.assetBundles) {
            if (list.identity != "main_assets") {
                EXPECT_EQ(entry.hash, "") << entry.bundleName;
            }
        }
    }
}

// The database's re-init hashes each cached database package on the main thread: a FIFO put in a
// cached package's place held it there, and no frame ran. It is refused at once, and the package
// counts as not fetched.
TEST_F(KestroAssetBundleSourceTest, ACachedDatabasePackageReplacedByAFifoIsNeverWaitedOn) {
    Load("master_db");
    ASSERT_TRUE(booted.StepUntil([&] { return seen.size() == 1; }));
    std::vector<fs::path> packages;
    for (const auto& entry : fs::directory_iterator(booted.Cache().Folder())) {
        if (entry.path().extension() == ".vpk") {
            packages.push_back(entry.path());
            // mkfifo fails on an existing path, so the package is removed first; the FIFO then
            // takes its exact name.
            fs::remove(entry.path());
            ASSERT_EQ(::mkfifo(entry.path().c_str(), 0600), 0);
        }
    }
    ASSERT_FALSE(packages.empty());
    // Opening a FIFO for reading normally blocks until a writer appears, so the watchdog is in
    // place before Master() asks for the hashes.
    const VRDA::Tests::Support::FifoWatchdog watchdog(packages);

    const AssetBundleEntry* master = Master();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->hash, "");
}

// The database connections over the framework's packages: a database package fetched into the
// package cache replaces the local file, checked against its content hash.
class KestroAssetBundleSourceConnectionTest : public ::testing::Test {
protected:
    static fs::path FixtureWithDatabases(const TempDirectory& folder) {
        const fs::path root = folder.Path() / "fixture";
        fs::copy(FakeContentServer::DefaultFixture(), root, fs::copy_options::recursive);
        for (const char* name : {"master", "resource"}) {
            fs::create_directories(root / "main_assets" / name);
            fs::copy_file(VRDA::Tests::Support::SampleDatabasePath(name),
                          root / "main_assets" / name / (std::string(name) + ".bytes"));
        }
        return root;
    }
    KestroAssetBundleSourceConnectionTest()
        : booted(BootedFramework::Options{{}, FixtureWithDatabases(folder)}) {}

    TempDirectory folder;
    BootedFramework booted;
};

TEST_F(KestroAssetBundleSourceConnectionTest, FetchedDatabasePackagesReplaceTheLocalFiles) {
    bool fetched = false;
    Kestro::AssetBundle_CheckDownloadSize(
        PreloadList("main_assets", std::vector<std::string>{"master", "resource"}), [](int, std::int64_t) {},
        nullptr);
    Kestro::AssetBundle_PreloadByList(
        PreloadList(), nullptr, nullptr, [&] { fetched = true; }, nullptr,
        [](const std::string& name, AssetBundleLoadError, const std::string& reason, KestroStatus) {
            ADD_FAILURE() << name << ": " << reason;
        },
        2);
    ASSERT_TRUE(booted.StepUntil([&] { return fetched; }));

    const fs::path files = folder.Path() / "files";
    VRDA::Infrastructure::DB::Connection::TestScope scope(
        // No shipped copies: only the packages can deliver the databases.
        VRDA::Infrastructure::DB::DatabaseFolders{files, (folder.Path() / "shipped").string()},
        std::make_shared<KestroAssetBundleSource>());
    Platform::Task<void> init =
        VRDA::Infrastructure::DB::Connection::Initialize(VRDA::Infrastructure::DB::From::AssetBundle);
    ASSERT_TRUE(booted.StepUntil([&] { return init.IsCompleted(); }));
    // IsCompleted also holds for a task that failed, hence the separate success check, which
    // prints the exception.
    ASSERT_TRUE(init.IsCompletedSuccessfully()) << Platform::DescribeException(init.Exception());
    for (const char* name : {"master", "resource"}) {
        // A file that was not written reads as an empty string, so its hash will not match that of
        // a sample with content.
        std::ifstream in(files / (std::string(name) + ".db"), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ifstream sample(VRDA::Tests::Support::SampleDatabasePath(name), std::ios::binary);
        const std::string expected((std::istreambuf_iterator<char>(sample)),
                                   std::istreambuf_iterator<char>());
        EXPECT_EQ(VRDA::Infrastructure::DB::DatabaseFile::ContentHash(bytes),
                  VRDA::Infrastructure::DB::DatabaseFile::ContentHash(expected))
            << name;
    }
}

}  // namespace
