/*
 * Creates a SQLite file, fills it through chained SQL calls and closes it in Build. The open
 * connection doubles as the state: once Build has released it, Sql throws.
 */
#include "tests/support/db/FixtureDatabase.h"

#include <set>
#include <string>

#include "infrastructure/db/master/MasterRecords.h"
#include "infrastructure/db/resource/ResourceRecords.h"
#include "platform/core/Exceptions.h"
#include "tests/support/TestFolders.h"

namespace VRDA::Tests::Support {

FixtureDatabase::FixtureDatabase(std::filesystem::path path) : m_path(std::move(path)) {
    // Without this, ReadWriteCreate would open a file left at the path with its old tables. A
    // missing file is no error here.
    std::filesystem::remove(m_path);
    m_db = Platform::Sqlite::Database::Open(m_path.string(), Platform::Sqlite::OpenMode::ReadWriteCreate);
}

FixtureDatabase& FixtureDatabase::MasterSchema() {
    return Sql(Infrastructure::DB::Master::MasterSchemaSql());
}

FixtureDatabase& FixtureDatabase::Sql(std::string_view sql) {
    if (!m_db) {
        throw Platform::InvalidOperationException("the fixture database is already built");
    }
    m_db->Execute(sql);
    return *this;
}

FixtureDatabase& FixtureDatabase::CompleteSchema(std::string_view database) {
    std::set<std::string> present;
    auto names = m_db->Prepare("SELECT name FROM sqlite_master WHERE type = 'table'");
    while (names.Step()) {
        present.insert(names.GetText(0));
    }
    std::string sql = "BEGIN;\n";
    // The empty std::type_identity argument carries only the record type, so no record has to be
    // constructed.
    auto add = [&]<class Record>(std::type_identity<Record>) {
        // Tables the test made itself are skipped, which keeps their rows and avoids a second
        // CREATE TABLE for the same name.
        if (present.count(Record::Map().Table()) == 0) {
            sql += Record::Map().CreateTableSql() + ";\n";
        }
    };
    if (database == "master") {
        Infrastructure::DB::Master::ForEachMasterRecord(add);
    } else if (database == "resource") {
        Infrastructure::DB::Resource::ForEachResourceRecord(add);
    } else {
        // Thrown before any table is added, since the collected SQL runs only in the last line.
        throw Platform::ArgumentException("no such database: " + std::string(database));
    }
    return Sql(sql + "COMMIT;");
}

std::filesystem::path FixtureDatabase::Build() {
    const std::string name = m_path.filename().string();
    // A second Build skips this step and just answers the path again.
    if (m_db && (name == "master.db" || name == "resource.db")) {
        CompleteSchema(m_path.stem().string());
    }
    m_db.reset();
    return m_path;
}

std::filesystem::path SampleDatabasePath(std::string_view name) {
    return PlatformTests::TestFolders::SampleData() / (std::string(name) + ".db");
}

}  // namespace VRDA::Tests::Support
