#include "platform/sqlite/Database.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/core/FileKind.h"
#include "platform/sqlite/SqliteException.h"

namespace Platform::Sqlite {
namespace {

std::string DescribeError(sqlite3* db, int rc, std::string_view context) {
    std::string text = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    text += " (";
    text += std::to_string(rc);
    text += ")";
    if (!context.empty()) {
        text += ": ";
        text += context;
    }
    return text;
}

// Refused before SQLite's own open, told as SQLite tells a file it cannot open.
SqliteException CantOpen(const std::string& why) {
    return SqliteException(SQLITE_CANTOPEN,
                           "unable to open database file (" + std::to_string(SQLITE_CANTOPEN) + "): " + why);
}

// What stands at one path, when it is there and no regular file. A look the folder refuses says
// nothing: SQLite's own open then fails as it would have.
std::optional<Database::FileProblem> NoFileAt(const std::string& path) {
    const FileKind kind = KindAt(path);
    if (Describe(kind).empty()) {
        return std::nullopt;
    }
    return Database::FileProblem{path, kind};
}

// The URI that opens path immutable. Every byte but the few a URI path takes as they are is
// percent-encoded, so a name holding '?', '#' or '%' still names its own file, and the path is made
// absolute, so nothing in it is taken for the URI's authority.
std::string ImmutableUri(const std::string& path) {
    std::error_code error;
    const std::string absolute = std::filesystem::absolute(path, error).string();
    if (error) {
        throw CantOpen(path + ": " + error.message());
    }
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string uri = "file://";
    for (const unsigned char c : absolute) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += HEX[c >> 4];
            uri += HEX[c & 0xF];
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

std::vector<std::string> Database::FilesBeside(const std::string& path) {
    const std::unique_ptr<char, decltype(&::free)> resolved(::realpath(path.c_str(), nullptr), &::free);
    const std::string base = resolved ? std::string(resolved.get()) : path;
    return {base + "-journal", base + "-wal", base + "-shm"};
}

std::optional<Database::FileProblem> Database::ProblemAt(const std::string& path, OpenMode mode) {
    if (auto problem = NoFileAt(path); problem || mode == OpenMode::Immutable) {
        return problem;
    }
    for (const std::string& beside : FilesBeside(path)) {
        if (auto problem = NoFileAt(beside)) {
            return problem;
        }
    }
    return std::nullopt;
}

std::unique_ptr<Database> Database::Open(const std::string& path, OpenMode mode) {
    // A look, not a hold: what stands there may change before SQLite's own open, but nothing in the
    // client's private folder does so of itself.
    if (const auto problem = ProblemAt(path, mode)) {
        throw CantOpen(problem->path + " is " + std::string(Describe(problem->kind)));
    }
    // Each Database serialises the calls on its connection itself (see m_lock): SQLite's own mutex
    // per connection would be taken again on every value read.
    int flags = SQLITE_OPEN_NOMUTEX;
    std::string name = path;
    switch (mode) {
        case OpenMode::Immutable:
            flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
            name = ImmutableUri(path);
            break;
        case OpenMode::ReadOnly:
            flags |= SQLITE_OPEN_READONLY;
            break;
        case OpenMode::ReadWrite:
            flags |= SQLITE_OPEN_READWRITE;
            break;
        case OpenMode::ReadWriteCreate:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            break;
        default:
            throw ArgumentOutOfRangeException("unknown open mode");
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = DescribeError(db, rc, path);
        int extended = db != nullptr ? sqlite3_extended_errcode(db) : rc;
        sqlite3_close(db);
        throw SqliteException(extended, std::move(message));
    }
    sqlite3_extended_result_codes(db, 1);
    return std::unique_ptr<Database>(new Database(db, path));
}

Database::~Database() {
    const std::lock_guard hold(m_lock);
    sqlite3_close_v2(m_db);
}

bool Database::IsReadOnly() const {
    const std::lock_guard hold(m_lock);
    return sqlite3_db_readonly(m_db, "main") == 1;
}

Statement Database::Prepare(std::string_view sql) {
    const std::lock_guard hold(m_lock);
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(m_db, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        throw SqliteException(rc, DescribeError(m_db, rc, sql));
    }
    if (stmt == nullptr) {
        throw ArgumentException("no statement in SQL text");
    }
    return Statement(stmt, std::string(sql), m_lock);
}

void Database::Execute(std::string_view sql) {
    const std::lock_guard hold(m_lock);
    std::string text(sql);
    char* error = nullptr;
    int rc = sqlite3_exec(m_db, text.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = error != nullptr ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        throw SqliteException(sqlite3_extended_errcode(m_db), message + " (" + std::to_string(rc) + ")");
    }
}

bool Database::QuickCheck() {
    try {
        Statement check = Prepare("PRAGMA quick_check");
        if (!check.Step()) {
            return false;
        }
        return check.GetText(0) == "ok" && !check.Step();
    } catch (const SqliteException&) {
        return false;
    }
}

Transaction::Transaction(Database& db) : m_db(db) {
    m_db.Execute("BEGIN");
}

Transaction::~Transaction() {
    if (m_open) {
        try {
            m_db.Execute("ROLLBACK");
        } catch (const SqliteException&) {
            // A failed statement may already have ended the transaction.
        }
    }
}

void Transaction::Commit() {
    if (!m_open) {
        throw InvalidOperationException("transaction already ended");
    }
    m_db.Execute("COMMIT");
    m_open = false;
}

}  // namespace Platform::Sqlite
