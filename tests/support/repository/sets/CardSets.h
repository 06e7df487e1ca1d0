#pragma once

#include "tests/support/repository/MasterFixture.h"

namespace VRDA::Tests::Support::Repository::Sets {

// Cards, in this table order (leans on Fighters; sale, awakening and limit-break costs name items
// of Items):
//   card  fighter  rarity  attribute  special skill (id, area)  passive skill slot 1 / slot 2
//   101   1        4       1          1, 1 single               1 / 4
//   201   2        3       2          2, 1 single               2 / 3
//   301   3        2       3          3, 2 entire               5 / 4
//   302   3        3       1          3, 2 entire               4 / 4
// Passive skills, the same at every awakening stage 0 to 3 and in both slots:
//   1 attack +50 (pattern 2), Single, Allies       2 HP +30 (pattern 1), Entire, Allies
//   3 agility -40 (pattern 3), Entire, Opponents  4 HP 0 (pattern 1), Entire, Allies: no effect
//   5 defense 20 (pattern 4), Single, Opponents
// Rank limits 40/50/60 (rarity 2), 50/60/70 (3), 60/70/80 (4) by limit break 0/1/2; ranks 1 to 5;
// special-skill strength 1000 + rarity * 100 + (rank - 1) * 5; sale price rarity * 100 * (stage + 1)
// of item 4001.
inline MasterSet Cards() {
    return {"Cards", R"sql(
INSERT INTO m_card (card_id, fighter_id, rarity, card_name, attribute, card_category, draw_card_message, resource_code) VALUES
  (101, 1, 4, '［疾風の構え］天城 ハヤト', 1, 0, 'ここからが本番だ。', 'card_0101'),
  (201, 2, 3, '［静寂の刃］霧島 レイ', 2, 0, '……斬る。', 'card_0201'),
  (301, 3, 2, '［蒼天の翼］御影 ツバサ', 3, 0, '空はオレのリングだ！', 'card_0301'),
  (302, 3, 3, '［開幕記念］御影 ツバサ', 1, 1, '最高の顔で撮ってくれ！', 'card_0302');
INSERT INTO m_card_rank_limit (rarity, limit_break, max_rank) VALUES
  (2, 0, 40), (2, 1, 50), (2, 2, 60), (3, 0, 50), (3, 1, 60), (3, 2, 70), (4, 0, 60), (4, 1, 70), (4, 2, 80);
INSERT INTO m_card_rank (rarity, rank, next_rank_require_point)
  WITH r(n) AS (VALUES (1), (2), (3), (4), (5)), l(rarity) AS (VALUES (2), (3), (4))
  SELECT l.rarity, r.n, l.rarity * 10 + r.n * 5 FROM l, r ORDER BY l.rarity, r.n;
INSERT INTO m_card_skill (card_id, num, passive_skill_id, resource_code) VALUES
  (101, 1, 1, 'passive_atk'), (101, 2, 4, 'passive_none'),
  (201, 1, 2, 'passive_hp'), (201, 2, 3, 'passive_agi'),
  (301, 1, 5, 'passive_def'), (301, 2, 4, 'passive_none'),
  (302, 1, 4, 'passive_none'), (302, 2, 4, 'passive_none');
INSERT INTO m_passive_skill (passive_skill_id, num, awakening, effect_process_pattern, effect_area, target, effect_value,
                             skill_level, skill_text, is_active)
  WITH s(id, pattern, area, target, value) AS (VALUES (1, 2, 1, 1, 50), (2, 1, 2, 1, 30), (3, 3, 2, 2, -40),
                                                      (4, 1, 2, 1, 0), (5, 4, 1, 2, 20)),
       a(stage) AS (VALUES (0), (1), (2), (3)), n(slot) AS (VALUES (1), (2))
  SELECT s.id, n.slot, a.stage, s.pattern, s.area, s.target, s.value, a.stage, 'skill ' || s.id, 1
  FROM s, n, a ORDER BY s.id, n.slot, a.stage;
INSERT INTO m_card_special_skill (card_id, special_skill_id, effect_area, special_skill_name, special_skill_text) VALUES
  (101, 1, 1, '疾風連撃', '敵1体に___effectValue___%のダメージ。'),
  (201, 2, 1, '無音斬り', '敵1体に___effectValue___%のダメージ。'),
  (301, 3, 2, '蒼天ダイブ', '敵全体に___effectValue___%のダメージ。'),
  (302, 3, 2, '記念のフライング', '敵全体にダメージ。');
INSERT INTO m_card_special_skill_effect (card_id, rank, effect_value)
  WITH r(n) AS (VALUES (1), (2), (3), (4), (5))
  SELECT c.card_id, r.n, 1000 + c.rarity * 100 + (r.n - 1) * 5 FROM m_card c, r ORDER BY c.card_id, r.n;
INSERT INTO m_card_awakening (rarity, awakening, item_id, quantity)
  WITH r(rarity) AS (VALUES (2), (3), (4)), a(stage) AS (VALUES (0), (1), (2), (3))
  SELECT r.rarity, a.stage, 2001, CASE WHEN a.stage = 3 THEN 0 ELSE r.rarity * (a.stage + 1) END FROM r, a;
INSERT INTO m_card_limit_break (rarity, attribute, limit_break, item_id, quantity)
  WITH r(rarity) AS (VALUES (2), (3), (4)), t(attribute) AS (VALUES (1), (2), (3)), s(stage) AS (VALUES (0), (1))
  SELECT r.rarity, t.attribute, s.stage, 3002, r.rarity * 2 + s.stage * 3 FROM r, t, s;
INSERT INTO m_card_sale (rarity, awakening, item_id, quantity)
  WITH r(rarity) AS (VALUES (2), (3), (4)), a(stage) AS (VALUES (0), (1), (2), (3))
  SELECT r.rarity, a.stage, 4001, r.rarity * 100 * (a.stage + 1) FROM r, a;
)sql"};
}

}  // namespace VRDA::Tests::Support::Repository::Sets
