/*
 * Tests the save data from its exact bytes up to its behaviour on disk. The formatter tests cover
 * the MessagePack layout, round trips, and hand-built maps that are odd or malformed. The
 * connection tests save and load in temporary folders: sealing of the auth key, damaged or missing
 * files, refused or interrupted writes, and loads that run beside saves. A failed load comes out
 * of its task as an AggregateException to be unwrapped, while a failed save throws directly. Many
 * tests begin with a save, since that makes both the save file and the key file next to it.
 */
#define MSGPACK_NO_BOOST
#include <msgpack.hpp>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

#include "infrastructure/savedata/AuthKeySeal.h"
#include "infrastructure/savedata/DataFormatter.h"
#include "infrastructure/savedata/SaveDataConnection.h"
#include "platform/core/DevicePaths.h"
#include "platform/core/Storage.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/files/EntriesHolding.h"
#include "tests/support/files/FifoWatchdog.h"
#include "tests/support/storage/StorageFolder.h"

namespace VRDA::Infrastructure::SaveData {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Platform::DateTime;
using Platform::DateTimeKind;
using Topic = Data::TutorialType;

// The shared starting record. The layout test spells out its encoding byte by byte, so a change
// here has to be made there too.
Data NewPlayer() {
    // The auth key holds '-', which base64 never does: a seal cannot contain it by chance.
    return Data("u1", "k-1", std::nullopt, false, false, true, std::nullopt, DateTime::MinValue(),
                std::nullopt);
}

void Append(Bytes& out, std::initializer_list<int> bytes) {
    for (int b : bytes) {
        out.push_back(static_cast<std::uint8_t>(b));
    }
}
// The header byte keeps the length in its low five bits, so the text may have at most 31 bytes.
// "u1" gives 0xA2, and the 29 bytes of "is_enabled_push_notifications" give 0xBD.
void AppendFixStr(Bytes& out, std::string_view text) {
    out.push_back(static_cast<std::uint8_t>(0xA0 | text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

TEST(DataFormatterTest, ANewPlayersRecordHasTheExactLayout) {
    Bytes expected;
    // A map header with its count in the low four bits: nine entries follow, and a member added to
    // the record would change this byte.
    Append(expected, {0x89});
    AppendFixStr(expected, "user_hash");
    AppendFixStr(expected, "u1");
    AppendFixStr(expected, "auth_key");
    AppendFixStr(expected, "k-1");
    AppendFixStr(expected, "volume");
    // A map of three. NewPlayer names no volume, so 7, 3 and 8 are the defaults, each small enough
    // to be its own single byte.
    Append(expected, {0x83});
    AppendFixStr(expected, "bgm");
    Append(expected, {0x07});
    AppendFixStr(expected, "se");
    Append(expected, {0x03});
    AppendFixStr(expected, "voice");
    Append(expected, {0x08});
    AppendFixStr(expected, "is_enabled_push_notifications");
    Append(expected, {0xC3});
    AppendFixStr(expected, "is_fight_faster");
    Append(expected, {0xC2});
    // The spelling is part of the file format. The tolerance test below shows that a key spelled
    // otherwise is skipped, so changing it would lose the setting from existing files.
    AppendFixStr(expected, "is_trainig_faster");
    Append(expected, {0xC2});
    AppendFixStr(expected, "tutorial");
    // The two lists are written differently here: the tutorial as an empty array, the news ids
    // further down as nil (0xC0).
    Append(expected, {0x90});
    AppendFixStr(expected, "mypage_news");
    Append(expected, {0x82});
    AppendFixStr(expected, "update_at");
    // The earliest date needs the 96-bit timestamp: no nanoseconds, then -62135596800 seconds.
    Append(expected, {0xC7, 0x0C, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xF1, 0x88, 0x6E, 0x09, 0x00});
    AppendFixStr(expected, "news_ids");
    Append(expected, {0xC0});
    AppendFixStr(expected, "assetbundleversion");
    AppendFixStr(expected, "0000.00.00.00");
    EXPECT_EQ(DataFormatter::Serialize(NewPlayer()), expected);
}

TEST(DataFormatterTest, ValuesUseTheirShortestFormsAndComeBackUnchanged) {
    Data data = NewPlayer();
    // Three integer widths: 11 and -1 take one byte each, while 300 needs a type byte and two
    // more.
    data.Volume = {11, -1, 300};
    data.Tutorial = std::vector<Topic>{Topic::Gacha, Topic::Mission};
    // The second id does not fit 32 bits, so a reader that narrowed the ids would bring back
    // another number.
    data.MypageNews.NewsIds = std::vector<std::int64_t>{1, 5'000'000'000LL};
    data.MypageNews.UpdateAt = DateTime(2019, 10, 31, 15, 20, 0, DateTimeKind::Utc);
    data.UserHash = std::nullopt;
    const Bytes bytes = DataFormatter::Serialize(data);
    const Data back = DataFormatter::Deserialize(bytes);
    EXPECT_EQ(back, [&] {
        Data expected = data;
        // The version is the one member that does not come back as it was in data, so the expected
        // copy is given the text that the formatter writes.
        expected.SetAssetBundleVersion("0000.00.00.00");
        return expected;
    }());
    // 2019-10-31 15:20 UTC has no fraction and fits 32 bits: the 4-byte timestamp (d6 ff).
    const Bytes fixext4{0xD6, 0xFF};
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), fixext4.begin(), fixext4.end()), bytes.end());
}

TEST(DataFormatterTest, ALocalUpdateTimeComesBackAsTheSameInstantInUtc) {
    // Tokyo is nine hours ahead of UTC, so 09:00 local time is midnight UTC on the same date.
    // tzset makes the C library take up the variable; the pair at the end undoes the change for
    // the tests that follow.
    setenv("TZ", "Asia/Tokyo", 1);
    tzset();
    Data data = NewPlayer();
    data.MypageNews.UpdateAt = DateTime(2020, 1, 2, 9, 0, 0, DateTimeKind::Local);
    const Data back = DataFormatter::Deserialize(DataFormatter::Serialize(data));
    EXPECT_EQ(back.MypageNews.UpdateAt, DateTime(2020, 1, 2, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(back.MypageNews.UpdateAt.Kind(), DateTimeKind::Utc);
    unsetenv("TZ");
    tzset();
}

// Builds a save file by hand, key by key, for the reader's tolerance cases.
class MapBuilder {
public:
    // Keeps entries in call order and does not merge equal keys, so a test can write a repeated
    // key or an unusual order, which a std::map would lose.
    template <class F>
    MapBuilder& Entry(std::string_view key, F value) {
        m_entries.emplace_back(std::string(key),
                               std::function<void(msgpack::packer<msgpack::sbuffer>&)>(value));
        return *this;
    }
    Bytes Build() const {
        msgpack::sbuffer buffer;
        msgpack::packer<msgpack::sbuffer> packer(buffer);
        // The count is written ahead of the entries, so each callable must pack exactly one value.
        // Packing none or two would shift every key after it.
        packer.pack_map(static_cast<std::uint32_t>(m_entries.size()));
        for (const auto& [key, value] : m_entries) {
            packer.pack(key);
            value(packer);
        }
        return Bytes(buffer.data(), buffer.data() + buffer.size());
    }

private:
    std::vector<std::pair<std::string, std::function<void(msgpack::packer<msgpack::sbuffer>&)>>> m_entries;
};

template <class T>
auto Value(T value) {
    // Captures a copy, because the callable is stored and runs only in Build, after the argument
    // is gone.
    return [value](msgpack::packer<msgpack::sbuffer>& p) { p.pack(value); };
}
auto Nil() {
    return [](msgpack::packer<msgpack::sbuffer>& p) { p.pack_nil(); };
}

TEST(DataFormatterTest, TheReaderIsTolerantOfOrderUnknownKeysAndAbsentMembers) {
    const Bytes bytes = MapBuilder()
                            .Entry("assetbundleversion", Nil())
                            .Entry("unknown",
                                   [](auto& p) {
                                       // The unknown value is itself a map with an array inside,
                                       // so the reader must step over the whole nested value to
                                       // find the next key.
                                       p.pack_map(1);
                                       p.pack(std::string("nested"));
                                       p.pack(std::vector<int>{1, 2, 3});
                                   })
                            .Entry("is_training_faster", Value(true))
                            .Entry("auth_key", Value(std::string("old")))
                            .Entry("auth_key", Value(std::string("new")))
                            .Entry("user_hash", Value(std::string("u")))
                            .Entry("is_fight_faster", Value(true))
                            .Build();
    const Data data = DataFormatter::Deserialize(bytes);
    EXPECT_EQ(data.UserHash, "u");
    EXPECT_EQ(data.AuthKey, "new") << "the last of repeated keys wins";
    EXPECT_TRUE(data.IsFightFaster);
    EXPECT_FALSE(data.IsTrainingFaster) << "only the file's own spelling is read";
    EXPECT_EQ(data.Volume, (Data::VolumeSetting{0, 0, 0})) << "no volume is zeros, not the defaults";
    EXPECT_FALSE(data.Tutorial.has_value());
    EXPECT_EQ(data.AssetBundleVersion(), "0000.00.00.00");
    EXPECT_EQ(data.MypageNews.UpdateAt, DateTime::MinValue());
}

TEST(DataFormatterTest, MalformedFilesThrowWithoutReadingPastTheirEnd) {
    msgpack::sbuffer nil;
    msgpack::packer<msgpack::sbuffer>(nil).pack_nil();
    // A nil in place of the record has a message of its own, so it is checked apart from the
    // table, which asks only for the exception type.
    try {
        DataFormatter::Deserialize(Bytes(nil.data(), nil.data() + nil.size()));
        FAIL();
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), "typecode is null, struct not supported");
    }
    const Bytes whole = DataFormatter::Serialize(NewPlayer());
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // Two cases claim far more than they hold: 0xDD with four 0xFF bytes announces 4,294,967,295
    // items and one byte follows, and 0xDB announces a text of 2,147,483,647 bytes and none
    // follow. The reader has to end in an exception there too.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"truncated", Bytes(whole.begin(), whole.begin() + whole.size() / 2)},
        {"an array where the map should be", {0x91, 0x01}},
        {"a volume that is a string", MapBuilder().Entry("volume", Value(std::string("loud"))).Build()},
        {"a flag that is a number", MapBuilder().Entry("is_fight_faster", Value(1)).Build()},
        {"a volume beyond 32 bits", MapBuilder()
                                        .Entry("volume",
                                               [](auto& p) {
                                                   p.pack_map(1);
                                                   p.pack(std::string("bgm"));
                                                   // 2^40 is a valid MessagePack integer, so only a
                                                   // range check on the volume can refuse it.
                                                   p.pack(std::int64_t{1} << 40);
                                               })
                                        .Build()},
        {"an array claiming four billion items",
         {0x81, 0xA8, 't', 'u', 't', 'o', 'r', 'i', 'a', 'l', 0xDD, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"a whole record with a byte after it",
         [&] {
             Bytes padded = whole;
             // The added byte is a complete nil and the record before it is whole, so only a check
             // for leftover bytes catches this.
             padded.push_back(0xC0);
             return padded;
         }()},
        {"a string longer than the file",
         {0x81, 0xA9, 'u', 's', 'e', 'r', '_', 'h', 'a', 's', 'h', 0xDB, 0x7F, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(DataFormatter::Deserialize(c.bytes), Platform::Exception);
    }
}

// The process's peak resident size so far.
std::size_t PeakResidentBytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in units of 1024 bytes. The peak does not go down again, so a caller
    // compares a reading from before a step with one from after it.
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

// Each connection test gets a data folder of its own.
class SaveDataConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/savedata-XXXXXX";
        m_root = ::mkdtemp(pattern);
        // The scope comes first, because the connection's path is built from FilesPath while the
        // scope is in place. TearDown undoes the steps in reverse and removes the folder last.
        m_scope.emplace(m_root);
        m_connection.emplace(Platform::DevicePaths::FilesPath() / "data.bin");
    }
    void TearDown() override {
        m_connection.reset();
        m_scope.reset();
        std::filesystem::remove_all(m_root);
    }

    // Goes around the connection and returns the raw bytes, so a test can see what is really
    // stored.
    Bytes FileBytes() const {
        std::ifstream in(Connection().Path(), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    SaveDataConnection::SaveDataConnectionImpl& Connection() { return *m_connection; }
    const SaveDataConnection::SaveDataConnectionImpl& Connection() const { return *m_connection; }

private:
    std::filesystem::path m_root;
    std::optional<Platform::ScopedDataRoot> m_scope;
    std::optional<SaveDataConnection::SaveDataConnectionImpl> m_connection;
};

TEST_F(SaveDataConnectionTest, TheAuthKeyIsSealedOnDiskAndPlainInMemory) {
    const Data saved = Connection().Save(NewPlayer());
    EXPECT_EQ(saved.AuthKey, "k-1");
    EXPECT_EQ(saved.AssetBundleVersion(), "0000.00.00.00");

    const Bytes onDisk = FileBytes();
    const std::string text(onDisk.begin(), onDisk.end());
    EXPECT_EQ(text.find("k-1"), std::string::npos);
    EXPECT_NE(text.find("sealed:v1:"), std::string::npos);
    struct stat info {};
    // The key file must exist beside the save file and be open to its owner alone. The mask leaves
    // out the file type, which st_mode holds as well.
    ASSERT_EQ(::stat((Connection().Path().parent_path() / "data.key").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    EXPECT_EQ(Connection().Load().Result(), saved);
    EXPECT_EQ(Connection().Load().Result(), saved) << "every load reads the file again";
}

TEST_F(SaveDataConnectionTest, AnOlderFilesPlainAuthKeyLoadsAndIsSealedByTheNextSave) {
    const Bytes plain = DataFormatter::Serialize(NewPlayer());
    // Writes the formatter's output straight to the file, which leaves out the sealing that the
    // connection does. The temporary stream closes at the end of the statement, so the bytes are
    // there before the load.
    std::ofstream(Connection().Path(), std::ios::binary)
        .write(reinterpret_cast<const char*>(plain.data()), static_cast<std::streamsize>(plain.size()));
    Data loaded = Connection().Load().Result();
    EXPECT_EQ(loaded.AuthKey, "k-1");
    Connection().Save(loaded);
    const Bytes resealed = FileBytes();
    EXPECT_EQ(std::string(resealed.begin(), resealed.end()).find("k-1"), std::string::npos);
    EXPECT_EQ(Connection().Load().Result().AuthKey, "k-1");
}

TEST_F(SaveDataConnectionTest, ASealedKeyWithoutItsKeyFileIsAnErrorNotAGuess) {
    Connection().Save(NewPlayer());
    std::filesystem::remove(Connection().Path().parent_path() / "data.key");
    EXPECT_THROW(Connection().Load().Result(), Platform::AggregateException);
}

TEST_F(SaveDataConnectionTest, EveryMalformedSealedTextFailsWithTheDocumentedError) {
    Connection().Save(NewPlayer());
    // Uses the key file made by the save above, so this object and the connection work with the
    // same key.
    const AuthKeySeal seal(Connection().Path().parent_path() / "data.key");
    const std::string valid = seal.Seal("key");
    std::string flipped = valid;
    // The prefix "sealed:v1:" has ten characters, so index 20 lies in the encoded part. Swapping
    // in another base64 letter keeps the text well formed, and the failure has to come from its
    // content.
    flipped[20] = flipped[20] == 'A' ? 'B' : 'A';
    for (const std::string& text :
         {std::string("sealed:v1:"), std::string("sealed:v1:===="),
          std::string("sealed:v1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA===="),
          std::string("sealed:v1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=========="),
          std::string("sealed:v1:AAA"), std::string("sealed:v1:AA=A"), std::string("sealed:v1:****"),
          std::string("sealed:v1:AAAA"), flipped, valid + "AAAA"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(seal.Open(text), Platform::InvalidOperationException);

        Data stored = NewPlayer();
        // Stores the malformed text as it is, without a save that would seal it again, so the load
        // meets the same text that Open has just refused.
        stored.AuthKey = text;
        const Bytes bytes = DataFormatter::Serialize(stored);
        std::ofstream(Connection().Path(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        try {
            Connection().Load().Result();
            ADD_FAILURE() << "the load succeeded";
        } catch (const Platform::AggregateException& failure) {
            // The task wraps what went wrong, so the original exception has to be rethrown from
            // inside the AggregateException before its type can be checked.
            EXPECT_THROW(std::rethrow_exception(failure.InnerException()),
                         Platform::InvalidOperationException);
        }
    }
    // The untouched text still opens, so the failures above came from the texts and not from the
    // key.
    EXPECT_EQ(seal.Open(valid), "key");
}

TEST_F(SaveDataConnectionTest, AMissingFileFaultsTheLoad) {
    // The load hands back a task even though the file is missing; the failure shows only when the
    // task is waited for.
    Platform::Task<Data> load = Connection().Load();
    try {
        load.Wait();
        ADD_FAILURE() << "the load succeeded";
    } catch (const Platform::AggregateException& failure) {
        EXPECT_THROW(std::rethrow_exception(failure.InnerException()), Platform::IOException);
        // EXPECT_THROW also accepts types derived from the one it names, so a second rethrow is
        // needed to rule out the unreadable kind.
        try {
            std::rethrow_exception(failure.InnerException());
        } catch (const SaveDataUnreadableException&) {
            ADD_FAILURE() << "a missing file is not an unreadable one";
        } catch (...) {
        }
    }
}

// A save file or key file that is there but damaged faults every load as unreadable, which the login
// and the title tell the player in words of their own; and a save (the take-over's new account)
// still replaces it. A key file of the wrong length used to fail every save as well, and a record
// without its auth key loaded, and sent a login that could only be refused.
TEST_F(SaveDataConnectionTest, ADamagedSaveOrKeyFileIsUnreadableAndASaveStillReplacesIt) {
    const std::filesystem::path keyFile = Connection().Path().parent_path() / "data.key";
    const auto write = [](const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    };
    const Tests::Support::TempDirectory elsewhere;
    // What stands in the key's place: a FIFO held the read in its open for ever, a device or a huge
    // file cost its length in memory before it was refused.
    const auto holdingFolder = [](const std::filesystem::path& path) {
        std::filesystem::create_directory(path);
        // The marker file inside lets the end of the test see that the folder was moved with its
        // content and not deleted.
        std::ofstream(path / "kept") << "kept";
    };
    // Wraps a step so that the ordinary key file is removed first, since a FIFO, link or folder
    // cannot be created under a name in use. It returns a callable, so nothing happens until the
    // case runs.
    const auto keyBecomes = [&keyFile](std::function<void()> make) {
        return [&keyFile, make] {
            std::filesystem::remove(keyFile);
            make();
        };
    };
    // Key files of 5, 0 and 33 bytes have the wrong length. The one made of 32 times 'k' has the
    // right length, so it can fail only when the seal is opened.
    const struct {
        const char* what;
        std::function<void()> damage;
    } cases[] = {
        {"bytes that are no save file", [&] { write(Connection().Path(), "not a save file"); }},
        {"a truncated save file",
         [&] {
             const Bytes whole = FileBytes();
             write(Connection().Path(), std::string(whole.begin(), whole.begin() + whole.size() / 2));
         }},
        {"a truncated key file", [&] { write(keyFile, "short"); }},
        {"an empty key file", [&] { write(keyFile, ""); }},
        {"another key of the right length", [&] { write(keyFile, std::string(32, 'k')); }},
        {"a key one byte too long", [&] { write(keyFile, std::string(33, 'k')); }},
        {"a FIFO in the key's place", keyBecomes([&] { ASSERT_EQ(::mkfifo(keyFile.c_str(), 0600), 0); })},
        {"a link to a FIFO in the key's place", keyBecomes([&] {
             ASSERT_EQ(::mkfifo((elsewhere / "fifo").c_str(), 0600), 0);
             std::filesystem::create_symlink(elsewhere / "fifo", keyFile);
         })},
        {"a link to an endless device in the key's place",
         keyBecomes([&] { std::filesystem::create_symlink("/dev/zero", keyFile); })},
        {"a key file of 200 MB", [&] { std::filesystem::resize_file(keyFile, std::uintmax_t{200} << 20); }},
        // A rename cannot replace a folder: every save failed while it stood. It is moved aside
        // with what it holds.
        {"a folder in the key's place", keyBecomes([&] { holdingFolder(keyFile); })},
        {"a folder in the save file's place",
         [&] {
             std::filesystem::remove(Connection().Path());
             holdingFolder(Connection().Path());
         }},
        // A record that no login can be made with: its auth key lost to three damaged bytes of its
        // name (the reader skips an unknown key), or stored as nothing.
        {"an auth key under a damaged name",
         [&] {
             Bytes bytes = FileBytes();
             const std::string name = "auth_key";
             const auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
             ASSERT_NE(at, bytes.end());
             // Turns "auth_key" into "au###key". The length stays the same, so the record is still
             // valid MessagePack and only the name is unknown.
             std::fill(at + 2, at + 5, std::uint8_t{'#'});
             write(Connection().Path(), std::string(bytes.begin(), bytes.end()));
         }},
        {"a nil auth key",
         [&] {
             Data keyless = NewPlayer();
             keyless.AuthKey.reset();
             const Bytes bytes = DataFormatter::Serialize(keyless);
             write(Connection().Path(), std::string(bytes.begin(), bytes.end()));
         }},
        {"an empty auth key",
         [&] {
             Data keyless = NewPlayer();
             keyless.AuthKey = "";
             const Bytes bytes = DataFormatter::Serialize(keyless);
             write(Connection().Path(), std::string(bytes.begin(), bytes.end()));
         }},
        // Refused before it is read: a file past the bound is none the client wrote.
        {"a file past the bound",
         [&] { write(Connection().Path(), std::string(MAX_SAVE_FILE_BYTES + 1, '\xc0')); }},
        {"a whole record with bytes after it",
         [&] {
             const Bytes whole = FileBytes();
             write(Connection().Path(), std::string(whole.begin(), whole.end()) + std::string(1, '\0'));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case begins with a good save, so the damage is done to a complete pair of files
        // whatever the case before it left.
        Connection().Save(NewPlayer());
        c.damage();
        const Tests::Support::FifoWatchdog watchdog({keyFile});
        // Read after the damage is done, so the memory used to build an oversized file is not
        // charged to the load and save below.
        const std::size_t peak = PeakResidentBytes();
        try {
            Connection().Load().Result();
            ADD_FAILURE() << "the load succeeded";
        } catch (const Platform::AggregateException& failure) {
            EXPECT_THROW(std::rethrow_exception(failure.InnerException()), SaveDataUnreadableException);
        }

        // The new record differs from the first in both credentials, so the last load proves that
        // this save replaced the old one.
        Data taken = NewPlayer();
        taken.UserHash = "u2";
        taken.AuthKey = "k-2";
        EXPECT_EQ(Connection().Save(taken).AuthKey, "k-2");
        // Allows 64 MiB of growth, while reading the 200 MiB key file whole would go well past
        // that.
        EXPECT_LT(PeakResidentBytes(), peak + (std::size_t{64} << 20)) << "what stood there was read whole";
        const Data loaded = Connection().Load().Result();
        EXPECT_EQ(loaded.UserHash, "u2");
        EXPECT_EQ(loaded.AuthKey, "k-2");
    }
    std::vector<std::string> kept;
    for (const std::string& name : Tests::Support::EntriesHolding(keyFile.parent_path(), "kept")) {
        // Keeps only the part of each name before its first '-', so the comparison does not depend
        // on what follows it. A name without '-' stays whole.
        kept.push_back(name.substr(0, name.find('-')));
    }
    // The expected list is in sorted order, so the order in which the entries were found does not
    // matter.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{".data.bin.aside", ".data.key.aside"}))
        << "each folder is kept aside with what it held";
}

// The load refuses a file past the bound, so a save never puts one in place of a readable file.
TEST_F(SaveDataConnectionTest, ARecordPastTheBoundIsNeverWrittenAndTheFileStaysAsItWas) {
    Connection().Save(NewPlayer());
    const Bytes before = FileBytes();
    Data large = NewPlayer();
    // 2^40 takes nine bytes in MessagePack, a type byte and eight more, so a count of one eighth
    // of the bound comes to about nine eighths of it.
    large.MypageNews.NewsIds = std::vector<std::int64_t>(MAX_SAVE_FILE_BYTES / 8, std::int64_t{1} << 40);
    EXPECT_THROW(Connection().Save(large), Platform::InvalidOperationException);
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(Connection().Load().Result().UserHash, NewPlayer().UserHash);
}

// The save file removed while the client runs: the connection that read or wrote the account writes
// it back at its next load, so the load-change-save that follows keeps the account on the device.
// A connection that never held it (a new start) finds no file, and tells once that the save data
// was lost, since the sealing key that only an account's save makes is still there.
TEST_F(SaveDataConnectionTest, ASaveFileRemovedUnderTheConnectionIsWrittenBackWithTheAccountItHeld) {
    const struct {
        const char* what;
        bool byLoad;
    } cases[] = {{"held by its save", false}, {"held by its load", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Data player = NewPlayer();
        // Differs from the default of 7, so a restored record cannot be mistaken for a newly made
        // one.
        player.Volume.BGM = 2;
        const Data saved = Connection().Save(player);
        // A connection of its own, which gets to know the account only by the one load or save
        // below, so each way is tested apart from the other.
        SaveDataConnection::SaveDataConnectionImpl holder(Connection().Path());
        if (c.byLoad) {
            ASSERT_EQ(holder.Load().Result(), saved);
        } else {
            holder.Save(saved);
        }
        std::filesystem::remove(Connection().Path());
        EXPECT_TRUE(holder.HoldsAccount());

        // With the file gone, this load answers from the account held in memory and also writes
        // the file again, which the next line checks.
        EXPECT_EQ(holder.Load().Result(), saved);
        ASSERT_TRUE(std::filesystem::exists(Connection().Path()));
        // This connection has held nothing so far, so its result can only come from the file.
        SaveDataConnection::SaveDataConnectionImpl fresh(Connection().Path());
        EXPECT_EQ(fresh.Load().Result(), saved) << "the file holds the account again";
        EXPECT_FALSE(holder.TakeLostNotice());
    }

    std::filesystem::remove(Connection().Path());
    // Stands for a restarted client: the path is the same, but no account is in memory to write
    // back.
    SaveDataConnection::SaveDataConnectionImpl restarted(Connection().Path());
    EXPECT_FALSE(restarted.HoldsAccount());
    try {
        restarted.Load().Result();
        ADD_FAILURE() << "the load succeeded";
    } catch (const Platform::AggregateException& failure) {
        EXPECT_THROW(std::rethrow_exception(failure.InnerException()), Platform::IOException);
    }
    // Asked after the failed load. Taking the notice also clears it, so the second call gives
    // false.
    EXPECT_TRUE(restarted.TakeLostNotice());
    EXPECT_FALSE(restarted.TakeLostNotice()) << "told once";
    std::filesystem::remove(Connection().Path().parent_path() / "data.key");
    EXPECT_FALSE(SaveDataConnection::SaveDataConnectionImpl(Connection().Path()).TakeLostNotice())
        << "a device that never held an account lost nothing";
}

// A write the storage refuses (a read-only folder, a full disk) fails as the storage's, leaves the
// file as it was and still lets it be read; an account held over a removed file stays held until the
// storage takes it again.
TEST(SaveDataStorageTest, AWriteTheStorageRefusesFailsAsTheStoragesAndLosesNothing) {
    Tests::Support::TempDirectory root;
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "a full disk" : "a read-only folder");
        Tests::Support::StorageFolder disk(root / (full ? "full" : "readonly"), 1 << 20);
        if (full ? !disk.CanBeFilled() : !disk.CanBeReadOnly()) {
            GTEST_SKIP() << "this process cannot make such a folder";
        }
        std::filesystem::create_directories(disk.Path() / "files");
        SaveDataConnection::SaveDataConnectionImpl connection(disk.Path() / "files" / "data.bin");
        // Saved while the storage still takes writes, so there is a file that the refused save
        // could harm.
        const Data first = connection.Save(NewPlayer());
        Data second = first;
        second.Volume.SE = 9;
        if (full) {
            disk.Fill();
        } else {
            disk.SetReadOnly(true);
        }
        EXPECT_THROW(connection.Save(second), Platform::StorageException);
        EXPECT_EQ(connection.Load().Result(), first);
        // A second connection has no account in memory, so this shows that the file itself is
        // unchanged.
        EXPECT_EQ(SaveDataConnection::SaveDataConnectionImpl(connection.Path()).Load().Result(), first);
        if (full) {
            std::filesystem::remove(connection.Path());
            // Removing the file gave its space back, so the disk is filled again; otherwise the
            // load below could write the account back.
            disk.Fill();
            try {
                connection.Load().Result();
                ADD_FAILURE() << "the load succeeded";
            } catch (const Platform::AggregateException& failure) {
                EXPECT_TRUE(Platform::Storage::IsStorageFailure(failure.InnerException()))
                    << Platform::DescribeException(failure.InnerException());
            }
            // The failed write-back must not drop the account from memory, as that is now the only
            // place that has it.
            EXPECT_TRUE(connection.HoldsAccount());
            disk.Free();
            EXPECT_EQ(connection.Load().Result(), first) << "written back once the disk has room";
        } else {
            disk.SetReadOnly(false);
        }
        // In both turns the change that was refused before goes through once the storage takes
        // writes again.
        EXPECT_EQ(connection.Save(second).Volume.SE, 9);
    }
}

TEST_F(SaveDataConnectionTest, ASaveInterruptedAtAnyStepLeavesTheOldFileReadable) {
    const Data first = Connection().Save(NewPlayer());
    Data second = first;
    second.UserHash = "u2";
    using Step = SaveDataConnection::SaveStep;
    for (Step failAt : {Step::CreateTemporary, Step::Write, Step::Flush, Step::Rename}) {
        SCOPED_TRACE(static_cast<int>(failAt));
        // The connection keeps the hook beyond this statement, so failAt is captured by value.
        // Only the chosen step throws; the steps before it run as usual.
        Connection().SetStepHookForTesting([failAt](Step step) {
            if (step == failAt) {
                throw Platform::IOException("disk full");
            }
        });
        EXPECT_THROW(Connection().Save(second), Platform::IOException);
        EXPECT_EQ(Connection().Load().Result(), first);
        // A failed save must also clear up after itself, so no name containing ".tmp" may remain
        // beside the save file.
        for (const auto& entry : std::filesystem::directory_iterator(Connection().Path().parent_path())) {
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
        }
    }
    // The hook from the last turn is still set and would make the next save fail at the rename.
    Connection().SetStepHookForTesting(nullptr);
    EXPECT_EQ(Connection().Save(second).UserHash, "u2");
}

TEST_F(SaveDataConnectionTest, LoadsDuringSavesNeverSeeATornFile) {
    // Saved before the reader starts, so its first load already finds a file.
    Data data = Connection().Save(NewPlayer());
    std::atomic<bool> stop = false;
    std::atomic<int> loads = 0;
    std::thread reader([&] {
        while (!stop) {
            // A load that failed would throw out of the thread and end the whole process, so a
            // torn file cannot go unnoticed.
            const Data loaded = Connection().Load().Result();
            EXPECT_TRUE(loaded.UserHash == "u1" || loaded.UserHash == "u2");
            ++loads;
        }
    });
    for (int i = 0; i < 200; ++i) {
        // Even turns write "u2" and odd turns "u1", so each save changes the account that the one
        // before it wrote.
        data.UserHash = i % 2 ? "u1" : "u2";
        Connection().Save(data);
    }
    stop = true;
    // The reader uses local variables by reference, so it has to finish before the test returns.
    reader.join();
    // Guards against an empty pass in which the saves were over before the reader had loaded
    // anything.
    EXPECT_GT(loads, 0);
}

}  // namespace
}  // namespace VRDA::Infrastructure::SaveData
