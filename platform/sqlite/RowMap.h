#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/sqlite/Database.h"
#include "platform/sqlite/Statement.h"

namespace Platform::Sqlite {

// In the order of ColumnDef::Member.
enum class ColumnType { Int32, Int64, Text, DateTime };

// What a row record's column list says about one column, without the member pointer.
struct ColumnInfo {
    std::string name;
    ColumnType type;
    bool key;
    // The SQL literal of the record's default (taken from a default-constructed record), or
    // empty when the column gets no DEFAULT clause (date-times: a record may default to the
    // time it was made, which no fixed literal states).
    std::string defaultSql;
};

enum class Compare { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

// The table-level half of a row mapping: names, types and keys, and the statements built from
// them. Table and column names come only from compiled-in column lists and are checked to be
// plain lower-case identifiers when the list is made.
class TableMap {
public:
    virtual ~TableMap() = default;

    const std::string& Table() const noexcept { return m_table; }
    const std::vector<ColumnInfo>& ColumnInfos() const noexcept { return m_columns; }

    // CREATE TABLE for test databases: every column with its type and the record's default,
    // and the key columns as the primary key.
    std::string CreateTableSql() const;
    // SELECT * FROM the table, optionally with conditions on the given columns, each bound to
    // the parameter of its position (?1, ?2, ...).
    std::string SelectSql(const std::vector<std::pair<std::size_t, Compare>>& where, bool firstOnly) const;

protected:
    TableMap(std::string_view table, std::vector<ColumnInfo> columns);

private:
    std::string m_table;
    std::vector<ColumnInfo> m_columns;
};

template <class Row>
class ColumnDef {
public:
    using Member =
        std::variant<std::int32_t Row::*, std::int64_t Row::*, std::string Row::*, Platform::DateTime Row::*>;

    ColumnDef(std::string_view name, Member member, bool key) : m_name(name), m_member(member), m_key(key) {}

    std::string_view Name() const noexcept { return m_name; }
    const Member& Target() const noexcept { return m_member; }
    bool IsKey() const noexcept { return m_key; }
    ColumnType Type() const noexcept { return static_cast<ColumnType>(m_member.index()); }

private:
    std::string_view m_name;
    Member m_member;
    bool m_key;
};

template <class Row, class T>
ColumnDef<Row> Column(std::string_view name, T Row::*member) {
    return ColumnDef<Row>(name, member, false);
}

template <class Row, class T>
ColumnDef<Row> KeyColumn(std::string_view name, T Row::*member) {
    return ColumnDef<Row>(name, member, true);
}

// A condition on one mapped column; the value is bound, never written into the SQL.
template <class Row>
struct Condition {
    typename ColumnDef<Row>::Member member;
    Compare compare;
    std::variant<std::int32_t, std::int64_t, std::string> value;
};

template <class Row, class T, class V>
Condition<Row> Where(T Row::*member, Compare compare, V value) {
    static_assert(!std::is_same_v<T, std::string> || std::is_convertible_v<V, std::string>,
                  "a text column is compared with text");
    static_assert(std::is_same_v<T, std::string> || std::is_integral_v<V>,
                  "a number column is compared with a number");
    static_assert(!std::is_same_v<T, Platform::DateTime>, "date-time columns are compared after reading");
    if constexpr (std::is_same_v<T, std::string>) {
        return {member, compare, std::string(value)};
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return {member, compare, static_cast<std::int64_t>(value)};
    } else {
        return {member, compare, static_cast<std::int32_t>(value)};
    }
}

// The mapping of one row record to its table: one column list, from which reads by column
// name and the test schema are made. A column missing from the file keeps the record's
// default; a NULL value reads as 0, empty text or the earliest date; columns the list does not
// name are ignored. Date-times are stored as text and read by the general date-time parser.
template <class Row>
class RowMap final : public TableMap {
public:
    RowMap(std::string_view table, std::initializer_list<ColumnDef<Row>> columns)
        : TableMap(table, Describe(columns)), m_columns(columns) {}

    const std::vector<ColumnDef<Row>>& Columns() const noexcept { return m_columns; }

    // Every row of the table, in the table's own order.
    std::vector<Row> ReadAll(Database& db) const {
        Statement statement = db.Prepare(SelectSql({}, false));
        return ReadRows(statement);
    }

    // The rows that meet every condition, in the table's own order.
    std::vector<Row> ReadWhere(Database& db, std::initializer_list<Condition<Row>> conditions) const {
        Statement statement = PrepareWhere(db, conditions, false);
        return ReadRows(statement);
    }

    // The first row that meets every condition, or none.
    std::optional<Row> ReadFirst(Database& db, std::initializer_list<Condition<Row>> conditions) const {
        Statement statement = PrepareWhere(db, conditions, true);
        std::vector<Row> rows = ReadRows(statement);
        if (rows.empty()) {
            return std::nullopt;
        }
        return std::move(rows.front());
    }

    // Maps the rows of any statement over this table by column name.
    std::vector<Row> ReadRows(Statement& statement) const {
        // The columns the statement answers, each with its result index, found once per run.
        std::vector<std::pair<const ColumnDef<Row>*, int>> read;
        read.reserve(m_columns.size());
        for (const auto& column : m_columns) {
            if (const auto index = statement.ColumnIndex(column.Name())) {
                read.emplace_back(&column, *index);
            }
        }
        std::vector<Row> rows;
        Statement::Cursor cursor(statement);
        while (cursor.Next()) {
            Row& row = rows.emplace_back();
            for (const auto& [column, index] : read) {
                Assign(row, *column, cursor, index);
            }
        }
        return rows;
    }

private:
    // A member type larger than the whole record cannot be one of its columns. Its branches of
    // the visits below are never taken, but the optimiser would otherwise see reads past the end
    // of the record in them.
    template <class T>
    static constexpr bool CanBeMember = sizeof(T) <= sizeof(Row);

    static std::vector<ColumnInfo> Describe(std::initializer_list<ColumnDef<Row>> columns) {
        // Static: the optimiser cannot follow a member pointer into a local record and takes
        // its members for uninitialised.
        static const Row defaults{};
        std::vector<ColumnInfo> infos;
        for (const auto& column : columns) {
            ColumnInfo info{std::string(column.Name()), column.Type(), column.IsKey(), {}};
            std::visit(
                [&](auto member) {
                    using T = std::remove_cvref_t<decltype(defaults.*member)>;
                    if constexpr (!CanBeMember<T>) {
                        return;
                    } else if constexpr (std::is_same_v<T, std::string>) {
                        info.defaultSql = TextLiteral(defaults.*member);
                    } else if constexpr (std::is_same_v<T, Platform::DateTime>) {
                        info.defaultSql.clear();
                    } else {
                        info.defaultSql = std::to_string(defaults.*member);
                    }
                },
                column.Target());
            infos.push_back(std::move(info));
        }
        return infos;
    }

    static std::string TextLiteral(const std::string& text) {
        std::string literal = "'";
        for (char c : text) {
            literal += c;
            if (c == '\'') {
                literal += '\'';
            }
        }
        return literal + "'";
    }

    // SQLite reads NULL as 0 and as no text, which are the number and text defaults; only a
    // date-time has to ask first.
    void Assign(Row& row, const ColumnDef<Row>& column, const Statement::Cursor& cursor, int index) const {
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(row.*member)>;
                if constexpr (!CanBeMember<T>) {
                    return;
                } else if constexpr (std::is_same_v<T, std::int32_t>) {
                    row.*member = cursor.GetInt32(index);
                } else if constexpr (std::is_same_v<T, std::int64_t>) {
                    row.*member = cursor.GetInt64(index);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    cursor.ReadText(index, row.*member);
                } else if (cursor.IsNull(index)) {
                    row.*member = T{};
                } else {
                    row.*member = ReadDateTime(cursor, index, column);
                }
            },
            column.Target());
    }

    Platform::DateTime ReadDateTime(const Statement::Cursor& cursor, int index,
                                    const ColumnDef<Row>& column) const {
        std::string text = cursor.GetText(index);
        auto value = Platform::DateTime::TryParse(text);
        if (!value) {
            throw FormatException("column " + std::string(column.Name()) + " of " + Table() +
                                  " holds no date-time: \"" + text + "\"");
        }
        return *value;
    }

    Statement PrepareWhere(Database& db, std::initializer_list<Condition<Row>> conditions,
                           bool firstOnly) const {
        std::vector<std::pair<std::size_t, Compare>> where;
        for (const auto& condition : conditions) {
            where.emplace_back(IndexOf(condition.member), condition.compare);
        }
        Statement statement = db.Prepare(SelectSql(where, firstOnly));
        int parameter = 1;
        for (const auto& condition : conditions) {
            std::visit([&](const auto& value) { statement.Bind(parameter, value); }, condition.value);
            ++parameter;
        }
        return statement;
    }

    std::size_t IndexOf(const typename ColumnDef<Row>::Member& member) const {
        for (std::size_t i = 0; i < m_columns.size(); ++i) {
            if (m_columns[i].Target() == member) {
                return i;
            }
        }
        throw ArgumentException("the member is not a column of " + Table());
    }

    std::vector<ColumnDef<Row>> m_columns;
};

}  // namespace Platform::Sqlite

// A record's header declares the reads of its rows with PLATFORM_EXTERN_ROW_READS(Row), and the one
// .cpp that holds its column list makes them with PLATFORM_ROW_READS(Row): the files that read the
// rows then call these instead of compiling them again. Row is spelt in full.
#define PLATFORM_EXTERN_ROW_READS(Row)                                                  \
    namespace Platform::Sqlite {                                                        \
    extern template std::vector<Row> RowMap<Row>::ReadAll(Database& db) const;          \
    extern template std::vector<Row> RowMap<Row>::ReadRows(Statement& statement) const; \
    }                                                                                   \
    static_assert(true)

#define PLATFORM_ROW_READS(Row)                                                  \
    namespace Platform::Sqlite {                                                 \
    template std::vector<Row> RowMap<Row>::ReadAll(Database& db) const;          \
    template std::vector<Row> RowMap<Row>::ReadRows(Statement& statement) const; \
    }                                                                            \
    static_assert(true)
