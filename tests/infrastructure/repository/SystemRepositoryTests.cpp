/*
 * Exercises the system repository against faked device facts, a real package cache in a temporary
 * folder and the process-wide memory caches. The fixture hands the repository two callbacks, one
 * for the cache folder and one for the cache object, and the tests then compare the repository's
 * answers with what is left on disk and in the cache's index. Clearing has three outcomes to tell
 * apart: true, false while a package is held open, and a faulted task for a path that is not the
 * cache folder.
 */
#include "infrastructure/repository/SystemRepository.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>

#include "domain/player/PlayerFactory.h"
#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/db/component/ItemEx.h"
#include "infrastructure/repository/cache/AlbumCache.h"
#include "infrastructure/repository/cache/FightCache.h"
#include "infrastructure/repository/cache/MusicCache.h"
#include "infrastructure/repository/cache/PlayerCache.h"
#include "infrastructure/repository/cache/PossessionItemCache.h"
#include "platform/assets/PackageCache.h"
#include "tests/platform/assets/PackageTestFiles.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/repository/DeviceFakes.h"
#include "tests/support/repository/RepositoryTest.h"
#include "tests/support/repository/sets/ItemSets.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using namespace Tests::Support::Repository;
namespace fs = std::filesystem;

class SystemRepositoryTest : public RepositoryTest {
protected:
    // The repository signals an unknown charge with a successful result holding a null level,
    // which becomes nullopt here so that the table can compare plain optionals.
    std::optional<int> Battery() {
        const auto level = Await(repository.GetBattery()).AsSuccess()->Result();
        return level ? std::optional<int>(level->Value()) : std::nullopt;
    }
    // Takes the result of a clear that ended normally, so false means refused. Clears expected to
    // fault go through AwaitFault instead.
    bool Clear(const fs::path& path) {
        return Await(repository.ClearCache(Domain::System::AssetPath(path.string()))).AsSuccess()->Result();
    }

    // Declaration order matters: packages is built from data, cache from packages, and the
    // repository is given facts and callbacks that read the other members.
    FakeDeviceFacts facts;
    Tests::Support::TempDirectory data;
    fs::path packages = data / "PackageCache";
    Platform::Assets::PackageCache cache{packages, 1u << 20};
    SystemRepository::SystemRepositoryImpl repository{
        facts, [this] { return packages; }, [this]() -> Platform::Assets::PackageCache& { return cache; }};
};

TEST_F(SystemRepositoryTest, TheBatteryIsTruncatedToAPercentAndAnUnknownChargeIsNoLevel) {
    // The fraction times 100 is cut, not rounded, with a floor of 1: 0.999 gives 99, while 0.005
    // would cut to 0 and is reported as 1, as is 0.0. Values outside 0 to 1 and NaN count as
    // unknown.
    const struct {
        std::optional<float> fraction;
        std::optional<int> level;
    } cases[] = {
        {1.0f, 100},
        {0.5f, 50},
        {0.999f, 99},
        {0.005f, 1},
        {0.0f, 1},
        {std::nullopt, std::nullopt},
        {-0.1f, std::nullopt},
        {1.5f, std::nullopt},
        {std::numeric_limits<float>::quiet_NaN(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fraction ? std::to_string(*c.fraction) : "none");
        facts.battery = c.fraction;
        EXPECT_EQ(Battery(), c.level);
    }
    // An exception from the device is also read as an unknown charge; the task still succeeds.
    facts.batteryError = std::make_exception_ptr(std::runtime_error("unreadable"));
    EXPECT_EQ(Battery(), std::nullopt);
}

TEST_F(SystemRepositoryTest, TheDeviceTextsAndTheVersionAreTheDevicesAndTheClients) {
    EXPECT_EQ(Await(repository.GetModelName()).AsSuccess()->Result().Value(), "Test Model");
    EXPECT_EQ(Await(repository.GetOSVersion()).AsSuccess()->Result().Value(), "TestOS 1.0");
    // Compared by address: the answer has to be the shared instance itself, not an equal copy.
    EXPECT_EQ(Await(repository.FetchAppVersion()).AsSuccess()->Result(),
              &Domain::System::ExecuteVersion::Instance());
}

TEST_F(SystemRepositoryTest, ThePackageCacheIsDeletedWholeAndOnlyIt) {
    EXPECT_TRUE(Clear(packages));  // no folder yet: nothing to do

    fs::create_directories(packages / "sub");
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the clear runs.
    std::ofstream(packages / "sub" / "a.pkg") << "x";
    const fs::path other = data / "Other";
    fs::create_directories(other);
    std::ofstream(other / "keep.txt") << "y";

    EXPECT_TRUE(AwaitFault(repository.ClearCache(Domain::System::AssetPath(other.string()))));
    // This path starts with the cache folder but leads out of it through "..", so comparing the
    // leading text alone would accept it.
    EXPECT_TRUE(
        AwaitFault(repository.ClearCache(Domain::System::AssetPath((packages / ".." / "Other").string()))));
    EXPECT_TRUE(fs::exists(other / "keep.txt"));

    EXPECT_TRUE(Clear(packages));
    EXPECT_FALSE(fs::exists(packages));
    EXPECT_TRUE(fs::exists(other / "keep.txt"));

    // A link standing where the cache belongs is never followed.
    fs::create_directory_symlink(other, packages);
    EXPECT_TRUE(AwaitFault(repository.ClearCache(Domain::System::AssetPath(packages.string()))));
    EXPECT_TRUE(fs::exists(other / "keep.txt"));
}

// The cache answers from its index, not from the folder: a clear that only deleted the folder left
// every package counted as held, and no download was asked for until the next start.
TEST_F(SystemRepositoryTest, ThePackagesOfAClearedCacheAreMissingAndAnOpenOneRefusesTheClear) {
    const auto package = Platform::Assets::Testing::MakePackage({{"a", "aaaa"}});
    const auto put = [&] {
        const fs::path staged = cache.StagingPath();
        Platform::Assets::Testing::WriteFile(staged, package.bytes);
        return cache.Insert("title_bg", package.digest.hash, staged);
    };
    ASSERT_TRUE(put());
    // The open package is what makes the next clear answer false, and the index must then still
    // list it.
    auto open = cache.Open("title_bg", package.digest.hash);
    ASSERT_NE(open, nullptr);
    EXPECT_FALSE(Clear(packages));
    EXPECT_TRUE(cache.IsNameVersionCached("title_bg", package.digest.hash));
    // Releases the package; while it is held the following clear would be refused as well.
    open.reset();

    EXPECT_TRUE(Clear(packages));
    EXPECT_FALSE(cache.IsNameVersionCached("title_bg", package.digest.hash));
    EXPECT_FALSE(fs::exists(packages));
    // The same cache object has to accept packages again after its folder was deleted.
    ASSERT_TRUE(put());
    EXPECT_TRUE(cache.IsNameVersionCached("title_bg", package.digest.hash));
}

TEST_F(SystemRepositoryTest, InitEmptiesTheCachedQueriesAndTheMemoryCaches) {
    OpenMaster(MasterFixture().With(Sets::Items()));
    const auto connection = DB::Connection::Master();
    const auto itemsBefore = DB::Component::ItemEx::FetchItems(connection);

    auto& player = Cache::PlayerCache::Instance();
    Await(player.Register(Domain::Player::PlayerFactory::CreateWithOnlyExp(
        Domain::Player::Rank(1), Domain::Player::Exp(0), Domain::Player::Exp(39), Domain::Player::Exp(0))));
    auto& items = Cache::PossessionItemCache::Instance();
    Await(items.Store({}));
    auto& music = Cache::MusicCache::Instance();
    Await(music.Store({}));
    auto& album = Cache::AlbumCache::Instance();
    Await(album.StoreAlbumCards({}));
    // All four must be filled first, otherwise the checks after Init would pass without it doing
    // anything.
    ASSERT_TRUE(player.IsStored() && items.IsStored() && music.IsStored() && album.IsStoredAlbumCard());

    // The second run starts with everything already emptied and must still answer 0.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Await(repository.Init()).AsSuccess()->Result(), 0);
    }
    EXPECT_NE(DB::Component::ItemEx::FetchItems(connection), itemsBefore);
    EXPECT_FALSE(player.IsStored());
    EXPECT_FALSE(items.IsStored());
    EXPECT_FALSE(music.IsStored());
    EXPECT_FALSE(album.IsStoredAlbumCard());
    EXPECT_TRUE(Await(Cache::FightCache::Instance().Load()).IsFailure());
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
