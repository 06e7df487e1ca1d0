/*
 * Drives Connection::Initialize through its choice between the local file, the packaged copy and a
 * downloaded copy of the master and resource databases. Each test database carries a marker row,
 * so reading it back through the open connection tells which copy won. The fixture points
 * Connection at temporary folders and a fake bundle source, and pumps a manual synchronization
 * context until the task ends. File times take part in the choice, so the helpers set them to
 * fixed seconds. Failures are observed through the task, the captured log and what is left in the
 * folder.
 */
#include "infrastructure/db/Connection.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <limits>

#include "infrastructure/db/CachedQueries.h"
#include "infrastructure/db/DatabaseFile.h"
#include "infrastructure/db/master/Config.h"
#include "platform/async/SynchronizationContext.h"
#include "platform/core/BoundedRead.h"
#include "platform/core/Log.h"
#include "tests/support/db/FakeAssetBundleSource.h"
#include "tests/support/db/FixtureDatabase.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/files/EntriesHolding.h"
#include "tests/support/files/FifoWatchdog.h"

namespace {

using namespace VRDA::Infrastructure::DB;
using VRDA::Tests::Support::FakeAssetBundleSource;
using VRDA::Tests::Support::FixtureDatabase;
using VRDA::Tests::Support::TempDirectory;
namespace fs = std::filesystem;

// Expected log texts saying that bundle main_assets holds no such database. The tests see them
// both when the list lacks a usable entry and when a listed download fails or is refused.
constexpr const char* MISSING_MASTER = "アセットバンドル main_assets に、 master が存在しません";
constexpr const char* MISSING_RESOURCE = "アセットバンドル main_assets に、 resource が存在しません";

// Each test database says which copy it is through one m_config row.
std::string Marker(const DatabaseHandle& db) {
    // A database without the row gives "(none)" instead of an empty result being dereferenced, so
    // a wrong copy shows up as a plain text mismatch.
    auto row = Master::Config::Map().ReadFirst(
        *db, {Platform::Sqlite::Where(&Master::Config::Key, Platform::Sqlite::Compare::Equal, "WHO")});
    return row ? row->Value : "(none)";
}

// Sets access and modification time to whole seconds with no nanoseconds, so equal arguments give
// exactly equal times. A failed ASSERT leaves just this helper, not the test that called it.
void SetModified(const fs::path& path, std::time_t seconds) {
    timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// The first error of a faulted task.
std::exception_ptr FirstError(const Platform::Task<void>& task) {
    // Rethrowing is how the stored AggregateException is reached; its inner exception is handed
    // back so that a test can match its type. The task must be faulted, because rethrowing a null
    // exception_ptr is undefined.
    try {
        std::rethrow_exception(task.Exception());
    } catch (const Platform::AggregateException& e) {
        return e.InnerException();
    }
}

// The limit is the largest size_t, so the bounded reader sets no practical bound here.
std::string FileBytes(const fs::path& path) {
    return Platform::BoundedRead::Required(path, std::numeric_limits<std::size_t>::max());
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. If stat fails, the
// zeroed struct makes the result 0.
std::time_t Modified(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mtim.tv_sec;
}

// GoogleTest builds a new fixture object for each test, so folders, bundle source and the clear
// count start afresh every time.
class ConnectionTest : public ::testing::Test {
protected:
    ConnectionTest()
        : m_context(Platform::ManualSynchronizationContext::Create()),
          m_scopedContext(m_context),
          m_source(std::make_shared<FakeAssetBundleSource>()),
          m_scope(DatabaseFolders{m_dir / "files", (m_dir / "package").string()}, m_source),
          m_counter(CachedQueries::Register("Counter", [this] { ++m_clears; })) {
        // The folders are made after m_scope has been given their paths, which works because no
        // database is opened until a test calls Initialize.
        fs::create_directories(m_dir / "files");
        fs::create_directories(m_dir / "package");
    }

    fs::path Local(const std::string& name) const { return m_dir / "files" / (name + ".db"); }
    fs::path Packaged(const std::string& name) const { return m_dir / "package" / (name + ".db"); }

    // A whole database of its kind ("master" or "resource", the marker's last word).
    static std::string DatabaseBytes(const fs::path& scratch, const std::string& marker) {
        // The marker's last word picks the schema: in "packaged master" the last space is at 8, so
        // the text from 9 on is "master". Without a space, npos + 1 wraps to 0 and the whole
        // marker is used. The marker is pasted into the SQL, so it must not hold a single quote.
        FixtureDatabase(scratch)
            .Tables<Master::Config>()
            .Sql("INSERT INTO m_config VALUES ('WHO', '" + marker + "')")
            .CompleteSchema(marker.substr(marker.rfind(' ') + 1))
            .Build();
        // The bytes are read before the scratch file goes, and its removal lets the next call use
        // the same path. Callers must not pass a file they want to keep.
        std::string bytes = FileBytes(scratch);
        fs::remove(scratch);
        return bytes;
    }
    void MakeDatabase(const fs::path& path, const std::string& marker, std::time_t modified) {
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // file before the time is set. The other way round, the write would replace the chosen
        // time.
        std::ofstream(path, std::ios::binary) << DatabaseBytes(m_dir / "scratch.db", marker);
        SetModified(path, modified);
    }
    // Both packaged copies, and the two local files when asked for.
    void MakeFiles(std::time_t packaged, std::optional<std::time_t> local) {
        // With no local time given, existing local files are left as they are rather than removed.
        // The torn-copy test relies on this to renew the package alone.
        for (const char* name : {"master", "resource"}) {
            MakeDatabase(Packaged(name), std::string("packaged ") + name, packaged);
            if (local) {
                MakeDatabase(Local(name), std::string("local ") + name, *local);
            }
        }
    }

    // Runs Initialize to its end on the test's context.
    Platform::Task<void> Run(From from) {
        // The task needs the context to be pumped before it can finish. A fault stays in the
        // returned task instead of being thrown here, so tests that expect failure can inspect it.
        Platform::Task<void> task = Connection::Initialize(from);
        m_context->RunUntil([&] { return task.IsCompleted(); }, 10'000);
        return task;
    }

    // The order of these members matters, as they are initialised from top to bottom: m_scope
    // needs the folder and the source, and m_clears must be 0 before m_counter registers the
    // callback that increments it.
    TempDirectory m_dir;
    std::shared_ptr<Platform::ManualSynchronizationContext> m_context;
    Platform::ScopedSynchronizationContext m_scopedContext;
    std::shared_ptr<FakeAssetBundleSource> m_source;
    Connection::TestScope m_scope;
    int m_clears = 0;
    CachedQueries::Registration m_counter;
    Platform::Log::ScopedCapture m_log;
};

TEST_F(ConnectionTest, FirstStartCopiesBothPackagedCopiesAndOpensThemReadOnly) {
    MakeFiles(1'600'000'000, std::nullopt);

    Platform::Task<void> task = Run(From::Local);

    ASSERT_TRUE(task.IsCompletedSuccessfully()) << Platform::DescribeException(task.Exception());
    EXPECT_EQ(Marker(Connection::Master()), "packaged master");
    EXPECT_EQ(Marker(Connection::Resource()), "packaged resource");
    EXPECT_TRUE(Connection::Master()->IsReadOnly());
    // The copy keeps the packaged copy's time, so a later package still counts as newer.
    EXPECT_EQ(Modified(Local("master")), 1'600'000'000);
    // One Initialize counts as one clear, although it opened two databases.
    EXPECT_EQ(m_clears, 1);
}

TEST_F(ConnectionTest, LocalFileIsReplacedOnlyByAStrictlyNewerPackagedCopy) {
    // A tie keeps the local file: with 1'600'000'000 on both sides "local master" is opened, and
    // the package wins once it is a single second newer.
    struct Case {
        std::time_t packaged;
        std::time_t local;
        const char* opened;
    } cases[] = {
        {1'600'000'000, 1'600'000'001, "local master"},
        {1'600'000'000, 1'600'000'000, "local master"},
        {1'600'000'001, 1'600'000'000, "packaged master"},
    };
    for (const Case& c : cases) {
        // All four files are written again in each round, so a copy installed by one round does
        // not decide the next.
        MakeFiles(c.packaged, c.local);
        Platform::Task<void> task = Run(From::Local);
        ASSERT_TRUE(task.IsCompletedSuccessfully()) << Platform::DescribeException(task.Exception());
        EXPECT_EQ(Marker(Connection::Master()), c.opened)
            << "packaged " << c.packaged << ", local " << c.local;
    }
}

TEST_F(ConnectionTest, ExistingLocalFileIsKeptWhenThePackagedCopyCannotBeRead) {
    // By time both packaged copies would win. Removing just master's shows that the choice is made
    // for each database by itself, since resource still takes its packaged copy.
    MakeFiles(1'600'000'000, 1'500'000'000);
    fs::remove(Packaged("master"));

    Platform::Task<void> plain = Run(From::Local);

    ASSERT_TRUE(plain.IsCompletedSuccessfully()) << Platform::DescribeException(plain.Exception());
    EXPECT_EQ(Marker(Connection::Master()), "local master") << "a missing packaged copy counts as the oldest";
    EXPECT_EQ(Marker(Connection::Resource()), "packaged resource");

    // Inside a package archive the packaged copy has no readable time at all.
    MakeFiles(1'600'000'000, 1'500'000'000);
    // This scope takes over from the fixture's until the test ends. The file times are the same as
    // in the first half, where resource took the packaged copy; now it keeps the local one,
    // because a package without a readable time cannot count as newer.
    Connection::TestScope archive(DatabaseFolders{m_dir / "files", "jar:file:///app.apk!/assets"}, m_source);
    Platform::Task<void> packed = Run(From::Local);

    ASSERT_TRUE(packed.IsCompletedSuccessfully()) << Platform::DescribeException(packed.Exception());
    EXPECT_EQ(Marker(Connection::Master()), "local master");
    EXPECT_EQ(Marker(Connection::Resource()), "local resource");
}

TEST_F(ConnectionTest, MissingLocalAndPackagedCopyFailsAndNamesTheDatabase) {
    MakeFiles(1'600'000'000, std::nullopt);
    fs::remove(Packaged("master"));

    Platform::Task<void> task = Run(From::Local);

    ASSERT_TRUE(task.IsFaulted());
    EXPECT_TRUE(m_log.Contains("database master: master.db is missing")) << "log names the database";
    // A database that failed to open is reported by an exception, not by a null handle.
    EXPECT_THROW(Connection::Master(), Platform::InvalidOperationException);
    EXPECT_EQ(Marker(Connection::Resource()), "packaged resource") << "the other database still opens";
    EXPECT_FALSE(fs::exists(Local("master"))) << "no empty database is created";

    // The asynchronous accessor reports the same failure through its task; the call itself does
    // not throw.
    Platform::Task<DatabaseHandle> instance = DBConnection::InstanceAsync();
    EXPECT_TRUE(instance.IsFaulted());
}

TEST_F(ConnectionTest, ArchiveCopyCannotBeReadWhenThereIsNoLocalFile) {
    // MakeFiles is not called, so the local folder is empty and the archive is the one candidate
    // left.
    Connection::TestScope archive(DatabaseFolders{m_dir / "files", "jar:file:///app.apk!/assets"}, m_source);

    Platform::Task<void> task = Run(From::Local);

    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(FirstError(task)), Platform::IOException);
    EXPECT_TRUE(m_log.Contains("cannot read jar:file:///app.apk!/assets/master.db"));
}

TEST_F(ConnectionTest, TornPackagedCopyNeverReplacesAGoodLocalFile) {
    // Equal times make the first run open the local file, which gives the later failure a working
    // connection to preserve.
    MakeFiles(1'500'000'000, 1'500'000'000);
    ASSERT_TRUE(Run(From::Local).IsCompletedSuccessfully());
    // Kept to compare the handle itself later: a connection reopened on an identical file would
    // have the same marker but be a different object.
    DatabaseHandle before = Connection::Master();

    // A newer packaged copy that was cut short.
    MakeFiles(1'600'000'000, std::nullopt);
    fs::resize_file(Packaged("master"), fs::file_size(Packaged("master")) / 2);
    // Cutting the file changed its modification time, so the fixed one is set again. It is still
    // newer than the local 1'500'000'000, which makes this copy the preferred one until its
    // content is examined.
    SetModified(Packaged("master"), 1'600'000'000);

    Platform::Task<void> task = Run(From::Local);

    EXPECT_TRUE(task.IsFaulted());
    EXPECT_EQ(Connection::Master(), before) << "the open connection stays in place";
    EXPECT_EQ(Marker(Connection::Master()), "local master");
    // The connection already open could go on showing the old content after its file was replaced,
    // so the path is opened anew to see what is really there.
    auto reopened =
        Platform::Sqlite::Database::Open(Local("master").string(), Platform::Sqlite::OpenMode::ReadOnly);
    EXPECT_EQ(Marker(std::move(reopened)), "local master");
    // Two entries are master.db and resource.db; a temporary file left by the refused copy would
    // make three.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir / "files"), fs::directory_iterator()), 2)
        << "no temporary file is left behind";
}

TEST_F(ConnectionTest, EveryInitializeClearsTheCachedQueriesEvenWhenItFails) {
    // No files exist yet, so this run fails for want of anything to open, and the clear is counted
    // all the same.
    EXPECT_TRUE(Run(From::Local).IsFaulted());
    EXPECT_EQ(m_clears, 1);

    // A value that is neither Local nor AssetBundle is turned down through the task, with the
    // clear already counted.
    Platform::Task<void> unknown = Run(static_cast<From>(7));
    ASSERT_TRUE(unknown.IsFaulted());
    EXPECT_EQ(m_clears, 2);
    EXPECT_THROW(std::rethrow_exception(FirstError(unknown)), Platform::InvalidOperationException);

    MakeFiles(1'600'000'000, std::nullopt);
    EXPECT_TRUE(Run(From::Local).IsCompletedSuccessfully());
    // The test sets no package list, so this run succeeds from the local files that the previous
    // run installed. The two successful runs take the count from 2 to 4.
    EXPECT_TRUE(Run(From::AssetBundle).IsCompletedSuccessfully());
    EXPECT_EQ(m_clears, 4);
}

TEST_F(ConnectionTest, MasterBeforeInitializeIsACheckedError) {
    // Depends on the fixture's scope starting without open connections, whatever the tests before
    // this one opened.
    EXPECT_THROW(Connection::Master(), Platform::InvalidOperationException);
    EXPECT_THROW(Connection::Resource(), Platform::InvalidOperationException);
    EXPECT_TRUE(ResourceDBConnection::InstanceAsync().IsFaulted());
}

TEST_F(ConnectionTest, AssetBundleWithoutTheListFallsBackToTheLocalFiles) {
    MakeFiles(1'500'000'000, 1'600'000'000);
    // Two near misses for master: a complete entry that stands in a list other than main_assets,
    // and an entry in main_assets itself whose contents are empty. Neither may lead to a request,
    // so the run goes straight on to the local files.
    m_source->lists = {{"other_assets", {{"master", {"master_data"}, {}}}},
                       FakeAssetBundleSource::MainAssets({{"resource_other", "x"}})};
    m_source->lists[1].assetBundles.push_back({"master", {}, {}});

    Platform::Task<void> task = Run(From::AssetBundle);

    ASSERT_TRUE(task.IsCompletedSuccessfully()) << Platform::DescribeException(task.Exception());
    EXPECT_TRUE(m_source->Requests().empty());
    EXPECT_TRUE(m_log.Contains(MISSING_MASTER));
    EXPECT_TRUE(m_log.Contains(MISSING_RESOURCE));
    EXPECT_EQ(Marker(Connection::Master()), "local master");
}

TEST_F(ConnectionTest, DownloadedCopyReplacesTheLocalFileAndNoReaderSeesItMeanwhile) {
    // The local files are the newer ones, so the first run opens them and leaves a reader on the
    // old master.
    MakeFiles(1'500'000'000, 1'600'000'000);
    ASSERT_TRUE(Run(From::Local).IsCompletedSuccessfully());
    DatabaseHandle reader = Connection::Master();
    // The bytes are made before the list because the list has to state their content hashes.
    const std::string master = DatabaseBytes(m_dir / "scratch.db", "downloaded master");
    const std::string resource = DatabaseBytes(m_dir / "scratch.db", "downloaded resource");
    m_source->lists = {FakeAssetBundleSource::MainAssets(
        {{"master", "master_data"}, {"resource", "resource_data"}},
        {{"master", DatabaseFile::ContentHash(master)}, {"resource", DatabaseFile::ContentHash(resource)}})};

    Platform::Task<void> task = Connection::Initialize(From::AssetBundle);
    // Pumps until nothing more can run. Both loads have been requested by then, and the task has
    // to wait because neither has been answered.
    m_context->RunUntilIdle();

    ASSERT_FALSE(task.IsCompleted());
    EXPECT_EQ(m_source->Requests(), (std::vector<std::string>{"master_data", "resource_data"}));
    // While the downloads are pending a new caller gets an exception rather than the old
    // connection, although the handle taken earlier stays usable.
    EXPECT_THROW(Connection::Master(), Platform::InvalidOperationException);

    ASSERT_TRUE(m_source->CompleteLoaded("master_data", master));
    ASSERT_TRUE(m_source->CompleteLoaded("resource_data", resource));
    m_context->RunUntil([&] { return task.IsCompleted(); }, 10'000);

    ASSERT_TRUE(task.IsCompletedSuccessfully()) << Platform::DescribeException(task.Exception());
    EXPECT_EQ(Marker(Connection::Master()), "downloaded master");
    EXPECT_EQ(Marker(Connection::Resource()), "downloaded resource");
    EXPECT_EQ(Marker(reader), "local master") << "a reader of the old connection keeps reading the old file";
}

TEST_F(ConnectionTest, FailedOrUnusableDownloadFallsBackToTheLocalFile) {
    MakeFiles(1'500'000'000, 1'600'000'000);
    std::string torn = DatabaseBytes(m_dir / "scratch.db", "torn resource");
    torn.resize(torn.size() / 2);
    // The two databases fail differently. The master load itself fails, while the resource bytes
    // arrive with a matching hash, because the hash was taken after they were cut; so the hash
    // check passes and the check of the database has to refuse them.
    m_source->lists = {
        FakeAssetBundleSource::MainAssets({{"master", "master_data"}, {"resource", "resource_data"}},
                                          {{"resource", DatabaseFile::ContentHash(torn)}})};
    m_source->ScriptFailed("master_data", "DownloadFailed", "timeout");
    m_source->ScriptLoaded("resource_data", torn);

    Platform::Task<void> task = Run(From::AssetBundle);

    ASSERT_TRUE(task.IsCompletedSuccessfully()) << Platform::DescribeException(task.Exception());
    EXPECT_TRUE(m_log.Contains("アセット読み込み失敗 : master_data err:DownloadFailed reason:timeout"));
    EXPECT_TRUE(m_log.Contains(MISSING_MASTER));
    EXPECT_TRUE(m_log.Contains(MISSING_RESOURCE));
    EXPECT_EQ(Marker(Connection::Master()), "local master");
    EXPECT_EQ(Marker(Connection::Resource()), "local resource");
}

TEST_F(ConnectionTest, WaitForTheFrameworkAlwaysEnds) {
    MakeFiles(1'500'000'000, 1'600'000'000);
    const std::string resource = DatabaseBytes(m_dir / "scratch.db", "downloaded resource");
    m_source->lists = {
        FakeAssetBundleSource::MainAssets({{"master", "master_data"}, {"resource", "resource_data"}},
                                          {{"resource", DatabaseFile::ContentHash(resource)}})};
    // A folder, and a file in it, stands where the resource file goes.
    fs::remove(Local("resource"));
    // A file cannot be renamed onto a folder, and a plain remove fails on one that is not empty,
    // so the download can take this name only once the folder has been moved away.
    fs::create_directory(Local("resource"));
    std::ofstream(Local("resource") / "held") << "held";
    m_source->ScriptLoaded("resource_data", resource);

    Platform::Task<void> task = Connection::Initialize(From::AssetBundle);
    m_context->RunUntilIdle();
    // The scripted resource load has been answered, which leaves master's as the single pending
    // one.
    ASSERT_EQ(m_source->PendingCount(), 1u);
    // The framework lets go of the master load without answering.
    m_source->DropPending();
    // Dropping the load has to end the wait just as an answer would; otherwise the task would stay
    // incomplete.
    m_context->RunUntil([&] { return task.IsCompleted(); }, 10'000);

    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(m_log.Contains("database master: the framework dropped the package load unanswered"));
    EXPECT_EQ(Marker(Connection::Master()), "local master");
    // The folder blocked every downloaded copy for good, and the install's data was read in its
    // place with no word to anyone. It is moved aside with what it holds, and the download written.
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << Platform::DescribeException(task.Exception());
    EXPECT_EQ(Marker(Connection::Resource()), "downloaded resource");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Local("resource"))));
    const std::vector<std::string> held = VRDA::Tests::Support::EntriesHolding(m_dir / "files", "held");
    ASSERT_EQ(held.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // name begins with this prefix. Whatever follows the prefix is left open.
    EXPECT_EQ(held[0].rfind(".resource.db.aside-", 0), 0u) << held[0];
}

// SQLite looks for a hot journal at the start of every read, on whichever thread reads: a FIFO that
// appeared at a local file's journal after the open held the next read for ever, where the look
// before the open could not see it. The client never writes its databases, and reads them without
// looking beside them.
TEST_F(ConnectionTest, AFifoAtAJournalAfterTheOpenHoldsNoRead) {
    const struct {
        const char* what;
        const char* journalMode;
        const char* suffix;
    } cases[] = {
        {"the rollback journal", "DELETE", "-journal"},
        {"the WAL of a WAL database", "WAL", "-wal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeFiles(1'500'000'000, std::nullopt);
        for (const char* name : {"master", "resource"}) {
            // A new file, not the one the last case's connections still read.
            fs::remove(Local(name));
            MakeDatabase(Local(name), std::string("local ") + name, 1'600'000'000);
            // WAL mode is stored in the database file, so the later read-only open still meets a
            // WAL database. The writing connection is a temporary and closes at the end of this
            // statement, before the time is set and Initialize runs.
            Platform::Sqlite::Database::Open(Local(name).string(), Platform::Sqlite::OpenMode::ReadWrite)
                ->Execute(std::string("PRAGMA journal_mode=") + c.journalMode);
            SetModified(Local(name), 1'600'000'000);
        }
        ASSERT_TRUE(Run(From::Local).IsCompletedSuccessfully());
        std::vector<fs::path> fifos;
        for (const char* name : {"master", "resource"}) {
            fifos.emplace_back(Local(name).string() + c.suffix);
            // Opening a FIFO for reading blocks until a writer comes, so a read that looked at
            // this name would hang. mkfifo fails if the name is taken, so it also shows that the
            // open left no journal there, and it is why each round removes its FIFOs.
            ASSERT_EQ(::mkfifo(fifos.back().c_str(), 0600), 0) << fifos.back();
        }
        const VRDA::Tests::Support::FifoWatchdog watchdog(fifos);

        EXPECT_EQ(Marker(Connection::Master()), "local master");
        EXPECT_EQ(Marker(Connection::Resource()), "local resource");
        for (const fs::path& fifo : fifos) {
            fs::remove(fifo);
        }
    }
}

TEST_F(ConnectionTest, AWrongOrDamagedDatabaseNeverReplacesTheLocalFile) {
    MakeFiles(1'500'000'000, 1'600'000'000);
    const std::string resource = DatabaseBytes(m_dir / "scratch.db", "downloaded resource");
    std::string flipped = DatabaseBytes(m_dir / "scratch.db", "downloaded master");
    const std::string flippedHash = DatabaseFile::ContentHash(flipped);
    // XOR with a mask that is not zero changes the byte whatever its value was, and the length
    // stays the same, so just the hash taken above can tell.
    flipped[flipped.size() / 2] ^= 0x55;
    // master gets the resource database under its own true hash; resource a master with one byte
    // changed after its hash was taken.
    m_source->lists = {FakeAssetBundleSource::MainAssets(
        {{"master", "master_data"}, {"resource", "resource_data"}},
        {{"master", DatabaseFile::ContentHash(resource)}, {"resource", flippedHash}})};
    m_source->ScriptLoaded("master_data", resource);
    m_source->ScriptLoaded("resource_data", flipped);

    Platform::Task<void> task = Run(From::AssetBundle);

    ASSERT_TRUE(task.IsCompletedSuccessfully()) << Platform::DescribeException(task.Exception());
    // Each database is stopped at a different check: master's bytes match their hash but lack a
    // required table, while resource's are already refused for their hash.
    EXPECT_TRUE(m_log.Contains("has no table m_card")) << "the resource database is not a master";
    EXPECT_TRUE(m_log.Contains("does not match its package's content hash"));
    EXPECT_EQ(Marker(Connection::Master()), "local master");
    EXPECT_EQ(Marker(Connection::Resource()), "local resource");

    // A list that gives no hash replaces nothing either.
    m_source->lists = {FakeAssetBundleSource::MainAssets({{"master", "master_data"}})};
    // This time the bytes are a whole master database, so the absent hash is the one reason to
    // refuse them. Resource is not listed at all and falls back as well.
    m_source->ScriptLoaded("master_data", DatabaseBytes(m_dir / "scratch.db", "unchecked master"));
    ASSERT_TRUE(Run(From::AssetBundle).IsCompletedSuccessfully());
    EXPECT_TRUE(m_log.Contains("its package list gives no content hash"));
    EXPECT_EQ(Marker(Connection::Master()), "local master");
}

TEST_F(ConnectionTest, ALocalFileThatFailsItsCheckGivesWayToThePackagedCopy) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;
    } cases[] = {
        {"cut short", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
        {"not a database", [](const fs::path& file) { std::ofstream(file, std::ios::trunc) << "garbage"; }},
        {"a table missing",
         [](const fs::path& file) {
             // Dropping a table leaves a valid SQLite file, so this damage is noticed only by
             // looking for the tables the client needs.
             Platform::Sqlite::Database::Open(file.string(), Platform::Sqlite::OpenMode::ReadWrite)
                 ->Execute("DROP TABLE m_card");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeFiles(1'500'000'000, 1'600'000'000);
        c.damage(Local("master"));
        // The damage changed the file's time, so it is set back to the fixed value. The local file
        // stays newer than the package, which shows that the failed check and not its age makes it
        // lose.
        SetModified(Local("master"), 1'600'000'000);
        // A capture for each round keeps a message logged in an earlier round from satisfying the
        // check below.
        Platform::Log::ScopedCapture log;

        Platform::Task<void> task = Run(From::Local);

        ASSERT_TRUE(task.IsCompletedSuccessfully()) << Platform::DescribeException(task.Exception());
        EXPECT_EQ(Marker(Connection::Master()), "packaged master");
        EXPECT_EQ(Marker(Connection::Resource()), "local resource");
        EXPECT_TRUE(log.Contains("database master: the local file fails its check"));
    }
}

TEST_F(ConnectionTest, ReplacingLeavesNoJournalFilesBehind) {
    // A database in WAL mode, and the journal files of an older one still beside the target.
    fs::create_directories(m_dir / "wal");
    const fs::path wal = FixtureDatabase(m_dir / "wal" / "master.db").Sql("PRAGMA journal_mode=WAL").Build();
    const std::string bytes = FileBytes(wal);
    for (const char* suffix : {"-wal", "-shm"}) {
        // SQLite finds a WAL by the database's name, so files left under these names would be
        // taken as belonging to the new master.db.
        std::ofstream(Local("master").string() + suffix) << "stale";
    }

    DatabaseFile::Replace(Local("master"), bytes, std::nullopt, {"m_card"});

    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_dir / "files")) {
        names.push_back(entry.path().filename().string());
    }
    // The folder may hold the database alone: the two stale files must be gone, and checking a WAL
    // database must not leave new ones.
    EXPECT_EQ(names, std::vector<std::string>{"master.db"});
    // A single absent table is enough to refuse the bytes, even though m_card is found, and the
    // file installed before stays.
    EXPECT_THROW(DatabaseFile::Replace(Local("master"), bytes, std::nullopt, {"m_card", "m_nowhere"}),
                 Platform::IOException);
    EXPECT_EQ(fs::directory_iterator(m_dir / "files")->path().filename(), "master.db");
}

}  // namespace
