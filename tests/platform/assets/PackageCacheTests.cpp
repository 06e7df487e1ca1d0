#include "platform/assets/PackageCache.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/TextAsset.h"
#include "tests/platform/assets/PackageTestFiles.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/files/EntriesHolding.h"
#include "tests/support/files/FifoWatchdog.h"

namespace Platform::Assets {
namespace {

using Testing::MakePackage;
using Testing::TestPackage;
using VRDA::Tests::Support::TempDirectory;

// Stages the package's bytes as a checked download would leave them, then inserts them.
bool Put(PackageCache& cache, const std::string& name, const TestPackage& package) {
    const auto staged = cache.StagingPath();
    Testing::WriteFile(staged, package.bytes);
    return cache.Insert(name, package.digest.hash, staged);
}

TEST(PackageCache, VersionsAreKeyedByNameAndHashAndSurviveANewCache) {
    TempDirectory folder;
    const auto v1 = MakePackage({{"a", "one"}});
    const auto v2 = MakePackage({{"a", "two"}});
    {
        PackageCache cache(folder.Path(), 1 << 20);
        ASSERT_TRUE(Put(cache, "ui_common", v1));
        EXPECT_TRUE(
            cache.IsVersionCached("https://cdn.test/main_assets/Android/1.0.0/ui_common", v1.digest.hash));
        EXPECT_TRUE(cache.IsVersionCached("https://cdn.test/main_assets/Android/1.0.9/ui_common?x=1",
                                          v1.digest.hash));
        EXPECT_FALSE(
            cache.IsVersionCached("https://cdn.test/main_assets/Android/1.0.0/ui_common", v2.digest.hash));
        EXPECT_FALSE(
            cache.IsVersionCached("https://cdn.test/main_assets/Android/1.0.0/title", v1.digest.hash));
        ASSERT_TRUE(Put(cache, "ui_common", v2));
    }
    PackageCache reopened(folder.Path(), 1 << 20);
    EXPECT_TRUE(reopened.IsNameVersionCached("ui_common", v1.digest.hash));
    EXPECT_TRUE(reopened.IsNameVersionCached("ui_common", v2.digest.hash));
    EXPECT_TRUE(reopened.IsReady());
    auto package = reopened.Open("ui_common", v2.digest.hash);
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(package->LoadAsset("a", typeid(TextAsset)).As<TextAsset>()->Text(), "two");
}

TEST(PackageCache, BoundEvictsLeastRecentlyUsedClosedPackages) {
    TempDirectory folder;
    const auto a = MakePackage({{"a", "aaaa"}});
    const auto b = MakePackage({{"b", "bbbb"}});
    const auto c = MakePackage({{"c", "cccc"}});
    // Room for two of the three.
    PackageCache cache(folder.Path(), a.bytes.size() + b.bytes.size() + c.bytes.size() - 1);
    ASSERT_TRUE(Put(cache, "a", a));
    ASSERT_TRUE(Put(cache, "b", b));
    // "a" is used after "b" and stays open: "b" is the one to go, then nothing else may.
    auto open = cache.Open("a", a.digest.hash);
    ASSERT_TRUE(Put(cache, "c", c));
    EXPECT_TRUE(cache.IsNameVersionCached("a", a.digest.hash));
    EXPECT_FALSE(cache.IsNameVersionCached("b", b.digest.hash));
    EXPECT_TRUE(cache.IsNameVersionCached("c", c.digest.hash));
    EXPECT_FALSE(std::filesystem::exists(folder / (b.digest.hash.ToString() + ".vpk")));
    EXPECT_LE(cache.TotalBytes(), a.bytes.size() + c.bytes.size());
}

TEST(PackageCache, ClearIsRefusedWhilePackageIsOpenAndOtherwiseDeletesTheFolderWhole) {
    TempDirectory folder;
    const auto a = MakePackage({{"a", "aaaa"}});
    {
        PackageCache cache(folder.Path(), 1 << 20);
        ASSERT_TRUE(Put(cache, "a", a));
        auto open = cache.Open("a", a.digest.hash);
        ASSERT_NE(open, nullptr);
        EXPECT_FALSE(cache.ClearCache());
        EXPECT_TRUE(cache.IsNameVersionCached("a", a.digest.hash));
        open->Unload(false);
        open.reset();
        EXPECT_TRUE(cache.ClearCache());
        EXPECT_FALSE(cache.IsNameVersionCached("a", a.digest.hash));
        EXPECT_EQ(cache.TotalBytes(), 0u);
        // The folder goes whole, and the same cache takes the package again, across a new start too.
        EXPECT_FALSE(std::filesystem::exists(folder.Path()));
        ASSERT_TRUE(Put(cache, "a", a));
        EXPECT_NE(cache.Open("a", a.digest.hash), nullptr);
    }
    PackageCache reopened(folder.Path(), 1 << 20);
    EXPECT_TRUE(reopened.IsNameVersionCached("a", a.digest.hash));
}

TEST(PackageCache, StartsCleanFromADamagedFolder) {
    TempDirectory folder;
    const auto a = MakePackage({{"a", "aaaa"}});
    const auto b = MakePackage({{"b", "bbbb"}});
    {
        PackageCache cache(folder.Path(), 1 << 20);
        ASSERT_TRUE(Put(cache, "a", a));
        ASSERT_TRUE(Put(cache, "b", b));
    }
    // A crash left a stray package, an unfinished download and a file cut short.
    Testing::WriteFile(folder / "0123456789abcdef0123456789abcdef.vpk", "stray");
    Testing::WriteFile(folder / "staging" / "1-1.part", "half");
    std::filesystem::resize_file(folder / (b.digest.hash.ToString() + ".vpk"), 10);
    PackageCache cache(folder.Path(), 1 << 20);
    EXPECT_TRUE(cache.IsNameVersionCached("a", a.digest.hash));
    EXPECT_FALSE(cache.IsNameVersionCached("b", b.digest.hash));
    EXPECT_FALSE(std::filesystem::exists(folder / "0123456789abcdef0123456789abcdef.vpk"));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "staging"));

    // An index that is not JSON at all: nothing is trusted, nothing is kept.
    Testing::WriteFile(folder / "index.json", "{not json");
    PackageCache fresh(folder.Path(), 1 << 20);
    EXPECT_FALSE(fresh.IsNameVersionCached("a", a.digest.hash));
    EXPECT_EQ(fresh.TotalBytes(), 0u);
}

// What stands at the index's path is not the cache's to trust: a FIFO would hold the start, a
// huge file its memory. Either is dropped like a damaged index, unread, and written over.
TEST(PackageCache, AnIndexThatIsNoFileOrTooLargeIsDroppedUnread) {
    const auto a = MakePackage({{"a", "aaaa"}});
    const std::vector<std::pair<std::string, std::function<void(const std::filesystem::path&)>>> cases = {
        {"a FIFO",
         [](const std::filesystem::path& index) {
             std::filesystem::remove(index);
             ASSERT_EQ(::mkfifo(index.c_str(), 0600), 0);
         }},
        {"a valid index padded past any real one",
         [](const std::filesystem::path& index) { std::filesystem::resize_file(index, 17u << 20); }},
    };
    for (const auto& [name, replace] : cases) {
        SCOPED_TRACE(name);
        TempDirectory folder;
        {
            PackageCache cache(folder.Path(), 1 << 20);
            ASSERT_TRUE(Put(cache, "a", a));
        }
        replace(folder / "index.json");
        {
            PackageCache cache(folder.Path(), 1 << 20);
            EXPECT_FALSE(cache.IsNameVersionCached("a", a.digest.hash));
            ASSERT_TRUE(Put(cache, "a", a));
        }
        PackageCache reopened(folder.Path(), 1 << 20);
        EXPECT_TRUE(reopened.IsNameVersionCached("a", a.digest.hash));
    }
}

TEST(PackageCache, DamagedFileIsDroppedWhenOpened) {
    TempDirectory folder;
    const auto a = MakePackage({{"a", "aaaa"}});
    PackageCache cache(folder.Path(), 1 << 20);
    ASSERT_TRUE(Put(cache, "a", a));
    // Same size, other bytes: only the package's own CRC tells.
    auto damaged = a.bytes;
    damaged.back() ^= 0xFF;
    Testing::WriteFile(folder / (a.digest.hash.ToString() + ".vpk"), damaged);
    EXPECT_EQ(cache.Open("a", a.digest.hash), nullptr);
    EXPECT_FALSE(cache.IsNameVersionCached("a", a.digest.hash));
    EXPECT_EQ(cache.OpenCount(), 0u);
}

// A cached package was read whole through a plain open whenever it was opened: a FIFO put in its
// place held the opening thread (a pool worker, or the main thread where the database hashes its
// package) for ever, a link to an endless device grew the client without bound, and a folder holding
// a file was never cleared, so the package could not be cached again. Each is refused at once, the
// entry dropped as a damaged one, and the next download caches and opens the package; a folder is
// moved aside with what it holds. A larger file than indexed is refused by the size the read is
// bounded to, unread.
TEST(PackageCache, WhatReplacesACachedPackageIsDroppedAtOnceAndThePackageCachedAgain) {
    const auto a = MakePackage({{"a", "aaaa"}});
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path& file)> make;
        bool holdsAFile = false;
    } cases[] = {
        {"a FIFO", [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a link to an endless device",
         [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); }},
        {"a folder holding a file",
         [](const std::filesystem::path& file) { Testing::WriteFile(file / "held", "held"); }, true},
        {"a file larger than indexed",
         [&a](const std::filesystem::path& file) {
             auto longer = a.bytes;
             longer.resize(longer.size() + 7, 0);
             Testing::WriteFile(file, longer);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDirectory folder;
        PackageCache cache(folder.Path(), 1 << 20);
        ASSERT_TRUE(Put(cache, "a", a));
        const auto file = folder / (a.digest.hash.ToString() + ".vpk");
        std::filesystem::remove(file);
        c.make(file);
        const VRDA::Tests::Support::FifoWatchdog watchdog({file});

        EXPECT_EQ(cache.Open("a", a.digest.hash), nullptr);
        EXPECT_FALSE(cache.IsNameVersionCached("a", a.digest.hash));
        EXPECT_EQ(cache.OpenCount(), 0u);

        ASSERT_TRUE(Put(cache, "a", a));
        const auto package = cache.Open("a", a.digest.hash);
        ASSERT_NE(package, nullptr);
        EXPECT_EQ(package->LoadAsset("a", typeid(TextAsset)).As<TextAsset>()->Text(), "aaaa");
        const std::vector<std::string> held = VRDA::Tests::Support::EntriesHolding(folder.Path(), "held");
        EXPECT_EQ(held.size(), c.holdsAFile ? 1u : 0u) << "the file a folder held is kept aside";
    }
}

// The start empties the staging folder and drops packages no entry names, by listing the folders:
// through a link at either, it deleted what the link led to (the save file, its key and the
// databases beside the cache, with a link to the files folder). A link there is moved aside with
// nothing behind it touched, and the next download stages in a folder of the cache's own.
TEST(PackageCache, ALinkAtACacheFolderLeadsTheCleanUpNowhere) {
    const auto a = MakePackage({{"a", "aaaa"}});
    const std::string stray = "0123456789abcdef0123456789abcdef.vpk";
    const struct {
        const char* what;
        const char* linked;  // below the cache's folder; empty: the cache's folder itself
        bool absolute;
    } cases[] = {
        {"a relative link at the staging folder", "staging", false},
        {"an absolute link at the staging folder", "staging", true},
        {"a relative link at the cache's folder", "", false},
        {"an absolute link at the cache's folder", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDirectory root;
        const auto files = root / "files";
        const std::vector<std::string> kept = {"data.bin", "data.key", "master.db", "1-1.part", stray};
        for (const auto& name : kept) {
            Testing::WriteFile(files / name, "keep");
        }
        const auto cacheFolder = root / "PackageCache";
        const auto link = std::string(c.linked).empty() ? cacheFolder : cacheFolder / c.linked;
        std::filesystem::create_directories(link.parent_path());
        std::filesystem::create_symlink(
            c.absolute ? files : std::filesystem::relative(files, link.parent_path()), link);
        {
            PackageCache cache(cacheFolder, 1 << 20);
            ASSERT_TRUE(Put(cache, "a", a));
            const auto staged = cache.StagingPath();
            EXPECT_FALSE(std::filesystem::is_symlink(staged.parent_path()));
            EXPECT_FALSE(std::filesystem::is_symlink(cacheFolder));
            EXPECT_EQ(staged.parent_path(), cacheFolder / "staging");
            EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::symlink_status(staged.parent_path())));
        }
        PackageCache reopened(cacheFolder, 1 << 20);
        EXPECT_TRUE(reopened.IsNameVersionCached("a", a.digest.hash));
        for (const auto& name : kept) {
            EXPECT_TRUE(std::filesystem::exists(files / name)) << name;
        }
        EXPECT_EQ(
            std::distance(std::filesystem::directory_iterator(files), std::filesystem::directory_iterator()),
            5);
    }
}

}  // namespace
}  // namespace Platform::Assets
