#include <gtest/gtest.h>

#include <fstream>

#include "framework/AssetBundles/KestroAssetBundleSource.h"
#include "infrastructure/db/DatabaseFile.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/framework/BootedFramework.h"

namespace {

namespace fs = std::filesystem;
using KestroFramework::AssetBundles::KestroAssetBundleSource;
using VRDA::Infrastructure::DB::AssetBundleEntry;
using VRDA::Tests::Support::BootedFramework;
using VRDA::Tests::Support::FakeContentServer;
using VRDA::Tests::Support::TempDirectory;

const std::string DATABASE_BYTES = std::string("SQLite format 3\0 pretend", 24);

// The default lists with a database package "master" in main_assets.
fs::path FixtureWithDatabase(const TempDirectory& folder) {
    const fs::path root = folder.Path() / "fixture";
    fs::copy(FakeContentServer::DefaultFixture(), root, fs::copy_options::recursive);
    fs::create_directories(root / "main_assets" / "master");
    std::ofstream(root / "main_assets" / "master" / "master_db.bytes", std::ios::binary) << DATABASE_BYTES;
    return root;
}

class KestroAssetBundleSourceTest : public ::testing::Test {
protected:
    KestroAssetBundleSourceTest() : booted(BootedFramework::Options{{}, FixtureWithDatabase(folder)}) {}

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
    booted.Host().Step(3);
    ASSERT_EQ(seen.size(), 2u);
    std::sort(seen.begin(), seen.end());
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

}  // namespace
