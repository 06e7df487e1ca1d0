/*
 * Gathers named row sets and loose SQL, and touches the database file only in Build, which leaves
 * both lists as they were.
 */
#include "tests/support/repository/MasterFixture.h"

#include <algorithm>

#include "tests/support/db/FixtureDatabase.h"

namespace VRDA::Tests::Support::Repository {

MasterFixture& MasterFixture::With(const MasterSet& set) {
    // Only names are compared: a second set with a known name is dropped even if its SQL differs.
    if (std::none_of(m_sets.begin(), m_sets.end(),
                     [&](const MasterSet& each) { return each.name == set.name; })) {
        m_sets.push_back(set);
    }
    return *this;
}

MasterFixture& MasterFixture::Sql(std::string sql) {
    m_sql.push_back(std::move(sql));
    return *this;
}

std::filesystem::path MasterFixture::Build(const std::filesystem::path& path) const {
    FixtureDatabase database(path);
    // The COMMIT below closes this transaction, which spans schema and rows.
    database.Sql("BEGIN;").MasterSchema();
    for (const MasterSet& set : m_sets) {
        database.Sql(set.sql);
    }
    for (const std::string& sql : m_sql) {
        database.Sql(sql);
    }
    database.Sql("COMMIT;");
    return database.Build();
}

}  // namespace VRDA::Tests::Support::Repository
