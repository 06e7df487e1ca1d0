/*
 * Checks the master-data records from two sides. The fixture tests read the sample master database
 * and guard its content: columns that match the records, references that lead to existing rows,
 * and texts and numbers the client can use. The plain tests need no sample file and cover what the
 * records do themselves, such as converting text, computing properties and falling back to
 * defaults. Both go through the Map() of a record where rows are read, so a change to a mapping
 * shows up here.
 */
#include "infrastructure/db/master/MasterRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "domain/mission/Attribute.h"
#include "domain/system/Datetime.h"
#include "domain/system/handling/ErrorCode.h"
#include "tests/infrastructure/db/RecordTableChecks.h"
#include "tests/support/db/FixtureDatabase.h"
#include "tests/support/db/TempDirectory.h"

namespace {

using namespace VRDA::Infrastructure::DB::Master;
using Platform::Sqlite::Compare;
using Platform::Sqlite::Database;
using Platform::Sqlite::OpenMode;
using Platform::Sqlite::Where;
using VRDA::Tests::Support::SampleDatabasePath;

// Each test opens its own connection, read-only, so no test can change the sample file for the
// next one.
class SampleMasterTest : public ::testing::Test {
protected:
    std::unique_ptr<Database> m_db =
        Database::Open(SampleDatabasePath("master").string(), OpenMode::ReadOnly);
};

TEST_F(SampleMasterTest, EveryTableReadsWithTheColumnsItsRecordMaps) {
    // The type_identity argument is an empty tag: it lets the lambda deduce Record without a
    // record being built. Master records that ForEachMasterRecord covers are therefore checked
    // with no test of their own.
    ForEachMasterRecord([&]<class Record>(std::type_identity<Record>) {
        const auto& map = Record::Map();
        SCOPED_TRACE(map.Table());
        VRDA::Tests::DB::ExpectTableReadsWithItsColumns<Record>(*m_db);
    });
}

// The first query counts instead of searching: a card needs exactly two skill rows, so none, one
// or three are all reported. A story_chapter_id of 0 in m_event stands for no chapter and is let
// through. The reward_type filters choose the table that reward_id is looked up in, for instance 1
// for items and 2 for cards in the stage rewards.
TEST_F(SampleMasterTest, RowsReferToRowsThatExist) {
    // Each query lists rows whose partner is missing; the cached queries would drop them silently.
    const char* orphans[] = {
        "SELECT card_id FROM m_card c WHERE (SELECT count(*) FROM m_card_skill s WHERE s.card_id = "
        "c.card_id) <> 2",
        "SELECT card_id FROM m_card WHERE card_id NOT IN (SELECT card_id FROM m_card_special_skill)",
        "SELECT card_id FROM m_card WHERE fighter_id NOT IN (SELECT fighter_id FROM m_fighter)",
        "SELECT s.card_id FROM m_card_skill s WHERE NOT EXISTS (SELECT 1 FROM m_passive_skill p "
        "WHERE p.passive_skill_id = s.passive_skill_id AND p.num = s.num)",
        "SELECT fighter_id FROM m_fighter WHERE fighter_id NOT IN (SELECT fighter_id FROM m_fighter_profile)",
        "SELECT fighter_id FROM m_fighter_status WHERE rank NOT IN (SELECT rank FROM m_fighter_rank)",
        "SELECT story_id FROM m_story WHERE story_id NOT IN (SELECT story_id FROM m_story_dependency)",
        "SELECT story_id FROM m_story WHERE story_chapter_id NOT IN (SELECT story_chapter_id FROM "
        "m_story_chapter)",
        "SELECT story_chapter_id FROM m_story_chapter WHERE story_part_id NOT IN (SELECT story_part_id FROM "
        "m_story_part)",
        "SELECT still_id FROM m_still WHERE require_story_id NOT IN (SELECT story_id FROM m_story)",
        "SELECT battle_id FROM m_battle_enemy_status WHERE enemy_id NOT IN (SELECT enemy_id FROM m_enemy)",
        "SELECT battle_id FROM m_outbreak_enemy_status WHERE enemy_id NOT IN (SELECT enemy_id FROM m_enemy)",
        "SELECT stage_reward_lot_id FROM m_stage_reward_lot WHERE reward_type = 1 AND reward_id NOT IN "
        "(SELECT item_id FROM m_item)",
        "SELECT stage_reward_lot_id FROM m_stage_reward_lot WHERE reward_type = 2 AND reward_id NOT IN "
        "(SELECT card_id FROM m_card)",
        "SELECT mission_id FROM m_mission WHERE mission_id NOT IN (SELECT mission_id FROM m_mission_reward)",
        "SELECT mission_id FROM m_mission WHERE mission_category_id NOT IN (SELECT mission_category_id FROM "
        "m_mission_category)",
        "SELECT mission_id FROM m_mission_reward WHERE reward_type = 7 AND reward_id NOT IN (SELECT voice_id "
        "FROM m_voice)",
        "SELECT gacha_card_lot_id FROM m_gacha_card_lot WHERE card_id NOT IN (SELECT card_id FROM m_card)",
        "SELECT gacha_id FROM m_gacha WHERE gacha_group_id NOT IN (SELECT gacha_group_id FROM m_gacha_group)",
        "SELECT item_id FROM m_item_disp_group WHERE item_id NOT IN (SELECT item_id FROM m_item)",
        "SELECT event_id FROM m_event WHERE story_chapter_id <> 0 AND story_chapter_id NOT IN (SELECT "
        "story_chapter_id FROM m_story_chapter)",
    };
    for (const char* sql : orphans) {
        // A row means a broken reference, so an empty result passes. GoogleTest evaluates the
        // streamed message only on failure, so GetText runs only when there is a row to read, and
        // it names the first offender.
        auto query = m_db->Prepare(sql);
        EXPECT_FALSE(query.Step()) << sql << " finds " << query.GetText(0);
    }
}

TEST_F(SampleMasterTest, ErrorTableCoversEveryCodeTheClientRaises) {
    using Codes = VRDA::Domain::System::Handling::ErrorCode;
    using Row = VRDA::Infrastructure::DB::Master::ErrorCode;
    // The list is kept by hand, so a code that the client starts to raise is covered only once it
    // is added here.
    const VRDA::Domain::System::Handling::Code raised[] = {
        Codes::E99999999, Codes::E10000000, Codes::E11000000, Codes::E11000003, Codes::E11000004,
        Codes::E11000006, Codes::E11000007, Codes::E11000008, Codes::E11000009, Codes::E11000011,
        Codes::E21000000, Codes::E21003001, Codes::E21010001, Codes::E30001012, Codes::E31000002,
        Codes::E31001004, Codes::E31001008,
    };
    for (const auto& code : raised) {
        auto row = Row::Map().ReadFirst(*m_db, {Where(&Row::Code, Compare::Equal, code.Value())});
        // Has to be an ASSERT, because the lines below dereference the row.
        ASSERT_TRUE(row) << code.Value();
        EXPECT_FALSE(row->ErrorMessage.empty()) << code.Value();
        EXPECT_GE(row->ErrorLevel, 1) << code.Value();
        EXPECT_LE(row->ErrorLevel, 6) << code.Value();
        EXPECT_TRUE(row->Environment == 0 || row->Environment == 1) << code.Value();
    }
}

TEST_F(SampleMasterTest, ConfigurationHoldsEveryKeyAsAnInteger) {
    for (const char* key :
         {ConfigKeys::AP_RECOVERY_SEC, ConfigKeys::BP_RECOVERY_SEC, ConfigKeys::AP_RECOVERY_PRICE,
          ConfigKeys::BP_RECOVERY_PRICE, ConfigKeys::CARD_CAPACITY_EXTEND_PRICE,
          ConfigKeys::CARD_CAPACITY_EXTEND_UNIT, ConfigKeys::CARD_CAPACITY_EXTEND_LIMIT,
          ConfigKeys::INIT_CARD_CAPACITY, ConfigKeys::FIGHTER_RANK_LIMIT, ConfigKeys::TERM_OF_USE_VERSION}) {
        auto row = Config::Map().ReadFirst(*m_db, {Where(&Config::Key, Compare::Equal, key)});
        ASSERT_TRUE(row) << key;
        std::size_t used = 0;
        // stoi stops at the first character that is not part of the number, so "10s" would pass as
        // 10; comparing used, here 2, with the length 3 catches it. Both checks are needed: an
        // empty value makes stoi throw while used and the length are both 0.
        EXPECT_NO_THROW((void)std::stoi(row->Value, &used)) << key;
        EXPECT_EQ(used, row->Value.size()) << key;
    }
}

TEST_F(SampleMasterTest, TypedValuesReadAsStored) {
    auto item = Item::Map().ReadFirst(*m_db, {Where(&Item::ItemId, Compare::Equal, 6001)});
    ASSERT_TRUE(item);
    EXPECT_EQ(item->EndAt, Platform::DateTime(2034, 12, 31, 23, 59, 59));
    // The expected text holds a real line break, which the display method makes from a stored
    // backslash and n.
    EXPECT_EQ(item->DisplayItemEffectDescription(),
              "イベント「開幕記念トーナメント」の交換所で使える。\nイベント終了後に消える。");

    // Finds the rank whose range contains the value. 9'000'000'000 does not fit in 32 bits, so the
    // bounds have to be bound and read as 64-bit numbers for this row to be found.
    auto top = UserRank::Map().ReadFirst(
        *m_db, {Where(&UserRank::MinExp, Compare::LessOrEqual, 9'000'000'000LL),
                Where(&UserRank::MaxExp, Compare::GreaterOrEqual, 9'000'000'000LL)});
    ASSERT_TRUE(top);
    EXPECT_EQ(top->Rank, 100);
    EXPECT_EQ(top->MaxExp, 9'999'999'999LL);
}

// The client takes a category's number for the mission's kind; a name that says another kind
// hides from whoever edits the file which tab a mission lands on.
TEST_F(SampleMasterTest, MissionCategoriesAreNamedAsTheKindTheirNumberIs) {
    using VRDA::Domain::Mission::Attribute;
    // Without the check for an empty table the loop below would pass without comparing anything.
    const auto categories = MissionCategory::Map().ReadAll(*m_db);
    ASSERT_FALSE(categories.empty());
    for (const auto& category : categories) {
        EXPECT_EQ(category.Name, Attribute::NameOf(Attribute::CreateBy(category.MissionCategoryId)).Value())
            << category.MissionCategoryId;
    }
}

// An event episode shows its lock text as it stands, so the text is all a player learns of what
// opens it. Of its row's conditions the server checks them all, but the text can only name the
// episode to read first; event points and the event's period have no column, so a text that
// promises them promises what nobody keeps.
TEST_F(SampleMasterTest, AnEventEpisodesLockTextSaysWhatItsRowAsks) {
    // The columns are read by position: 0 is the episode, 1 its text, 2 the episode to read first,
    // 3 that one's caption, and 4 to 8 the other conditions. The LEFT JOIN keeps a row whose
    // required episode does not exist and leaves its caption NULL, so the loop can report it; an
    // inner join would drop it.
    auto rows = m_db->Prepare(
        "SELECT d.story_id, d.dependency_text, d.require_story_id, r.caption, d.require_player_level, "
        "d.require_card_id, d.require_card_limit_break, d.require_fighter_rank, d.require_fighter_id "
        "FROM m_story_dependency d "
        "JOIN m_story s ON s.story_id = d.story_id "
        "JOIN m_story_chapter c ON c.story_chapter_id = s.story_chapter_id "
        "JOIN m_story_part p ON p.story_part_id = c.story_part_id "
        "LEFT JOIN m_story r ON r.story_id = d.require_story_id WHERE p.story_type = 4");
    std::set<std::int32_t> checked;
    while (rows.Step()) {
        const std::int32_t id = rows.GetInt32(0);
        const std::string text = rows.GetText(1);
        SCOPED_TRACE(std::to_string(id) + ": " + text);
        checked.insert(id);
        // The two words looked for mean "points" and "period".
        EXPECT_EQ(text.find("ポイント"), std::string::npos);
        EXPECT_EQ(text.find("期間"), std::string::npos);
        for (int column = 4; column <= 8; ++column) {
            EXPECT_EQ(rows.GetInt32(column), 0) << "a condition the text leaves unsaid, column " << column;
        }
        // An id of 0 means that no episode is required. Otherwise the text must quote the required
        // caption in 「」 brackets; with 0 it must hold no such bracket and must say 条件なし, "no
        // conditions".
        if (rows.GetInt32(2) != 0) {
            ASSERT_FALSE(rows.IsNull(3)) << "waits for an episode that does not exist";
            EXPECT_NE(text.find("「" + rows.GetText(3) + "」"), std::string::npos);
        } else {
            EXPECT_EQ(text.find("「"), std::string::npos) << "names an episode it does not wait for";
            EXPECT_NE(text.find("条件なし"), std::string::npos);
        }
    }
    // Both kinds of text were read: the tournament's first episode and the one waiting for it.
    EXPECT_TRUE(checked.count(40101) == 1 && checked.count(40102) == 1);
}

TEST(MasterRecordsTest, DisplayTextTurnsBackslashNIntoLineBreaks) {
    // Only a backslash followed by a small n is converted. Stored backslash, backslash, n keeps
    // its first backslash and turns the remaining pair into a break; a lone backslash at the end,
    // \t and \N stay as they are.
    struct Case {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"", ""},          {"一行だけ", "一行だけ"}, {"一行目\\n二行目\\n", "一行目\n二行目\n"},
        {"\\\\n", "\\\n"}, {"末尾\\", "末尾\\"},     {"\\t\\N", "\\t\\N"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DisplayText(c.stored), c.shown) << c.stored;
    }
    CardSpecialSkill skill;
    skill.SpecialSkillName = "疾風\\n連撃";
    EXPECT_EQ(skill.DisplaySpecialSkillName(), "疾風\n連撃");
}

TEST(MasterRecordsTest, ComputedProperties) {
    Battle battle;
    // Stored weekdays count from 1 for Monday to 7 for Sunday, so both ends and one day between
    // are tried.
    for (auto [weekday, day] :
         {std::pair{1, Platform::DayOfWeek::Monday}, std::pair{6, Platform::DayOfWeek::Saturday},
          std::pair{7, Platform::DayOfWeek::Sunday}}) {
        battle.Weekday = weekday;
        EXPECT_EQ(battle.DayOfWeek(), day) << weekday;
    }
    Story story;
    story.Caption = "エピローグ";
    EXPECT_TRUE(story.IsEpilogue());
    // One more character is enough to fail, so the caption is compared whole and not by its
    // beginning.
    story.Caption = "エピローグ2";
    EXPECT_FALSE(story.IsEpilogue());
}

TEST(MasterRecordsTest, VoicePeriodDefaultsToTheGameClock) {
    using VRDA::Domain::System::Datetime;
    // The game clock is shared by the whole process, so a destructor resets it however the test is
    // left.
    struct Reset {
        ~Reset() { Datetime::ResetForTesting(); }
    } reset;
    const Platform::DateTime server(2030, 1, 2, 3, 4, 5);
    Datetime::Init(server);

    Voice voice;

    // The clock keeps running after Init, so the defaults are held to a one-minute window instead
    // of an exact time. EndAt may be read a moment after StartAt, hence not earlier rather than
    // equal.
    EXPECT_GE(voice.StartAt, server);
    EXPECT_LT(voice.StartAt, server + Platform::TimeSpan::FromMinutes(1));
    EXPECT_GE(voice.EndAt, voice.StartAt);
    EXPECT_LT(voice.EndAt, server + Platform::TimeSpan::FromMinutes(1));
}

TEST(MasterRecordsTest, ColumnMissingFromTheFileKeepsTheRecordDefault) {
    VRDA::Tests::Support::TempDirectory dir;
    // The table has just two of the columns that Card maps. Reading it must succeed, with 7 coming
    // from the row while the rarity of 1, the attribute of 1 and the empty message come from the
    // record's own initial values.
    auto path = VRDA::Tests::Support::FixtureDatabase(dir / "master.db")
                    .Sql("CREATE TABLE m_card (card_id INTEGER, card_name TEXT)")
                    .Sql("INSERT INTO m_card VALUES (7, 'x')")
                    .Build();
    auto db = Database::Open(path.string(), OpenMode::ReadOnly);
    auto cards = Card::Map().ReadAll(*db);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].CardId, 7);
    EXPECT_EQ(cards[0].Rarity, 1);
    EXPECT_EQ(cards[0].Attribute, 1);
    EXPECT_EQ(cards[0].DrawCardMessage, "");
}

}  // namespace
