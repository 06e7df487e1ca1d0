/*
 * Checks the SQLite wrapper on real files in a temporary directory: which opens succeed, how
 * errors are reported, how values travel through statements, and what transactions, threads and
 * damaged files do. A typical test builds its file through a writable connection, lets that
 * connection go, and opens the file again in the mode under test. Some tests put FIFOs where
 * SQLite expects its side files, because a plain open of a FIFO can block; a watchdog is set up
 * before those paths are at risk of being opened.
 */
#include "platform/sqlite/Database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <atomic>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sqlite/SqliteException.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/files/FifoWatchdog.h"

namespace {

using Platform::Sqlite::Database;
using Platform::Sqlite::OpenMode;
using Platform::Sqlite::SqliteException;
using Platform::Sqlite::Statement;
using Platform::Sqlite::Transaction;
using Platform::Sqlite::ValueType;
using VRDA::Tests::Support::TempDirectory;

class DatabaseTest : public ::testing::Test {
protected:
    // Creates the fixture's one database file and returns its path. The connection is a local and
    // closes on return, so the caller's own open is the only one left. A second call in the same
    // test would run its SQL on the same file, where a table of the same name already exists.
    std::string MakeDatabase(const char* sql) {
        std::string path = (m_dir / "test.db").string();
        auto db = Database::Open(path, OpenMode::ReadWriteCreate);
        db->Execute(sql);
        return path;
    }

    TempDirectory m_dir;
};

TEST_F(DatabaseTest, ReadOnlyOpenOfAMissingFileFailsAndCreatesNothing) {
    std::string path = (m_dir / "missing.db").string();
    // These are the modes that must not create a file; ReadWriteCreate is left out because
    // creating is its purpose.
    for (OpenMode mode : {OpenMode::Immutable, OpenMode::ReadOnly, OpenMode::ReadWrite}) {
        try {
            Database::Open(path, mode);
            FAIL() << "opened a missing file";
        } catch (const SqliteException& e) {
            EXPECT_EQ(e.PrimaryCode(), SQLITE_CANTOPEN);
            EXPECT_NE(e.Message().find("missing.db"), std::string::npos) << e.Message();
        }
    }
    // Checked after the loop, so a file left behind by any of the three modes is caught.
    EXPECT_FALSE(std::filesystem::exists(path));
}

// What is no regular file at a database's path or beside it is told as what it is and where, so a
// caller decides on the kind, not on the words; the refused open says it in SQLite's own.
TEST_F(DatabaseTest, WhatStandsInADatabaseFilesPlaceIsToldByKindAndPath) {
    const std::string path = MakeDatabase("CREATE TABLE t (a INTEGER);");
    const std::string journal = Database::FilesBeside(path)[0];
    const std::string folder = (m_dir / "folder.db").string();
    std::filesystem::create_directory(folder);
    // The FIFO can only be made after MakeDatabase is done, since that call writes through a
    // connection that may need the journal's name for itself.
    ASSERT_EQ(::mkfifo(journal.c_str(), 0600), 0);
    const VRDA::Tests::Support::FifoWatchdog watchdog({journal});
    // The problem depends on the mode as well as the path: the same FIFO at the journal counts for
    // ReadWrite and not for Immutable. A path where nothing stands is no problem either, only an
    // absence.
    const struct {
        const char* what;
        std::string path;
        OpenMode mode;
        std::optional<Database::FileProblem> problem;
    } cases[] = {
        {"a folder at the path", folder, OpenMode::ReadOnly,
         Database::FileProblem{folder, Platform::FileKind::Folder}},
        {"a FIFO at the journal", path, OpenMode::ReadWrite,
         Database::FileProblem{journal, Platform::FileKind::Fifo}},
        {"a FIFO beside an immutable open", path, OpenMode::Immutable, std::nullopt},
        {"nothing at the path", (m_dir / "missing.db").string(), OpenMode::ReadWriteCreate, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto problem = Database::ProblemAt(c.path, c.mode);
        // An assertion that ends the test here, because the lines below dereference both
        // optionals.
        ASSERT_EQ(problem.has_value(), c.problem.has_value());
        // Cases without a problem stop here; whether their open succeeds is not part of this test.
        if (!c.problem) {
            continue;
        }
        EXPECT_EQ(problem->path, c.problem->path);
        EXPECT_EQ(problem->kind, c.problem->kind);
        try {
            Database::Open(c.path, c.mode);
            FAIL() << "opened past " << problem->path;
        } catch (const SqliteException& e) {
            EXPECT_EQ(e.PrimaryCode(), SQLITE_CANTOPEN);
            EXPECT_TRUE(e.Message().starts_with("unable to open database file")) << e.Message();
            // The kind's wording is left free; only the path followed by \" is \" is fixed, so the
            // message must name the file at fault, which for the FIFO is the journal and not the
            // database.
            EXPECT_NE(e.Message().find(c.problem->path + " is "), std::string::npos) << e.Message();
        }
    }
}

TEST_F(DatabaseTest, ReadOnlyConnectionRefusesWrites) {
    auto db = Database::Open(MakeDatabase("CREATE TABLE t (a INTEGER)"), OpenMode::ReadOnly);
    EXPECT_TRUE(db->IsReadOnly());
    try {
        db->Execute("INSERT INTO t VALUES (1)");
        FAIL() << "wrote through a read-only connection";
    } catch (const SqliteException& e) {
        EXPECT_EQ(e.PrimaryCode(), SQLITE_READONLY);
    }
}

TEST_F(DatabaseTest, PrepareErrorCarriesCodeMessageAndSql) {
    auto db = Database::Open(MakeDatabase("CREATE TABLE t (a INTEGER)"), OpenMode::ReadOnly);
    try {
        db->Prepare("SELECT * FROM nowhere");
        FAIL();
    } catch (const SqliteException& e) {
        EXPECT_EQ(e.PrimaryCode(), SQLITE_ERROR);
        // The first search finds SQLite's own message, the second the statement's text. The
        // message alone does not contain the SELECT, so both parts have to be there.
        EXPECT_NE(e.Message().find("no such table: nowhere"), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("SELECT * FROM nowhere"), std::string::npos) << e.Message();
    }
}

TEST_F(DatabaseTest, BoundValuesAndTypedColumnsRoundTrip) {
    auto db = Database::Open(MakeDatabase("CREATE TABLE t (i INTEGER, l INTEGER, d REAL, s TEXT, n TEXT)"),
                             OpenMode::ReadWrite);
    auto insert = db->Prepare("INSERT INTO t VALUES (?1, ?2, ?3, ?4, ?5)");
    // Parameters count from 1 and columns from 0, so the value bound as 2 comes back as column 1.
    insert.Bind(1, std::int32_t{-7})
        .Bind(2, std::int64_t{1} << 40)
        .Bind(3, 2.5)
        .Bind(4, "日本語 'x'")
        .BindNull(5);
    insert.Run();

    auto select = db->Prepare("SELECT i, l, d, s, n FROM t");
    ASSERT_TRUE(select.Step());
    EXPECT_EQ(select.GetInt32(0), -7);
    EXPECT_EQ(select.GetInt64(1), std::int64_t{1} << 40);
    EXPECT_DOUBLE_EQ(select.GetDouble(2), 2.5);
    EXPECT_EQ(select.GetText(3), "日本語 'x'");
    EXPECT_EQ(select.TypeOf(4), ValueType::Null);
    // A NULL reads as empty text, so only TypeOf tells it from a stored empty string.
    EXPECT_EQ(select.GetText(4), "");
    // Column 1 holds 2 to the power 40, which is 1099511627776 and does not fit 32 bits; the
    // narrow getter has to throw, not cut the number.
    EXPECT_THROW(select.GetInt32(1), Platform::OverflowException);
    // The select has five columns, 0 to 4, so 5 is the first index out of range.
    EXPECT_THROW(select.GetInt32(5), Platform::IndexOutOfRangeException);
    EXPECT_FALSE(select.Step());
}

// One connection read from several threads at once, each with statements of its own, the way the
// master data is shared: every row must come back whole, and errors must carry their own message.
TEST_F(DatabaseTest, OneConnectionServesSeveralThreadsAtOnce) {
    auto db = Database::Open(MakeDatabase("CREATE TABLE t (i INTEGER, s TEXT);"
                                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                          "WHERE i < 2000) INSERT INTO t SELECT i, 'row ' || i FROM n;"),
                             OpenMode::ReadOnly);
    // The readers only count what goes wrong; the single expectation runs on the main thread after
    // they have all ended.
    std::atomic<int> faults{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        // The lambda holds the connection and the counter by reference, so the threads must be
        // joined before either goes out of scope.
        readers.emplace_back([&] {
            for (int round = 0; round < 30; ++round) {
                auto select = db->Prepare("SELECT i, s FROM t ORDER BY i");
                std::int64_t expected = 1;
                Platform::Sqlite::Statement::Cursor row(select);
                while (row.Next()) {
                    if (row.GetInt64(0) != expected || row.GetText(1) != "row " + std::to_string(expected)) {
                        ++faults;
                    }
                    ++expected;
                }
                // The rows carry 1 to 2000 and the counter goes up after each one, so a full read
                // ends at 2001. This catches rows missing at the end, which the comparison inside
                // the loop cannot see.
                if (expected != 2001) {
                    ++faults;
                }
                // SQLite keeps the last error's message per connection, not per thread. With four
                // threads failing and reading at once, the text must be fetched before another
                // thread's call can replace it.
                try {
                    db->Prepare("SELECT * FROM nowhere");
                    ++faults;
                } catch (const SqliteException& e) {
                    if (e.Message().find("no such table: nowhere") == std::string::npos) {
                        ++faults;
                    }
                }
            }
        });
    }
    for (auto& reader : readers) {
        reader.join();
    }
    EXPECT_EQ(faults.load(), 0);
}

TEST_F(DatabaseTest, ColumnIndexIgnoresAsciiCase) {
    auto db = Database::Open(MakeDatabase("CREATE TABLE t (Card_Id INTEGER, name TEXT)"), OpenMode::ReadOnly);
    auto select = db->Prepare("SELECT * FROM t");
    EXPECT_EQ(select.ColumnIndex("card_id"), 0);
    EXPECT_EQ(select.ColumnIndex("NAME"), 1);
    // A name that is only the beginning of a column's name is no match.
    EXPECT_EQ(select.ColumnIndex("card"), std::nullopt);
}

TEST_F(DatabaseTest, TransactionRollsBackUnlessCommitted) {
    auto db = Database::Open(MakeDatabase("CREATE TABLE t (a INTEGER)"), OpenMode::ReadWrite);
    {
        Transaction transaction(*db);
        db->Execute("INSERT INTO t VALUES (1)");
    }
    {
        Transaction transaction(*db);
        db->Execute("INSERT INTO t VALUES (2)");
        transaction.Commit();
        // A transaction can be committed once; the second call is an error of the caller and must
        // not pass silently.
        EXPECT_THROW(transaction.Commit(), Platform::InvalidOperationException);
    }
    auto select = db->Prepare("SELECT group_concat(a) FROM t");
    ASSERT_TRUE(select.Step());
    // If the first transaction's row had survived, the joined text would hold 1 as well as 2.
    EXPECT_EQ(select.GetText(0), "2");
}

TEST_F(DatabaseTest, QuickCheckTellsAGoodFileFromATornOrForeignOne) {
    // 2000 rows of 100 characters make at least 200000 bytes, so the table covers many pages and
    // cutting the file in half surely loses some of them.
    std::string good = MakeDatabase(
        "CREATE TABLE t (a TEXT);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
        "INSERT INTO t SELECT printf('%0100d', i) FROM n;");
    EXPECT_TRUE(Database::Open(good, OpenMode::ReadOnly)->QuickCheck());

    auto size = std::filesystem::file_size(good);
    std::filesystem::path torn = m_dir / "torn.db";
    std::filesystem::copy_file(good, torn);
    std::filesystem::resize_file(torn, size / 2);
    // The first page with the file header survives the cut, so the file still looks like a
    // database at its start and the loss has to be found by the check.
    EXPECT_FALSE(Database::Open(torn.string(), OpenMode::ReadOnly)->QuickCheck());

    std::filesystem::path foreign = m_dir / "foreign.db";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the open below.
    std::ofstream(foreign) << "this is not a database file, only some text that is long enough to matter";
    // Opening must not throw here: SQLite reads the header only when it first needs the content,
    // and the check answers false for what it then finds.
    EXPECT_FALSE(Database::Open(foreign.string(), OpenMode::ReadOnly)->QuickCheck());
}

// SQLite looks for a hot journal at the start of every read and opens what it finds there with a plain
// open, a WAL database's WAL too: a FIFO put there after the open held the next read for ever. An
// immutable open never looks beside its file, and a name that a URI would take apart (a '?', a '#',
// a '%') still opens its own file.
TEST_F(DatabaseTest, AnImmutableOpenNeverLooksBesideItsFile) {
    const struct {
        const char* what;
        const char* name;
        const char* journalMode;
    } cases[] = {
        {"a rollback-journal database", "plain.db", "DELETE"},
        {"a WAL database under a name a URI would take apart", "odd ?name=1#%41.db", "WAL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = (m_dir / c.name).string();
        // The connection is a temporary and closes at the end of the statement. For the WAL
        // database, closing the last connection moves the WAL's content into the main file, which
        // is what lets an immutable open see both rows.
        Database::Open(path, OpenMode::ReadWriteCreate)
            ->Execute(std::string("PRAGMA journal_mode=") + c.journalMode +
                      "; CREATE TABLE t (a INTEGER); INSERT INTO t VALUES (1), (2);");
        const auto count = [](Database& db) {
            Statement rows = db.Prepare("SELECT count(*) FROM t");
            return rows.Step() ? rows.GetInt64(0) : -1;
        };
        auto db = Database::Open(path, OpenMode::Immutable);
        // A first read before the FIFOs exist shows the connection works, so a failure further
        // down comes from what was put beside the file.
        EXPECT_EQ(count(*db), 2);
        std::vector<std::filesystem::path> beside;
        for (const char* suffix : {"-journal", "-wal", "-shm"}) {
            beside.emplace_back(path + suffix);
            // mkfifo fails if the name is taken, so this also requires that neither the writer nor
            // the immutable open left a side file behind.
            ASSERT_EQ(::mkfifo(beside.back().c_str(), 0600), 0);
        }
        const VRDA::Tests::Support::FifoWatchdog watchdog(beside);

        // This read starts anew with the FIFOs in place; looking for a journal or a WAL now would
        // run into one of them.
        EXPECT_EQ(count(*db), 2);
        EXPECT_TRUE(db->QuickCheck());
        EXPECT_TRUE(db->IsReadOnly());
        EXPECT_THROW(db->Execute("INSERT INTO t VALUES (3)"), SqliteException);
    }
}

}  // namespace
