#pragma once

#include "tests/support/repository/MasterFixture.h"

namespace VRDA::Tests::Support::Repository::Sets {

// Events, in this table order (times are the master data's local times):
//   event  type  start                end                  chapter  story
//   1      1     2019-10-25 00:00:00  2019-10-31 15:30:00  901      ends at 15:30
//   2      2     2019-10-31 15:30:00  2019-11-10 23:59:59  0        starts at 15:30
//   3      1     2019-10-01 00:00:00  2019-10-31 15:29:59  0        ended a second before 15:30
//   4      2     2019-12-01 00:00:00  2019-12-31 23:59:59  0        not yet started
// Point rewards (id, event, required, type/id, quantity): 501 (1, 100, item 1001, 3), 502 (1, 300,
// card 101, 1), 601 (2, 100, item 1001, 9), 602 (2, 50, item 501, 1): 602 rewards the thing whose
// id is 501, the own id of a reward of event 1.
// Ranking ranges (id, event, range, grade): 801 (1, 5, gold) with item 1001 x10 and card 101 x1,
// 802 (1, 15, silver) with a voice (type 7) x1. Leans on Items and Cards.
inline MasterSet Events() {
    return {"Events", R"sql(
INSERT INTO m_event (event_id, event_name, story_chapter_id, event_type, start_at, end_at, resource_code) VALUES
  (1, '秋の乱入祭', 901, 1, '2019-10-25 00:00:00', '2019-10-31 15:30:00', 'event_0001'),
  (2, 'ドロップ週間', 0, 2, '2019-10-31 15:30:00', '2019-11-10 23:59:59', 'event_0002'),
  (3, '夏の乱入祭', 0, 1, '2019-10-01 00:00:00', '2019-10-31 15:29:59', 'event_0003'),
  (4, '冬の乱入祭', 0, 2, '2019-12-01 00:00:00', '2019-12-31 23:59:59', 'event_0004');
INSERT INTO m_event_point_reward (event_point_reward_id, event_id, required_event_point, reward_type, reward_id, reward_quantity) VALUES
  (501, 1, 100, 1, 1001, 3), (502, 1, 300, 2, 101, 1), (601, 2, 100, 1, 1001, 9), (602, 2, 50, 1, 501, 1);
INSERT INTO m_event_ranking_reward_range (event_ranking_reward_range_id, event_id, reward_range, sort_num, reward_grade) VALUES
  (801, 1, 5, 1, 1), (802, 1, 15, 2, 2);
INSERT INTO m_event_ranking_reward (event_ranking_reward_id, event_ranking_reward_range_id, reward_type, reward_id, reward_quantity) VALUES
  (1, 801, 1, 1001, 10), (2, 801, 2, 101, 1), (3, 802, 7, 3, 1);
)sql"};
}

// Intruder fight 7001 of event 1 (leans on Battles for its enemies 1 main, 2 sub, 3 mob, and on
// Items): ranks 1 (recommended rank 10) and 2 (20); enemy slots 1 (attribute 2), 2 (3), 3 (4), whose
// statuses of rank 1 are enemy 1 (special 3, area 2, 1500), 2 (2, 1, 1400), 3 (1, 1, 1100), and of
// rank 2 (slot 3 only) enemy 3 without a special skill (id 0). Reward entries: item 5001 picked up,
// card 201 picked up, item 5002 not picked up.
inline MasterSet OutbreakBattles() {
    return {"OutbreakBattles", R"sql(
INSERT INTO m_outbreak_battle (battle_id, drop_box_lot_id, add_fighter_exp, add_fighter_favorite, add_fighter_favorite_bonus,
                               add_player_exp, resource_code) VALUES (7001, 3, 50, 6, 2, 35, 'outbreak_7001');
INSERT INTO m_outbreak_rank_info (battle_id, rank, add_event_point, recommend_rank) VALUES (7001, 1, 100, 10), (7001, 2, 200, 20);
INSERT INTO m_outbreak_battle_enemy (battle_id, num, attribute) VALUES (7001, 1, 2), (7001, 2, 3), (7001, 3, 4);
INSERT INTO m_outbreak_enemy_status (battle_id, num, rank, enemy_id, special_skill_id, special_skill_effect_area,
                                     special_skill_effect_value, hp, atk, agi) VALUES
  (7001, 1, 1, 1, 3, 2, 1500, 5000, 200, 100),
  (7001, 2, 1, 2, 2, 1, 1400, 4000, 180, 90),
  (7001, 3, 1, 3, 1, 1, 1100, 3000, 160, 80),
  (7001, 3, 2, 3, 0, 0, 0, 3500, 170, 85);
INSERT INTO m_outbreak_lot (event_id, battle_id, attribute, ratio) VALUES (1, 7001, 2, 100);
INSERT INTO m_stage_reward_lot (stage_reward_lot_id, stage_type, stage_id, reward_type, reward_id, reward_quantity, ratio, is_pickup) VALUES
  (71, 2, 7001, 1, 5001, 2, 50, 1), (72, 2, 7001, 2, 201, 1, 10, 1), (73, 2, 7001, 1, 5002, 1, 40, 0);
)sql"};
}

}  // namespace VRDA::Tests::Support::Repository::Sets
