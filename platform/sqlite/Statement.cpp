/*
 * Wraps an SQLite prepared statement: binding, stepping and reading columns, with failed binds and
 * steps turned into exceptions. The usual order is to bind, step until no row is left, then Reset
 * before binding again. Calls on the Statement itself take the connection's lock one by one,
 * whereas a Cursor keeps it for its whole lifetime and reads straight from SQLite. Both step
 * through StepHeld, which relies on the lock being held already.
 */
#include "platform/sqlite/Statement.h"

#include <sqlite3.h>

#include <limits>
#include <utility>

#include "platform/sqlite/SqliteException.h"

namespace Platform::Sqlite {
namespace {

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The source keeps its lock pointer but loses its handle, and the null handle makes its destructor
// skip both the lock and the finalize.
Statement::Statement(Statement&& other) noexcept
    : m_stmt(std::exchange(other.m_stmt, nullptr)), m_sql(std::move(other.m_sql)), m_lock(other.m_lock) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        // The old handle goes under its own connection's lock, before m_lock is overwritten: the
        // two statements may belong to different connections.
        if (m_stmt != nullptr) {
            const auto hold = Hold();
            sqlite3_finalize(m_stmt);
        }
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_sql = std::move(other.m_sql);
        m_lock = other.m_lock;
    }
    return *this;
}

Statement::~Statement() {
    if (m_stmt != nullptr) {
        const auto hold = Hold();
        sqlite3_finalize(m_stmt);
    }
}

// Must run under the same hold as the call it checks: SQLite keeps the last error per connection,
// and another thread's call could replace it.
void Statement::Check(int rc) const {
    if (rc != SQLITE_OK) {
        sqlite3* db = sqlite3_db_handle(m_stmt);
        throw SqliteException(sqlite3_extended_errcode(db),
                              std::string(sqlite3_errmsg(db)) + " (" + std::to_string(rc) + "): " + m_sql);
    }
}

// Called with the connection's lock held.
void Statement::CheckColumn(int column) const {
    if (column < 0 || column >= sqlite3_column_count(m_stmt)) {
        throw IndexOutOfRangeException("no result column " + std::to_string(column) + ": " + m_sql);
    }
}

Statement& Statement::Bind(int index, std::int32_t value) {
    const auto hold = Hold();
    Check(sqlite3_bind_int(m_stmt, index, value));
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t value) {
    const auto hold = Hold();
    Check(sqlite3_bind_int64(m_stmt, index, value));
    return *this;
}

Statement& Statement::Bind(int index, double value) {
    const auto hold = Hold();
    Check(sqlite3_bind_double(m_stmt, index, value));
    return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
    const auto hold = Hold();
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the view need not outlive
    // it. A view with a null data pointer binds NULL, not empty text.
    Check(sqlite3_bind_text64(m_stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

Statement& Statement::BindNull(int index) {
    const auto hold = Hold();
    Check(sqlite3_bind_null(m_stmt, index));
    return *this;
}

bool Statement::Step() {
    const auto hold = Hold();
    return StepHeld();
}

bool Statement::StepHeld() {
    int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    sqlite3* db = sqlite3_db_handle(m_stmt);
    throw SqliteException(sqlite3_extended_errcode(db),
                          std::string(sqlite3_errmsg(db)) + " (" + std::to_string(rc) + "): " + m_sql);
}

// Takes the lock anew for each step, so other threads can use the connection in between; rows that
// do come back are passed over.
void Statement::Run() {
    while (Step()) {
    }
}

void Statement::Reset() {
    const auto hold = Hold();
    // After a failed step this returns the same error again, which StepHeld has already thrown.
    // Resetting keeps the bindings, hence the second call.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int Statement::ColumnCount() const {
    const auto hold = Hold();
    return sqlite3_column_count(m_stmt);
}

std::string Statement::ColumnName(int column) const {
    const auto hold = Hold();
    CheckColumn(column);
    const char* name = sqlite3_column_name(m_stmt, column);
    return name != nullptr ? name : "";
}

// With duplicate names the first column wins. An absent name is no error: RowMap::ReadRows then
// leaves that member at its default.
std::optional<int> Statement::ColumnIndex(std::string_view name) const {
    const auto hold = Hold();
    int count = sqlite3_column_count(m_stmt);
    for (int i = 0; i < count; ++i) {
        const char* columnName = sqlite3_column_name(m_stmt, i);
        if (columnName != nullptr && EqualsIgnoringAsciiCase(columnName, name)) {
            return i;
        }
    }
    return std::nullopt;
}

// Ask for the type before reading the value: once a read has converted it, SQLite leaves the
// reported type undefined.
ValueType Statement::TypeOf(int column) const {
    const auto hold = Hold();
    CheckColumn(column);
    switch (sqlite3_column_type(m_stmt, column)) {
        case SQLITE_INTEGER:
            return ValueType::Integer;
        case SQLITE_FLOAT:
            return ValueType::Float;
        case SQLITE_TEXT:
            return ValueType::Text;
        case SQLITE_BLOB:
            return ValueType::Blob;
        default:
            return ValueType::Null;
    }
}

// Reads 64 bits and checks the range, since SQLite's 32-bit read would keep just the low bits:
// 4294967297 would come back as 1. GetInt64 and ColumnName lock again, which the recursive mutex
// allows.
std::int32_t Statement::GetInt32(int column) const {
    const auto hold = Hold();
    std::int64_t value = GetInt64(column);
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        throw OverflowException("value " + std::to_string(value) + " of column " + ColumnName(column) +
                                " does not fit 32 bits");
    }
    return static_cast<std::int32_t>(value);
}

std::int64_t Statement::GetInt64(int column) const {
    const auto hold = Hold();
    CheckColumn(column);
    return sqlite3_column_int64(m_stmt, column);
}

double Statement::GetDouble(int column) const {
    const auto hold = Hold();
    CheckColumn(column);
    return sqlite3_column_double(m_stmt, column);
}

std::string Statement::GetText(int column) const {
    const auto hold = Hold();
    CheckColumn(column);
    const unsigned char* text = sqlite3_column_text(m_stmt, column);
    int size = sqlite3_column_bytes(m_stmt, column);
    if (text == nullptr) {
        return {};
    }
    // The explicit size keeps zero bytes inside the text, which a plain C string read would stop
    // at.
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
}

// Does not rewind the statement: Next goes on from wherever it stands.
Statement::Cursor::Cursor(Statement& statement) : m_statement(statement), m_hold(*statement.m_lock) {}

// Releases the lock through m_hold but does not reset the statement, so a run stopped early stays
// at its row.
Statement::Cursor::~Cursor() = default;

bool Statement::Cursor::Next() {
    return m_statement.StepHeld();
}

bool Statement::Cursor::IsNull(int column) const {
    return sqlite3_column_type(m_statement.m_stmt, column) == SQLITE_NULL;
}

std::int32_t Statement::Cursor::GetInt32(int column) const {
    const std::int64_t value = GetInt64(column);
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        // The statement's own read words the error.
        return m_statement.GetInt32(column);
    }
    return static_cast<std::int32_t>(value);
}

std::int64_t Statement::Cursor::GetInt64(int column) const {
    return sqlite3_column_int64(m_statement.m_stmt, column);
}

std::string Statement::Cursor::GetText(int column) const {
    std::string text;
    ReadText(column, text);
    return text;
}

void Statement::Cursor::ReadText(int column, std::string& text) const {
    // The text first: asking for it may convert the value, and the size is that of the result.
    const unsigned char* chars = sqlite3_column_text(m_statement.m_stmt, column);
    // SQL NULL arrives as a null pointer; clearing keeps the caller's earlier text, such as a
    // record's default, from showing through.
    if (chars == nullptr) {
        text.clear();
        return;
    }
    text.assign(reinterpret_cast<const char*>(chars),
                static_cast<std::size_t>(sqlite3_column_bytes(m_statement.m_stmt, column)));
}

}  // namespace Platform::Sqlite
