#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/sqlite/Database.h"

namespace VRDA::Tests::DB {

// The table of Record in db has exactly the columns its row map names, and every row reads.
template <class Record>
void ExpectTableReadsWithItsColumns(Platform::Sqlite::Database& db) {
    const auto& map = Record::Map();
    std::set<std::string> fileColumns;
    auto info = db.Prepare("SELECT name FROM pragma_table_info(?1)");
    info.Bind(1, map.Table());
    while (info.Step()) {
        fileColumns.insert(info.GetText(0));
    }
    std::set<std::string> mapped;
    for (const auto& column : map.ColumnInfos()) {
        mapped.insert(column.name);
    }
    EXPECT_EQ(fileColumns, mapped);

    auto count = db.Prepare("SELECT count(*) FROM \"" + map.Table() + "\"");
    ASSERT_TRUE(count.Step());
    std::vector<Record> rows = map.ReadAll(db);
    EXPECT_FALSE(rows.empty());
    EXPECT_EQ(static_cast<std::int64_t>(rows.size()), count.GetInt64(0));
}

}  // namespace VRDA::Tests::DB
