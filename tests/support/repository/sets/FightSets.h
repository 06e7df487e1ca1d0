#pragma once

#include "tests/support/repository/MasterFixture.h"

namespace VRDA::Tests::Support::Repository::Sets {

// Fights of the week, in this table order (the reward entries lean on Items and Cards):
//   battle  weekday     attribute  difficulty  recommended rank  exp player/fighter/friendship
//   1001    1 Monday    1          0           1                 20 / 30 / 5
//   1002    3 Wednesday 2          1           5                 40 / 60 / 8
//   1004    7 Sunday    4          3           15                150 / 200 / 20
// Enemies: 1 黒鉄 ジン main (type 1), 2 赤城 リュウ sub (type 2), 3 用心棒 mob (type 3).
// Enemy statuses of 1001, stored out of order: num 2 enemy 2, num 1 enemy 3, num 3 enemy 1;
// 1002 and 1004: num 1 enemy 1, num 2 enemy 2, num 3 enemy 3. Special skills (id, area, value):
// enemy 1 (3, 2, 1500), enemy 2 (2, 1, 1400), enemy 3 (1, 1, 1100).
// Reward entries of 1001 in lot order: item 5001 picked up, item 4001 not picked up, card 201 picked
// up, item 5002 picked up; 1004: item 2001 picked up.
inline MasterSet Battles() {
    return {"Battles", R"sql(
INSERT INTO m_battle (battle_id, battle_name, recommend_rank, difficulty, attribute, weekday, drop_box_lot_id, add_player_exp,
                      add_fighter_exp, add_fighter_favorite, add_fighter_favorite_bonus, resource_code) VALUES
  (1001, '月曜の腕試し', 1, 0, 1, 1, 1, 20, 30, 5, 2, 'battle_1001'),
  (1002, '水曜の挑戦状', 5, 1, 2, 3, 1, 40, 60, 8, 3, 'battle_1002'),
  (1004, '日曜の頂上決戦', 15, 3, 4, 7, 2, 150, 200, 20, 5, 'battle_1004');
INSERT INTO m_enemy (enemy_id, enemy_charactor_type, enemy_name, roman_name, enemy_first_name) VALUES
  (1, 1, '黒鉄 ジン', 'JIN KUROGANE', 'ジン'),
  (2, 2, '赤城 リュウ', 'RYU AKAGI', 'リュウ'),
  (3, 3, '港の用心棒', 'BOUNCER', '用心棒');
INSERT INTO m_enemy_attack (enemy_id, attack_id, effect_area, effect_value, ratio) VALUES
  (1, 1, 1, 120, 60), (1, 2, 2, 90, 40), (2, 1, 1, 110, 70), (2, 2, 1, 100, 30), (3, 1, 1, 100, 100);
INSERT INTO m_battle_enemy_status (battle_id, num, enemy_id, rank, attribute, hp, atk, agi, special_skill_id,
                                   special_skill_effect_area, special_skill_effect_value) VALUES
  (1001, 2, 2, 3, 2, 900, 95, 85, 2, 1, 1400),
  (1001, 1, 3, 2, 1, 1000, 100, 90, 1, 1, 1100),
  (1001, 3, 1, 4, 3, 1200, 110, 95, 3, 2, 1500),
  (1002, 1, 1, 6, 2, 1600, 150, 120, 3, 2, 1500),
  (1002, 2, 2, 5, 1, 1300, 130, 100, 2, 1, 1400),
  (1002, 3, 3, 4, 4, 1300, 125, 105, 1, 1, 1100),
  (1004, 1, 1, 15, 4, 3800, 300, 200, 3, 2, 1500),
  (1004, 2, 2, 14, 3, 3200, 280, 190, 2, 1, 1400),
  (1004, 3, 3, 13, 2, 3000, 260, 180, 1, 1, 1100);
INSERT INTO m_stage_reward_lot (stage_reward_lot_id, stage_type, stage_id, reward_type, reward_id, reward_quantity, ratio, is_pickup) VALUES
  (1, 1, 1001, 1, 5001, 3, 60, 1),
  (2, 1, 1001, 1, 4001, 100, 40, 0),
  (3, 1, 1001, 2, 201, 1, 10, 1),
  (4, 1, 1001, 1, 5002, 1, 10, 1),
  (5, 1, 1004, 1, 2001, 1, 30, 1);
)sql"};
}

// The support bonus of a card by rarity 2 to 4 and awakening 0 to 3: rarity * 5 + awakening * 5
// tenths, in the order (rarity, awakening).
inline MasterSet SupportSkills() {
    return {"SupportSkills", R"sql(
INSERT INTO m_support_skill (rarity, awakening, effect_ratio)
  WITH r(rarity) AS (VALUES (2), (3), (4)), a(stage) AS (VALUES (0), (1), (2), (3))
  SELECT r.rarity, a.stage, r.rarity * 5 + a.stage * 5 FROM r, a ORDER BY r.rarity, a.stage;
)sql"};
}

}  // namespace VRDA::Tests::Support::Repository::Sets
