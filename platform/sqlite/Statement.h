#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace Platform::Sqlite {

enum class ValueType { Integer, Float, Text, Blob, Null };

// A prepared statement. Parameters are numbered from 1, result columns from 0, as in SQLite.
class Statement {
public:
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    Statement& Bind(int index, std::int32_t value);
    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, double value);
    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, const char* text) { return Bind(index, std::string_view(text)); }
    Statement& BindNull(int index);

    // Advances to the next row: true when a row is ready, false when the statement is done.
    bool Step();
    // Steps a statement that returns no rows.
    void Run();
    // Rewinds the statement and clears its bindings, so it can run again.
    void Reset();

    int ColumnCount() const;
    std::string ColumnName(int column) const;
    // The index of the result column of that name, compared without regard to ASCII case.
    std::optional<int> ColumnIndex(std::string_view name) const;

    ValueType TypeOf(int column) const;
    bool IsNull(int column) const { return TypeOf(column) == ValueType::Null; }
    // Integer reads convert as SQLite does; a value outside 32 bits throws OverflowException.
    std::int32_t GetInt32(int column) const;
    std::int64_t GetInt64(int column) const;
    double GetDouble(int column) const;
    std::string GetText(int column) const;

    const std::string& Sql() const noexcept { return m_sql; }

    // Steps the statement and reads its rows' columns by index, for mappers of many rows: the
    // connection's lock (the connection may be shared between threads) is taken once for the whole
    // run, not per step and per value, and each value is read with one call, as SQLite converts it
    // (NULL reads as 0 or empty text). Indexes must be result columns. Nothing else may step or
    // reset the statement while a Cursor lives, and other users of the connection wait until it goes.
    class Cursor {
    public:
        explicit Cursor(Statement& statement);
        ~Cursor();
        Cursor(const Cursor&) = delete;
        Cursor& operator=(const Cursor&) = delete;

        // As Statement::Step.
        bool Next();

        bool IsNull(int column) const;
        // As the Statement's own reads convert: outside 32 bits throws OverflowException.
        std::int32_t GetInt32(int column) const;
        std::int64_t GetInt64(int column) const;
        std::string GetText(int column) const;
        // Replaces the text's contents with the column's, keeping its storage where it fits.
        void ReadText(int column, std::string& text) const;

    private:
        Statement& m_statement;
        std::lock_guard<std::recursive_mutex> m_hold;
    };

private:
    friend class Database;
    Statement(sqlite3_stmt* stmt, std::string sql, std::recursive_mutex& lock)
        : m_stmt(stmt), m_sql(std::move(sql)), m_lock(&lock) {}
    std::unique_lock<std::recursive_mutex> Hold() const { return std::unique_lock(*m_lock); }
    void Check(int rc) const;
    // Called with the connection's lock held.
    bool StepHeld();
    void CheckColumn(int column) const;

    sqlite3_stmt* m_stmt = nullptr;
    std::string m_sql;
    // The connection's lock (see Database).
    std::recursive_mutex* m_lock = nullptr;
};

}  // namespace Platform::Sqlite
