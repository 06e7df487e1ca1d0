/*
 * Checks a store that remembers strings as empty files, each named by a hash and kept in a folder
 * for the string's first character, with counts per folder held in memory. Most tests step the
 * caching routine by hand, then compare three views: the files on disk, the counts in memory and
 * the answers to lookups. A count query reads memory alone, while a lookup made with no counts in
 * memory reads them back from storage first. Several tests therefore depend on the order of those
 * two calls. The last test goes through the framework's own entry points and dispatcher instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/Kestro.h"
#include "framework/Persistence/Files/FilePersistence.h"
#include "framework/Persistence/HashHit/HashHit.h"
#include "framework/Persistence/NamingHash.h"
#include "platform/engine/HeadlessHost.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/framework/KestroTestGuard.h"

namespace {

namespace fs = std::filesystem;
using KestroFramework::Persistence::NamingHash;
using KestroFramework::Persistence::Files::FilePersistence;
using KestroFramework::Persistence::HashHit::HashHit;
using Items = std::vector<std::string>;

// The store works on the file layer and the file layer on the temporary folder, so the members
// must stay declared in that order.
class HashHitTest : public ::testing::Test {
public:
    // Runs one CacheHashes to its end; answers the frames it yielded, or -1 when it never succeeded.
    int Cache(HashHit& hashHit, const Items& items, const std::string& domain = "names") {
        bool succeeded = false;
        auto routine = hashHit.CacheHashes(
            domain, items, [&] { succeeded = true; }, nullptr);
        int frames = 0;
        // Each true from MoveNext is one yielded frame. Success must not be seen while the routine
        // still yields, so the callback may run only in the step that ends it.
        while (routine.MoveNext()) {
            EXPECT_FALSE(succeeded) << "succeeded before the last step";
            ++frames;
        }
        // Zero is a valid result, meaning success without yielding, which is why failure needs -1.
        return succeeded ? frames : -1;
    }

    // "folder/file" of every file under the domain.
    std::set<std::string> Stored(const std::string& domain = "names") const {
        std::set<std::string> found;
        if (!fs::exists(folder / domain)) {
            return found;
        }
        for (const auto& entry : fs::recursive_directory_iterator(folder / domain)) {
            if (entry.is_regular_file()) {
                // The name carries all the information, so a file with any content is an error.
                EXPECT_EQ(fs::file_size(entry.path()), 0u);
                found.insert(entry.path().parent_path().filename().string() + "/" +
                             entry.path().filename().string());
            }
        }
        return found;
    }

    // The hash is taken with the domain "names", so this helper fits expectations for that domain
    // alone.
    static std::string At(const std::string& folderName, const std::string& item) {
        return folderName + "/" + NamingHash("names", item);
    }

    VRDA::Tests::Support::TempDirectory folder;
    FilePersistence files{folder.Path().string()};
    HashHit hashHit{files};
};

TEST_F(HashHitTest, AFirstWriteMakesOneFolderPerFirstCharacterOneGroupPerFrame) {
    // The empty string is skipped and the second "apple" adds nothing. That leaves apple and
    // avocado under "a" and banana under "b": two groups, so two frames.
    EXPECT_EQ(Cache(hashHit, {"apple", "", "banana", "avocado", "apple"}), 2);

    EXPECT_EQ(Stored(), (std::set<std::string>{At("a", "apple"), At("a", "avocado"), At("b", "banana")}));
    EXPECT_EQ(hashHit.HashCountByDomain("names", U'a'), 2);
    EXPECT_EQ(hashHit.HashCountByDomain("names", U'b'), 1);
    EXPECT_EQ(hashHit.HashCountByDomain("names", U'c'), 0);
    EXPECT_EQ(hashHit.HashCountByDomain("other", U'a'), 0);
    EXPECT_TRUE(hashHit.HitHash("names", "avocado"));
    EXPECT_FALSE(hashHit.HitHash("names", "apricot"));
    EXPECT_FALSE(hashHit.HitHash("names", ""));
    // An empty list for a new domain succeeds at once, with no group to write and so no frame.
    EXPECT_EQ(Cache(hashHit, {}, "empty"), 0);
}

TEST_F(HashHitTest, MemoryAnswersUnknownFirstCharactersUntilClearedThenStorageIsReadAgain) {
    ASSERT_EQ(Cache(hashHit, {"apple"}), 1);
    // A file the counts do not know of: only a rebuild from storage finds it.
    fs::create_directories(folder / "names" / "z");
    std::ofstream(folder / "names" / "z" / NamingHash("names", "zebra"));

    // The counts in memory know "a" and no "z", so the lookup answers no without looking at the
    // disk, although the file is there.
    EXPECT_FALSE(hashHit.HitHash("names", "zebra"));
    hashHit.ClearOnMemoryHashCache();
    // Asking for a count does not rebuild anything, hence 0. The lookup on the next line is what
    // reads storage, after which both "z" and "a" count 1.
    EXPECT_EQ(hashHit.HashCountByDomain("names", U'a'), 0);
    EXPECT_TRUE(hashHit.HitHash("names", "zebra"));
    EXPECT_EQ(hashHit.HashCountByDomain("names", U'z'), 1);
    EXPECT_EQ(hashHit.HashCountByDomain("names", U'a'), 1);

    // A domain written for the first time drops every count; they come back from storage.
    ASSERT_EQ(Cache(hashHit, {"bee"}, "insects"), 1);
    EXPECT_EQ(hashHit.HashCountByDomain("names", U'a'), 0);
    // The lookup brings the counts back, so the earlier domain has lost nothing but its copy in
    // memory.
    EXPECT_TRUE(hashHit.HitHash("names", "apple"));
}

TEST_F(HashHitTest, OneCallBringsAnyStoredSetToAnyOther) {
    struct Case {
        const char* name;
        Items before;
        Items after;
    };
    const Case cases[] = {
        {"one more in a group", {"a1"}, {"a1", "a2"}},
        {"two more in a group", {"a1"}, {"a1", "a2", "a3"}},
        {"one replaced by another of the same size", {"a1", "b1"}, {"a2", "b1"}},
        {"a whole group gone", {"a1", "b1", "b2"}, {"a1"}},
        {"one group for another", {"a1"}, {"b1", "b2"}},
        {"everything gone", {"a1", "b1"}, {}},
        {"from nothing", {}, {"c1"}},
        {"characters a folder cannot be named", {"x"}, {".dot", "/slash", "\\back", "日本", "🎵note", "x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty domain and a new store, so neither files nor counts leak
        // in from the case before.
        fs::remove_all(folder / "names");
        HashHit writer(files);
        ASSERT_GE(Cache(writer, c.before), 0);
        // The second call has to remove as well as add. Going from a1, b1 to a2, b1 leaves both
        // counts at 1, so comparing counts alone would miss the change.
        ASSERT_GE(Cache(writer, c.after), 0);

        std::map<char32_t, int> counts;
        std::set<std::string> expected;
        for (const std::string& item : c.after) {
            // Grouping goes by whole code point, not by byte, so the Japanese and emoji items each
            // get one character. FolderName then maps characters such as a dot or slash to
            // something usable as a folder.
            const char32_t first = HashHit::FirstCharacter(item);
            ++counts[first];
            expected.insert(At(HashHit::FolderName(first), item));
        }
        EXPECT_EQ(Stored(), expected);
        for (const auto& [character, count] : counts) {
            EXPECT_EQ(writer.HashCountByDomain("names", character), count);
        }
        // A store that knows nothing yet reads the same answers back from storage.
        HashHit reader(files);
        for (const std::string& item : c.before) {
            // An old item must be found exactly when the new list has it too; this catches files
            // that should have been deleted.
            const bool kept = std::find(c.after.begin(), c.after.end(), item) != c.after.end();
            EXPECT_EQ(reader.HitHash("names", item), kept) << item;
            EXPECT_EQ(writer.HitHash("names", item), kept) << item;
        }
        for (const std::string& item : c.after) {
            EXPECT_TRUE(reader.HitHash("names", item)) << item;
        }
    }
}

TEST_F(HashHitTest, ADomainOutsideTheBaseFolderIsRefused) {
    // The domain climbs out of the base folder. The write must end without success and create
    // nothing beside the folder, and a lookup there simply answers no.
    EXPECT_EQ(Cache(hashHit, {"a1"}, "../outside"), -1);
    EXPECT_FALSE(fs::exists(folder.Path().parent_path() / "outside"));
    EXPECT_FALSE(hashHit.HitHash("../outside", "a1"));
}

TEST(KestroHashHitTest, TheFrameworksStoreWritesOnItsDispatcherAndAnswersAtOnce) {
    using KestroFramework::Kestro;
    Platform::Engine::HeadlessHost host;
    host.BootEmptyScene();
    VRDA::Tests::Support::KestroTestGuard guard;
    bool succeeded = false;

    Kestro::Persist_CacheHashes(
        "names", {"apple", "avocado", "banana"}, [&] { succeeded = true; }, nullptr);
    // The call only queues the work, so success cannot have been reported before the host steps a
    // frame.
    EXPECT_FALSE(succeeded);
    host.RunUntil([&] { return succeeded; }, 10);

    ASSERT_TRUE(succeeded);
    EXPECT_TRUE(Kestro::Persist_HitHash("names", "banana"));
    EXPECT_EQ(Kestro::Debug_Persist_HashCountByDomain("names", U'a'), 2);
    Kestro::Persist_ClearOnMemoryHashCache();
    // As with the bare store, the count stays 0 after clearing until the lookup below reads
    // storage again.
    EXPECT_EQ(Kestro::Debug_Persist_HashCountByDomain("names", U'a'), 0);
    EXPECT_TRUE(Kestro::Persist_HitHash("names", "apple"));
}

}  // namespace
