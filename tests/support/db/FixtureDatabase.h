#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/sqlite/Database.h"

namespace VRDA::Tests::Support {

// Builds a small SQLite file for a test: tables from the row records' generated schema, rows
// from SQL snippets.
//   FixtureDatabase(dir / "master.db").Tables<Card, CardSkill>().Sql("INSERT INTO m_card ...").Build();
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

    // Closes the file and answers its path.
    std::filesystem::path Build();

private:
    std::filesystem::path m_path;
    std::unique_ptr<Platform::Sqlite::Database> m_db;
};

// The sample databases that the build makes from assets/data ("master" gives master.db).
std::filesystem::path SampleDatabasePath(std::string_view name);

}  // namespace VRDA::Tests::Support
