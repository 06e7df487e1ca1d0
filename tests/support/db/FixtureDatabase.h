#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/sqlite/Database.h"

namespace VRDA::Tests::Support {

// Builds a small SQLite file for a test: tables from the row records' generated schema, rows
// from SQL snippets.
//   FixtureDatabase(dir / "master.db").Tables<Card, CardSkill>().Sql("INSERT INTO m_card ...").Build();
// A file named master.db or resource.db gets at Build, empty, every other table of that database, as
// a real one has: the database connections refuse a file that lacks any.
class FixtureDatabase {
public:
    // Starts a new file at path, replacing any file there.
    explicit FixtureDatabase(std::filesystem::path path);

    template <class... Records>
    FixtureDatabase& Tables() {
        (Sql(Records::Map().CreateTableSql()), ...);
        return *this;
    }
    // Every table of master.db.
    FixtureDatabase& MasterSchema();
    FixtureDatabase& Sql(std::string_view sql);
    // Adds, empty, every table of database ("master" or "resource") the file does not have yet.
    FixtureDatabase& CompleteSchema(std::string_view database);

    // Closes the file and answers its path.
    std::filesystem::path Build();

private:
    std::filesystem::path m_path;
    std::unique_ptr<Platform::Sqlite::Database> m_db;
};

// The sample databases that the build makes from assets/data ("master" gives master.db).
std::filesystem::path SampleDatabasePath(std::string_view name);

}  // namespace VRDA::Tests::Support
