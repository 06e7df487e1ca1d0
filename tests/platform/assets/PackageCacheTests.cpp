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

}  // namespace
}  // namespace Platform::Assets
