/*
 * Checks the resource records against the sample resource database, and that database against the
 * sample master data. The records are visited through ForEachResourceRecord, which calls a generic
 * lambda once per record type, so a new record joins these checks by being added there. The
 * fixture tests read the sample file directly; the others look at column defaults, at a database
 * built from the generated schema, and at the display forms of stored texts. Databases are opened
 * read-only, so the sample stays as it is from test to test.
 */
#include "infrastructure/db/resource/ResourceRecords.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/infrastructure/db/RecordTableChecks.h"
#include "tests/support/db/FixtureDatabase.h"
#include "tests/support/db/TempDirectory.h"

namespace {

using namespace VRDA::Infrastructure::DB::Resource;
using Platform::Sqlite::ColumnType;
using Platform::Sqlite::Database;
using Platform::Sqlite::OpenMode;
using VRDA::Tests::Support::SampleDatabasePath;

// Collects names into a set, so two databases can be compared whatever order their tables were
// created in. Indexes and views are left out by the type filter, but SQLite's own tables are not:
// a sqlite_sequence table, which AUTOINCREMENT brings, would show up as one more name.
std::set<std::string> TableNames(Database& db) {
    std::set<std::string> names;
    auto query = db.Prepare("SELECT name FROM sqlite_master WHERE type = 'table'");
    while (query.Step()) {
        names.insert(query.GetText(0));
    }
    return names;
}

class SampleResourceTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so each one gets its own connection,
    // and a database attached in one test is not there in the next.
    std::unique_ptr<Database> m_db =
        Database::Open(SampleDatabasePath("resource").string(), OpenMode::ReadOnly);
};

TEST_F(SampleResourceTest, HoldsExactlyTheTablesOfTheRecordsAndEachReadsWithItsColumns) {
    std::set<std::string> mappedTables;
    // The empty type_identity argument only carries the type: Record is deduced from it, and no
    // record object has to be made for the call.
    ForEachResourceRecord([&]<class Record>(std::type_identity<Record>) {
        const auto& map = Record::Map();
        // Adds the table name to any failure inside this call, which would otherwise not say which
        // record it concerns.
        SCOPED_TRACE(map.Table());
        mappedTables.insert(map.Table());
        VRDA::Tests::DB::ExpectTableReadsWithItsColumns<Record>(*m_db);
    });
    // The set drops repeated names, so two records mapped to the same table would leave fewer than
    // 38 entries and fail here.
    EXPECT_EQ(mappedTables.size(), 38u);
    // Equality works both ways: a table without a record fails just as a record without a table
    // does. Adding a record therefore means updating the sample database and the count above
    // together.
    EXPECT_EQ(TableNames(*m_db), mappedTables);
}

TEST_F(SampleResourceTest, EveryThingTheSampleMasterDataNamesHasItsRows) {
    // Attaching the master data as "m" lets one query read both databases. Tables written with the
    // prefix come from the master data; a name without it is looked up in the resource database
    // first, because that is the main one of this connection.
    auto attach = m_db->Prepare("ATTACH DATABASE ?1 AS m");
    attach.Bind(1, SampleDatabasePath("master").string());
    attach.Run();

    // Each query lists what the master data names and the resource data lacks; the facades
    // fail on such a gap.
    const char* gaps[] = {
        // Cards: both pictures, the skill icons, growth voices, draw pictures and voices.
        "SELECT card_id FROM m.m_card c WHERE (SELECT count(*) FROM m_card_thumbnail_image t "
        "WHERE t.resource_code = c.resource_code AND t.awakening IN (0, 1)) <> 2",
        "SELECT resource_code FROM m.m_card_skill WHERE resource_code NOT IN (SELECT resource_code FROM "
        "m_card_skill_image)",
        "SELECT fighter_id FROM m.m_fighter WHERE fighter_id NOT IN (SELECT character_id FROM m_card_voice)",
        "SELECT card_id FROM m.m_card c WHERE NOT EXISTS (SELECT 1 FROM m_character_gacha_image g WHERE "
        "g.character_id = c.fighter_id AND g.rarity = c.rarity)",
        "SELECT card_id FROM m.m_card c WHERE NOT EXISTS (SELECT 1 FROM m_gacha_voice g WHERE "
        "g.character_id = c.fighter_id AND g.rarity = c.rarity)",
        // Characters: every fighter and every enemy.
        "SELECT id FROM (SELECT fighter_id AS id FROM m.m_fighter UNION SELECT enemy_id FROM m.m_enemy) "
        "WHERE id NOT IN (SELECT character_id FROM m_character_image)",
        "SELECT id FROM (SELECT fighter_id AS id FROM m.m_fighter UNION SELECT enemy_id FROM m.m_enemy) "
        "WHERE id NOT IN (SELECT character_id FROM m_character_spine)",
        "SELECT enemy_id FROM m.m_enemy WHERE enemy_id NOT IN (SELECT character_id FROM "
        "m_fight_fighter_image "
        "WHERE target = 2 AND face_id = 1)",
        "SELECT fighter_id FROM m.m_fighter f WHERE (SELECT count(DISTINCT face_id) FROM "
        "m_fight_fighter_image i "
        "WHERE i.character_id = f.fighter_id AND i.target = 1 AND i.face_id BETWEEN 1 AND 4) <> 4",
        "SELECT fighter_id FROM m.m_fighter WHERE fighter_id NOT IN (SELECT character_id FROM m_fight_voice)",
        "SELECT fighter_id FROM m.m_fighter WHERE fighter_id NOT IN (SELECT character_id FROM "
        "m_character_skill_text_image WHERE target = 1)",
        "SELECT fighter_id FROM m.m_fighter WHERE fighter_id NOT IN (SELECT character_id FROM "
        "m_training_voice)",
        "SELECT fighter_id FROM m.m_fighter WHERE fighter_id NOT IN (SELECT character_id FROM "
        "m_character_login_bonus_image)",
        // The leaders' exchange: any player leader against the leader of any fight, both ways.
        "SELECT f.fighter_id, e.enemy_id FROM m.m_fighter f, (SELECT enemy_id FROM m.m_battle_enemy_status "
        "WHERE num = 1 UNION SELECT enemy_id FROM m.m_outbreak_enemy_status WHERE num = 1) e WHERE NOT "
        "EXISTS "
        "(SELECT 1 FROM m_fight_talk_voice t WHERE t.character_id = f.fighter_id AND t.opponent_character_id "
        "= "
        "e.enemy_id) OR NOT EXISTS (SELECT 1 FROM m_fight_talk_voice t WHERE t.character_id = e.enemy_id AND "
        "t.opponent_character_id = f.fighter_id)",
        // The relationship screen: the default pictures and the face of every voice line.
        "SELECT fighter_id FROM m.m_fighter WHERE fighter_id NOT IN (SELECT character_id FROM "
        "m_character_standing_image WHERE costume_id = 1 AND face_id = 1)",
        "SELECT voice_id FROM m.m_voice v WHERE NOT EXISTS (SELECT 1 FROM m_character_standing_image s WHERE "
        "s.character_id = v.fighter_id AND s.costume_id = 1 AND s.face_id = v.face_id)",
        // Resource codes.
        "SELECT resource_code FROM (SELECT resource_code FROM m.m_battle UNION SELECT resource_code FROM "
        "m.m_outbreak_battle) WHERE resource_code NOT IN (SELECT resource_code FROM m_battle_image) OR "
        "resource_code NOT IN (SELECT resource_code FROM m_battle_bgm)",
        "SELECT resource_code FROM m.m_training WHERE resource_code NOT IN (SELECT resource_code FROM "
        "m_training_image)",
        "SELECT resource_code FROM m.m_event WHERE resource_code NOT IN (SELECT resource_code FROM "
        "m_event_image)",
        "SELECT resource_code FROM m.m_gacha_category WHERE resource_code NOT IN (SELECT resource_code FROM "
        "m_gacha_category_image)",
        "SELECT resource_code FROM m.m_gacha_group WHERE resource_code NOT IN (SELECT resource_code FROM "
        "m_gacha_group_image)",
        "SELECT resource_code FROM m.m_item WHERE resource_code NOT IN (SELECT resource_code FROM "
        "m_item_image)",
        "SELECT resource_code FROM m.m_shop_product WHERE resource_code NOT IN (SELECT resource_code FROM "
        "m_shop_product_image)",
        "SELECT resource_code FROM m.m_mypage_banner WHERE resource_code NOT IN (SELECT resource_code FROM "
        "m_mypage_banner_image)",
        "SELECT resource_code FROM m.m_special_login_reward WHERE resource_code NOT IN (SELECT resource_code "
        "FROM m_special_login_reward_image)",
        "SELECT resource_code FROM m.m_voice WHERE resource_code NOT IN (SELECT resource_code FROM "
        "m_fighter_voice)",
        "SELECT resource_code FROM m.m_still WHERE resource_code NOT IN (SELECT resource_code FROM "
        "m_still_image)",
        "SELECT resource_code FROM m.m_story_chapter WHERE resource_code NOT IN (SELECT resource_code FROM "
        "m_story_chapter_image)",
        "SELECT resource_code FROM m.m_story WHERE resource_code NOT IN (SELECT resource_code FROM "
        "m_story_script) OR resource_code NOT IN (SELECT resource_code FROM m_story_voice)",
        "SELECT resource_code FROM m.m_music WHERE resource_code NOT IN (SELECT resource_code FROM "
        "m_music_image) OR resource_code NOT IN (SELECT resource_code FROM m_album_music)",
        "SELECT resource_code FROM m.m_sns_stamp WHERE resource_code NOT IN (SELECT resource_code FROM "
        "m_sns_stamp_image)",
        // Every one of the 18 help topics has pages.
        "WITH RECURSIVE t(type) AS (SELECT 1 UNION ALL SELECT type + 1 FROM t WHERE type < 18) SELECT type "
        "FROM t WHERE type NOT IN (SELECT tutorial_type FROM m_tutorial_image)",
    };
    // A query that returns no row means no gap. For the pictures of a card the count must be
    // exactly 2, so one row or three rows both list the card. For the fight faces the distinct
    // face_id values from 1 to 4 are counted, so a repeated face does not make up for a missing
    // one. The leaders' exchange pairs each fighter with each leading enemy and needs a line in
    // both directions: 2 fighters and 3 enemies would need 12.
    for (const char* sql : gaps) {
        auto query = m_db->Prepare(sql);
        // The message is evaluated only when the expectation fails, which is when Step has found a
        // row, so GetText has one to read. It names the first gap of that query, and the loop then
        // goes on to the remaining queries.
        EXPECT_FALSE(query.Step()) << sql << " finds " << query.GetText(0);
    }
}

TEST(ResourceRecordsTest, NewRecordsHoldEmptyTextsAndZeros) {
    ForEachResourceRecord([&]<class Record>(std::type_identity<Record>) {
        SCOPED_TRACE(Record::Map().Table());
        for (const auto& column : Record::Map().ColumnInfos()) {
            // The defaults are compared as SQL text: a text column must have the literal of two
            // single quotes, and a column of any other type a plain 0.
            EXPECT_EQ(column.defaultSql, column.type == ColumnType::Text ? "''" : "0") << column.name;
        }
    });
}

TEST(ResourceRecordsTest, GeneratedSchemaMakesEveryTable) {
    // Declared first and so destroyed last, after db, which has a file in this directory open.
    VRDA::Tests::Support::TempDirectory dir;
    auto path = VRDA::Tests::Support::FixtureDatabase(dir / "resource.db").Sql(ResourceSchemaSql()).Build();
    auto db = Database::Open(path.string(), OpenMode::ReadOnly);
    auto sample = Database::Open(SampleDatabasePath("resource").string(), OpenMode::ReadOnly);
    // Only the table names are compared here, so a difference in columns between the generated
    // schema and the sample would not show.
    EXPECT_EQ(TableNames(*db), TableNames(*sample));
}

// In these literals "\\n" is two characters, a backslash and an n, as the stored texts have them;
// the Display methods return one line break for each pair. The losing message has no pair and must
// come back unchanged.
TEST(ResourceRecordsTest, DisplayPropertiesTurnBackslashNIntoLineBreaks) {
    FightVoice voice;
    voice.YellVoice01Message = "一\\n";
    voice.YellVoice02Message = "二\\n";
    voice.YellVoice03Message = "三\\n";
    voice.SpStartVoiceMessage = "必\\n殺";
    voice.FightResultWinMessage = "勝\\n";
    voice.FightResultLoseMessage = "負け";
    EXPECT_EQ(voice.DisplayYellVoice01Message(), "一\n");
    EXPECT_EQ(voice.DisplayYellVoice02Message(), "二\n");
    EXPECT_EQ(voice.DisplayYellVoice03Message(), "三\n");
    EXPECT_EQ(voice.DisplaySpStartVoiceMessage(), "必\n殺");
    EXPECT_EQ(voice.DisplayFightResultWinMessage(), "勝\n");
    EXPECT_EQ(voice.DisplayFightResultLoseMessage(), "負け");

    FightTalkVoice talk;
    talk.VoiceMessage = "A\\nB";
    EXPECT_EQ(talk.DisplayVoiceMessage(), "A\nB");
    TrainingVoice training;
    // Both pairs must be replaced, not just the first, and the break at the end must stay: six
    // characters become four.
    training.TrainingResultVoiceMessage = "A\\nB\\n";
    EXPECT_EQ(training.DisplayTrainingResultVoiceMessage(), "A\nB\n");
    TutorialImage page;
    page.Caption = "改行なし";
    EXPECT_EQ(page.DisplayCaption(), "改行なし");
}

}  // namespace
