#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FileKind.h"
#include "platform/sqlite/Statement.h"

struct sqlite3;

namespace Platform::Sqlite {

enum class OpenMode {
    // The file must exist, and nobody writes it while it is open: it is read without locks, and SQLite
    // never looks for a journal or a WAL beside it (one that appears there later holds no read).
    Immutable,
    ReadOnly,         // the file must exist; nothing can be written through the connection
    ReadWrite,        // the file must exist
    ReadWriteCreate,  // creates an empty database when the file is missing
};

// One open SQLite connection. Closed when the object goes; statements must not outlive it.
// The connection may be used from several threads (every call through it and its statements holds
// the connection's own lock), but a Statement belongs to one thread at a time.
class Database {
public:
    // Throws SqliteException when the file cannot be opened in the given mode, or when the path or a
    // file the mode opens beside it holds something other than a regular file (see ProblemAt).
    static std::unique_ptr<Database> Open(const std::string& path, OpenMode mode);
    // Something other than a regular file where a database, or a file SQLite opens beside it, is to be.
    struct FileProblem {
        std::string path;  // where it stands
        FileKind kind;     // a folder, a FIFO, or another thing that is no file
    };
    // What stands at a database's path and, unless mode is Immutable, at the files SQLite opens beside
    // it, looked at before SQLite opens any of them, when one is no regular file; none when each is a
    // regular file or absent. SQLite opens them with a plain open: one on a FIFO waits for its writer
    // for ever (the rollback journal's as soon as the database has a page, the WAL's where its
    // read-write open is refused), and a device or a folder is taken for a file.
    static std::optional<FileProblem> ProblemAt(const std::string& path, OpenMode mode);
    // The files SQLite keeps beside a database, the rollback journal and the WAL with its index,
    // named as SQLite names them: after the database's path with its links resolved.
    static std::vector<std::string> FilesBeside(const std::string& path);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::string& Path() const noexcept { return m_path; }
    bool IsReadOnly() const;

    // Compiles one statement. The SQL must come from compiled-in text; values are bound.
    Statement Prepare(std::string_view sql);
    // Runs one or more statements that take no parameters (schema scripts, transactions).
    void Execute(std::string_view sql);
    // True when SQLite's quick structural check finds nothing wrong with the file. A file
    // that is not a database, or that was cut short, answers false instead of throwing.
    bool QuickCheck();

    // The raw connection. SQLite's own locking is off (the lock below serialises our calls), so a
    // caller of the C API directly must not share it with another thread at the same time.
    sqlite3* Handle() const noexcept { return m_db; }

private:
    Database(sqlite3* db, std::string path) : m_db(db), m_path(std::move(path)) {}

    sqlite3* m_db;
    std::string m_path;
    // Taken around every call into SQLite on this connection, by the statements too. It stands in
    // for SQLite's own per-call mutex: a bulk read holds it once per row where SQLite would take its
    // own on every value. Recursive: a read may report an error through another call.
    mutable std::recursive_mutex m_lock;
};

// Begins a transaction and rolls it back when it goes without Commit.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& m_db;
    bool m_open = true;
};

}  // namespace Platform::Sqlite
