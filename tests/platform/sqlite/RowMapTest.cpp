/*
 * Checks RowMap, which ties table columns to the members of a record, by mapping one sample record
 * to a table and reading it back. The map gives the CREATE TABLE text, reads rows by column name
 * and turns conditions on members into bound values. The tests either create the table from the
 * map or write one by hand that differs from it, to show what happens with missing, extra,
 * reordered or unsuitable columns.
 */
#include "platform/sqlite/RowMap.h"

#include <gtest/gtest.h>

#include "tests/support/db/TempDirectory.h"

namespace {

using namespace Platform::Sqlite;
using VRDA::Tests::Support::TempDirectory;

// The member defaults matter to the tests: they appear in the generated SQL and stay in place
// where the table lacks a column. Level and StartAt have defaults that differ from what a NULL
// reads as, so the two can be told apart.
struct Rank {
    std::int32_t Level = 1;
    std::int64_t MinExp = 0;
    std::int64_t MaxExp = 0;
    // The apostrophe makes the generated DEFAULT clause prove its escaping.
    std::string Title = "it's new";
    Platform::DateTime StartAt = Platform::DateTime(2000, 1, 1);
    // Left out of the map on purpose: reading must leave it at 42, and a condition on it must be
    // refused.
    std::int32_t Unmapped = 42;

    // Built on the first call and shared from then on, so the reference stays valid for later
    // callers.
    static const RowMap<Rank>& Map() {
        static const RowMap<Rank> map{"m_rank",
                                      {KeyColumn("level", &Rank::Level), Column("min_exp", &Rank::MinExp),
                                       Column("max_exp", &Rank::MaxExp), Column("title", &Rank::Title),
                                       Column("start_at", &Rank::StartAt)}};
        return map;
    }
};

class RowMapTest : public ::testing::Test {
protected:
    // Returns the connection still open, so a test can add rows after its first read.
    std::unique_ptr<Database> Make(const std::string& sql) {
        auto db = Database::Open((m_dir / "rows.db").string(), OpenMode::ReadWriteCreate);
        db->Execute(sql);
        return db;
    }

    TempDirectory m_dir;
};

// Reading every row must fail with E, whose message names where the fault is.
template <class E>
void ExpectReadFails(Database& db, std::string_view named, std::string_view why) {
    // Only E is caught; an exception of another type leaves the helper and fails the test.
    try {
        Rank::Map().ReadAll(db);
        FAIL() << why;
    } catch (const E& e) {
        EXPECT_NE(e.Message().find(named), std::string::npos) << e.Message();
    }
}

TEST_F(RowMapTest, CreateTableSqlCarriesTypesDefaultsAndKeys) {
    EXPECT_EQ(Rank::Map().CreateTableSql(),
              "CREATE TABLE \"m_rank\" (\"level\" INTEGER DEFAULT 1, \"min_exp\" INTEGER DEFAULT 0, "
              "\"max_exp\" INTEGER DEFAULT 0, \"title\" TEXT DEFAULT 'it''s new', \"start_at\" TEXT, "
              "PRIMARY KEY (\"level\"))");

    // Only level is given, so the other columns are filled by the table's DEFAULT clauses.
    // start_at has none and is stored as NULL.
    auto db = Make(Rank::Map().CreateTableSql() + "; INSERT INTO m_rank (level) VALUES (3);");
    auto rows = Rank::Map().ReadAll(*db);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Level, 3);
    EXPECT_EQ(rows[0].Title, "it's new");
    EXPECT_EQ(rows[0].StartAt, Platform::DateTime::MinValue()) << "a NULL date reads as the earliest date";
}

TEST_F(RowMapTest, DatesAreTextReadByTheGeneralParser) {
    auto db = Make(
        "CREATE TABLE m_rank (level INTEGER, start_at TEXT);"
        "INSERT INTO m_rank VALUES (1, '2019-10-31 23:59:59'), (2, '9999-12-31 23:59:59'), (3, "
        "'2020/02/29');");
    auto rows = Rank::Map().ReadAll(*db);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].StartAt, Platform::DateTime(2019, 10, 31, 23, 59, 59));
    EXPECT_EQ(rows[1].StartAt, Platform::DateTime(9999, 12, 31, 23, 59, 59));
    EXPECT_EQ(rows[2].StartAt, Platform::DateTime(2020, 2, 29));

    // Added only after the good rows were read, since one unreadable date makes the whole ReadAll
    // throw.
    db->Execute("INSERT INTO m_rank VALUES (4, 'soon')");
    ExpectReadFails<Platform::FormatException>(*db, "start_at of m_rank",
                                               "read a date from text that holds none");
}

TEST_F(RowMapTest, ColumnsAreMatchedByNameWhateverTheirOrder) {
    // Columns reordered, one missing (title keeps its default), one the record does not know,
    // a NULL, and a number stored as text.
    auto db = Make(
        "CREATE TABLE m_rank (extra TEXT, MAX_EXP INTEGER, level INTEGER, min_exp INTEGER);"
        "INSERT INTO m_rank VALUES ('x', 9999999999, 2, NULL);"
        "INSERT INTO m_rank VALUES ('y', 5, '7', 1);");
    auto rows = Rank::Map().ReadAll(*db);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Level, 2);
    // 9999999999 is beyond 32 bits, and its column is spelled MAX_EXP in the table, so this covers
    // the width and the case-blind match together.
    EXPECT_EQ(rows[0].MaxExp, 9999999999);
    EXPECT_EQ(rows[0].MinExp, 0);
    EXPECT_EQ(rows[0].Title, "it's new");
    EXPECT_EQ(rows[0].Unmapped, 42);
    EXPECT_EQ(rows[1].Level, 7);
}

// NULL is the type's own empty value, not the record's default; a number too wide for its member
// stops the read instead of being cut.
TEST_F(RowMapTest, NullsReadEmptyAndWideNumbersThrow) {
    auto db = Make(
        "CREATE TABLE m_rank (level INTEGER, title TEXT, start_at TEXT);"
        "INSERT INTO m_rank VALUES (NULL, NULL, NULL);");
    auto rows = Rank::Map().ReadAll(*db);
    ASSERT_EQ(rows.size(), 1u);
    // The record's own default is 1, so 0 shows that the NULL was read and not skipped.
    EXPECT_EQ(rows[0].Level, 0);
    EXPECT_EQ(rows[0].Title, "");
    EXPECT_EQ(rows[0].StartAt, Platform::DateTime::MinValue());

    // This is 2 to the power 32; cut to 32 bits it would become a believable 0.
    db->Execute("INSERT INTO m_rank (level) VALUES (4294967296)");
    ExpectReadFails<Platform::OverflowException>(*db, "column level", "cut a 64-bit level to 32 bits");
}

TEST_F(RowMapTest, ConditionsAreBoundValues) {
    auto db = Make(Rank::Map().CreateTableSql() +
                   ";INSERT INTO m_rank (level, min_exp, max_exp, title) VALUES "
                   "(1, 0, 99, 'a'), (2, 100, 299, 'b'), (3, 300, 599, 'b');");
    const auto& map = Rank::Map();

    // Both conditions must hold. For 299, row 1 fails on its maximum of 99 and row 3 on its
    // minimum of 300, while row 2 with 100 to 299 passes at the very edge of its range.
    auto second = map.ReadFirst(*db, {Where(&Rank::MinExp, Compare::LessOrEqual, 299),
                                      Where(&Rank::MaxExp, Compare::GreaterOrEqual, 299)});
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Level, 2);

    auto titled = map.ReadWhere(*db, {Where(&Rank::Title, Compare::Equal, "b")});
    ASSERT_EQ(titled.size(), 2u);
    EXPECT_EQ(titled[0].Level, 2);
    EXPECT_EQ(titled[1].Level, 3);

    // Pasted into the SQL text, this value would close the quote and match every row. Bound, it is
    // one odd title that no row has.
    EXPECT_FALSE(map.ReadFirst(*db, {Where(&Rank::Title, Compare::Equal, "b' OR '1'='1")}));
    EXPECT_TRUE(map.ReadWhere(*db, {Where(&Rank::Level, Compare::Greater, 3)}).empty());
    EXPECT_THROW(map.ReadWhere(*db, {Where(&Rank::Unmapped, Compare::Equal, 1)}),
                 Platform::ArgumentException);
}

TEST_F(RowMapTest, NamesMustBePlainIdentifiers) {
    using Bad = RowMap<Rank>;
    EXPECT_THROW(Bad("m_rank; DROP TABLE x", {Column("level", &Rank::Level)}), Platform::ArgumentException);
    EXPECT_THROW(Bad("m_rank", {Column("level\"", &Rank::Level)}), Platform::ArgumentException);
    // Each name is fine by itself; the map is refused because the same column appears twice.
    EXPECT_THROW(Bad("m_rank", {Column("level", &Rank::Level), Column("level", &Rank::MinExp)}),
                 Platform::ArgumentException);
}

}  // namespace
