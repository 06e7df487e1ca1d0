#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "infrastructure/db/CachedQueries.h"
#include "infrastructure/db/Connection.h"
#include "platform/sqlite/Database.h"
#include "tests/support/db/FixtureDatabase.h"
#include "tests/support/db/TempDirectory.h"

namespace VRDA::Tests::Db {

// A small master.db per test, opened read-only as the client opens it, with every cached query
// empty before and after the test.
class QueryTest : public ::testing::Test {
protected:
    void SetUp() override { Infrastructure::DB::CachedQueries::ClearAll(); }
    void TearDown() override { Infrastructure::DB::CachedQueries::ClearAll(); }

    // The master schema with the given rows.
    Infrastructure::DB::DatabaseHandle Open(std::string_view rowsSql) {
        const auto path = Support::FixtureDatabase(m_dir / "master.db")
                              .Sql("BEGIN;")
                              .MasterSchema()
                              .Sql(rowsSql)
                              .Sql("COMMIT;")
                              .Build();
        return Platform::Sqlite::Database::Open(path.string(), Platform::Sqlite::OpenMode::ReadOnly);
    }

    // Changes the file behind the connection Open gave, as a download would.
    void Write(std::string_view sql) {
        Platform::Sqlite::Database::Open((m_dir / "master.db").string(),
                                         Platform::Sqlite::OpenMode::ReadWrite)
            ->Execute(sql);
    }

    Support::TempDirectory m_dir;
};

// The ids of rows, in order, for comparing a query's result with a list.
template <class Rows, class Id>
std::vector<int> IdsOf(const Rows& rows, Id id) {
    std::vector<int> ids;
    for (const auto& row : rows) {
        ids.push_back(static_cast<int>(id(*row)));
    }
    return ids;
}

}  // namespace VRDA::Tests::Db
