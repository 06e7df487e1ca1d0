/*
 * Writes a SQLite database by running the client's own schema and then one script of inserts,
 * reopens it read-only and shares that connection among the benchmarks of a process. Generated
 * holds the one shared GeneratedMaster and builds it on the first call, so the cost of filling the
 * tables falls on whichever caller comes first; Master is the short way to its connection. Call
 * either before a timed loop to keep that cost out of the measurement. The rows are computed from
 * counters with nothing random in them, so each run reads the same content.
 */
#pragma once

// The master.db of a full game's size that the benchmarks read, generated once per process into
// the temporary folder and removed at exit.
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "infrastructure/db/master/MasterRecords.h"
#include "platform/sqlite/Database.h"

namespace VRDA::Bench {

using Platform::Sqlite::Database;
using Platform::Sqlite::OpenMode;

// The script below spells 3000 out in its SQL, so the two have to change together. Rarity is 1 + i
// % 4, which gives each rarity 750 cards; the attribute has the same formula, so a card's
// attribute equals its rarity. Chapter ids keep to separate ranges: main 1 to 30, side 101 to 160,
// event 1001 to 1040, card stories from 10010 up.
inline constexpr std::size_t CARDS = 3000;

// 3000 cards over four rarities with caps up to level 80 and an effect per level, two skill
// slots with four awakening stages each, 40 events giving 2000 card effects; 60 fighters with a
// side story each, 30 main chapters, a card story per tenth card and an event story per event:
// about 2000 episodes.
inline const char* GENERATE = R"sql(
BEGIN;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)
INSERT INTO m_card (card_id, fighter_id, rarity, card_name, attribute, card_category, draw_card_message, resource_code)
  SELECT i, 1 + i % 60, 1 + i % 4, 'card ' || i, 1 + i % 4, 0, 'line one\nline two', printf('card_%05d', i) FROM n;
WITH r(rarity) AS (VALUES (1), (2), (3), (4)), l(step) AS (VALUES (0), (1), (2))
INSERT INTO m_card_rank_limit (rarity, limit_break, max_rank) SELECT rarity, step, 40 + rarity * 5 + step * 10 FROM r, l;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 80)
INSERT INTO m_card_rank (rarity, rank, next_rank_require_point)
  SELECT l.rarity, n.i, n.i * 10 FROM m_card_rank_limit l, n WHERE l.limit_break = 2 AND n.i <= l.max_rank;
INSERT INTO m_card_special_skill_effect (card_id, rank, effect_value)
  SELECT c.card_id, r.rank, 1000 + r.rank * 5 FROM m_card c JOIN m_card_rank r ON r.rarity = c.rarity;
WITH s(slot) AS (VALUES (1), (2))
INSERT INTO m_card_skill (card_id, num, passive_skill_id, resource_code)
  SELECT card_id, slot, 1 + card_id % 50, 'passive_' || slot FROM m_card, s;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50), s(slot) AS (VALUES (1), (2)),
     a(stage) AS (VALUES (0), (1), (2), (3))
INSERT INTO m_passive_skill (passive_skill_id, num, awakening, effect_process_pattern, effect_area, target, effect_value,
                             skill_level, skill_text, is_active)
  SELECT i, slot, stage, 1 + i % 4, 1 + i % 2, 1, 50 * (stage + 1), stage, 'raises\nby some', 1 FROM n, s, a;
INSERT INTO m_card_special_skill (card_id, special_skill_id, effect_area, special_skill_name, special_skill_text)
  SELECT card_id, 1 + card_id % 3, 1, 'special ' || card_id, 'deals ___effectValue___% damage\nto one' FROM m_card;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40)
INSERT INTO m_event (event_id, event_name, story_chapter_id, event_type, start_at, end_at, resource_code)
  SELECT i, 'event ' || i, 1000 + i, 1 + i % 2, '2024-01-01 00:00:00', '2034-12-31 23:59:59', 'event_' || i FROM n;
INSERT INTO m_event_special_effect (event_special_effect_id, special_effect_caption, special_effect_description, event_id,
                                    card_id, awakening, effect_type, effect_value)
  SELECT e.event_id * 10000 + c.card_id, 'bonus', 'more\npoints', e.event_id, c.card_id, 0, 1, 20
  FROM m_event e JOIN m_card c ON c.card_id % 40 = e.event_id % 40 AND c.card_id <= 2000;
WITH r(rarity) AS (VALUES (1), (2), (3), (4)), t(attribute) AS (VALUES (1), (2), (3), (4)), s(stage) AS (VALUES (0), (1))
INSERT INTO m_card_limit_break (rarity, attribute, limit_break, item_id, quantity)
  SELECT rarity, attribute, stage, 3000 + attribute, rarity * 2 FROM r, t, s;
WITH r(rarity) AS (VALUES (1), (2), (3), (4)), a(stage) AS (VALUES (0), (1), (2), (3))
INSERT INTO m_card_awakening (rarity, awakening, item_id, quantity) SELECT rarity, stage, 2001, rarity FROM r, a;
WITH r(rarity) AS (VALUES (1), (2), (3), (4)), a(stage) AS (VALUES (0), (1), (2), (3))
INSERT INTO m_card_sale (rarity, awakening, item_id, quantity) SELECT rarity, stage, 4001, rarity * 100 FROM r, a;

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60)
INSERT INTO m_fighter (fighter_id, first_name, full_name, sort_num, resource_code)
  SELECT i, 'first ' || i, 'full name ' || i, i, 'fighter_' || i FROM n;
INSERT INTO m_story_part (story_part_id, story_type, part, caption) VALUES
  (1, 1, 1, 'main'), (2, 2, 1, 'side'), (3, 3, 1, 'card'), (4, 4, 1, 'event');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30)
INSERT INTO m_story_chapter (story_chapter_id, story_part_id, chapter, caption, resource_code)
  SELECT i, 1, i, 'chapter ' || i, 'chapter_' || i FROM n;
INSERT INTO m_story_chapter (story_chapter_id, story_part_id, chapter, fighter_id, caption, resource_code)
  SELECT 100 + fighter_id, 2, 1, fighter_id, 'side ' || fighter_id, 'side_' || fighter_id FROM m_fighter;
INSERT INTO m_story_chapter (story_chapter_id, story_part_id, chapter, card_id, caption, resource_code)
  SELECT 10000 + card_id, 3, 1, card_id, 'card ' || card_id, 'card_story_' || card_id FROM m_card WHERE card_id % 10 = 0;
INSERT INTO m_story_chapter (story_chapter_id, story_part_id, chapter, caption, resource_code)
  SELECT story_chapter_id, 4, 1, event_name, 'event_story_' || event_id FROM m_event;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10)
INSERT INTO m_story (story_id, story_chapter_id, num, caption, has_character_song, resource_code, is_full_voice_download)
  SELECT c.story_chapter_id * 100 + n.i, c.story_chapter_id, n.i,
         CASE WHEN c.story_part_id = 2 AND n.i = 10 THEN 'エピローグ' ELSE 'episode ' || n.i END, 0, 'story', 0
  FROM m_story_chapter c, n WHERE n.i <= CASE c.story_part_id WHEN 3 THEN 3 ELSE 10 END;
INSERT INTO m_story_dependency (story_id, require_story_id, require_player_level, require_card_id, require_card_limit_break,
                                require_fighter_rank, require_fighter_id, dependency_text)
  SELECT s.story_id, CASE WHEN s.num > 1 THEN s.story_id - 1 ELSE 0 END, s.num * 2, c.card_id, 1, s.num, c.fighter_id,
         'during the event'
  FROM m_story s JOIN m_story_chapter c USING (story_chapter_id);
COMMIT;
)sql";

// The generated master.db, alone in a folder of its own (a files folder for the master
// connection) and opened read-only as the client opens it; removed at exit.
class GeneratedMaster {
public:
    GeneratedMaster()
        : m_folder(std::filesystem::temp_directory_path() / ("vrda_bench_" + std::to_string(::getpid()))),
          m_path(m_folder / "master.db") {
        // A process that ended without its destructor can leave a folder behind, and process ids
        // come round again. With an old master.db in place the schema and the inserts would run
        // into existing tables and rows.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        {
            // The writing handle lives only in this block, so it is let go before the read-only
            // one is opened.
            auto db = Database::Open(m_path.string(), OpenMode::ReadWriteCreate);
            // One transaction round the schema spares a commit for each statement. It has to be
            // closed before GENERATE runs, as that script begins its own and SQLite refuses a
            // BEGIN inside a transaction.
            db->Execute("BEGIN;");
            db->Execute(VRDA::Infrastructure::DB::Master::MasterSchemaSql());
            db->Execute("COMMIT;");
            // The order inside the script matters, as later inserts select from tables filled
            // earlier: ranks from the caps, effects from cards joined to ranks, stories from
            // chapters. The last cap of rarity 4 is 40 + 4 * 5 + 2 * 10 = 80 and that of rarity 1
            // is 65, so the effects come to 750 * (65 + 70 + 75 + 80) = 217500 rows.
            db->Execute(GENERATE);
        }
        m_db = Database::Open(m_path.string(), OpenMode::ReadOnly);
    }
    ~GeneratedMaster() {
        // Members are destroyed after this body, so without the reset this handle would still be
        // held while its folder is deleted. A copy of the pointer kept elsewhere holds the
        // connection open beyond this.
        m_db.reset();
        std::filesystem::remove_all(m_folder);
    }

    const std::shared_ptr<Database>& Db() const { return m_db; }
    const std::filesystem::path& Folder() const { return m_folder; }

private:
    // Has to stay declared before m_path, which is built from it: members are initialised in the
    // order of declaration.
    std::filesystem::path m_folder;
    std::filesystem::path m_path;
    std::shared_ptr<Database> m_db;
};

inline const GeneratedMaster& Generated() {
    // Built once even when several threads call at the same time, and destroyed at a normal exit.
    // If the constructor throws, the next call tries again.
    static GeneratedMaster master;
    return master;
}

inline const std::shared_ptr<Database>& Master() {
    return Generated().Db();
}

}  // namespace VRDA::Bench
