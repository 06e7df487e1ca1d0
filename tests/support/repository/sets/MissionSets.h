#pragma once

#include "tests/support/repository/MasterFixture.h"

namespace VRDA::Tests::Support::Repository::Sets {

// Missions (lean on Items, Cards, Fighters and Voices), each with one reward:
//   mission  category     end at               reward
//   1        3 main       9999-12-31 23:59:59  item 1001 x5
//   2        2 daily      9999-12-31 23:59:59  card 101 (quantity 3 in the row)
//   3        1 beginner   2019-12-31 23:59:59  voice 511 of fighter 1
//   4        4 event      2019-11-30 23:59:59  item 4001 x100
inline MasterSet Missions() {
    return {"Missions", R"sql(
INSERT INTO m_mission_category (mission_category_id, name, start_at, end_at) VALUES
  (1, 'beginner', '2019-01-01 00:00:00', '9999-12-31 23:59:59'),
  (2, 'daily', '2019-01-01 00:00:00', '9999-12-31 23:59:59'),
  (3, 'main', '2019-01-01 00:00:00', '9999-12-31 23:59:59'),
  (4, 'event', '2019-01-01 00:00:00', '9999-12-31 23:59:59');
INSERT INTO m_mission (mission_id, mission_category_id, mission_type, group_num, title, achieve_logic_type, target_value,
                       target_id, start_at, end_at) VALUES
  (1, 3, 1, 1, 'mission 1', 1, 5, 0, '2019-01-01 00:00:00', '9999-12-31 23:59:59'),
  (2, 2, 1, 1, 'mission 2', 1, 3, 0, '2019-01-01 00:00:00', '9999-12-31 23:59:59'),
  (3, 1, 1, 1, 'mission 3', 1, 1, 0, '2019-01-01 00:00:00', '2019-12-31 23:59:59'),
  (4, 4, 1, 1, 'mission 4', 1, 10, 0, '2019-01-01 00:00:00', '2019-11-30 23:59:59');
INSERT INTO m_mission_reward (mission_reward_id, mission_id, reward_type, reward_id, reward_quantity) VALUES
  (11, 1, 1, 1001, 5), (12, 2, 2, 101, 3), (13, 3, 7, 511, 1), (14, 4, 1, 4001, 100);
)sql"};
}

}  // namespace VRDA::Tests::Support::Repository::Sets
