/*
 * Turns a table name and a column list into the SQL text that creates the table and selects from
 * it. The constructor checks the names once, and the two builders then quote them without another
 * check, since TableMap gives out only const access to its list. Condition values never enter the
 * SELECT: each leaves a numbered parameter to be bound afterwards.
 */
#include "platform/sqlite/RowMap.h"

namespace Platform::Sqlite {
namespace {

// Accepts a to z, digits and underscore, with no digit in front: "row_1" passes, while "1row",
// "Row" and the empty name throw.
void CheckIdentifier(std::string_view name) {
    bool valid = !name.empty() && !(name.front() >= '0' && name.front() <= '9');
    for (char c : name) {
        valid = valid && ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_');
    }
    if (!valid) {
        throw ArgumentException("not a plain lower-case identifier: " + std::string(name));
    }
}

// Needs no escaping because CheckIdentifier lets no quote through; the quotes allow a name that is
// also an SQL keyword, such as order.
std::string Quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

const char* TypeSql(ColumnType type) {
    switch (type) {
        case ColumnType::Int32:
        case ColumnType::Int64:
            return "INTEGER";
        case ColumnType::Text:
        case ColumnType::DateTime:
            return "TEXT";
        default:
            throw InvalidOperationException("unknown column type");
    }
}

const char* CompareSql(Compare compare) {
    switch (compare) {
        case Compare::Equal:
            return " = ";
        case Compare::NotEqual:
            return " <> ";
        case Compare::Less:
            return " < ";
        case Compare::LessOrEqual:
            return " <= ";
        case Compare::Greater:
            return " > ";
        case Compare::GreaterOrEqual:
            return " >= ";
        default:
            throw InvalidOperationException("unknown comparison");
    }
}

}  // namespace

TableMap::TableMap(std::string_view table, std::vector<ColumnInfo> columns)
    : m_table(table), m_columns(std::move(columns)) {
    CheckIdentifier(m_table);
    if (m_columns.empty()) {
        throw ArgumentException("table " + m_table + " has no columns");
    }
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        CheckIdentifier(m_columns[i].name);
        // Exact comparison is enough here: SQLite ignores case in column names, but upper case has
        // already been refused.
        for (std::size_t j = 0; j < i; ++j) {
            if (m_columns[j].name == m_columns[i].name) {
                throw ArgumentException("column " + m_columns[i].name + " twice in " + m_table);
            }
        }
    }
}

std::string TableMap::CreateTableSql() const {
    std::string sql = "CREATE TABLE " + Quoted(m_table) + " (";
    std::string keys;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const ColumnInfo& column = m_columns[i];
        if (i > 0) {
            sql += ", ";
        }
        sql += Quoted(column.name) + " " + TypeSql(column.type);
        if (!column.defaultSql.empty()) {
            sql += " DEFAULT " + column.defaultSql;
        }
        // Gathered apart, in list order, so that several key columns form one composite primary
        // key.
        if (column.key) {
            keys += (keys.empty() ? "" : ", ") + Quoted(column.name);
        }
    }
    if (!keys.empty()) {
        sql += ", PRIMARY KEY (" + keys + ")";
    }
    return sql + ")";
}

std::string TableMap::SelectSql(const std::vector<std::pair<std::size_t, Compare>>& where,
                                bool firstOnly) const {
    std::string sql = "SELECT * FROM " + Quoted(m_table);
    for (std::size_t i = 0; i < where.size(); ++i) {
        const auto& [column, compare] = where[i];
        sql += i == 0 ? " WHERE " : " AND ";
        // The number is the condition's position, not the column's index: conditions on columns 2
        // and 0 become ?1 and ?2, the order in which RowMap::PrepareWhere binds the values.
        sql += Quoted(m_columns.at(column).name) + CompareSql(compare) + "?" + std::to_string(i + 1);
    }
    if (firstOnly) {
        sql += " LIMIT 1";
    }
    return sql;
}

}  // namespace Platform::Sqlite
