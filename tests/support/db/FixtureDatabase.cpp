#include "tests/support/db/FixtureDatabase.h"

#include <string>

#include "infrastructure/db/master/MasterRecords.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Tests::Support {

FixtureDatabase::FixtureDatabase(std::filesystem::path path) : m_path(std::move(path)) {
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

std::filesystem::path FixtureDatabase::Build() {
    m_db.reset();
    return m_path;
}

std::filesystem::path SampleDatabasePath(std::string_view name) {
    return std::filesystem::path(VRDA_SAMPLE_DATA_DIR) / (std::string(name) + ".db");
}

}  // namespace VRDA::Tests::Support
