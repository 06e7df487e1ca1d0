#pragma once

#include "tests/support/repository/MasterFixture.h"

namespace VRDA::Tests::Support::Repository::Sets {

// Trainings, in this table order:
//   training  weekday      difficulty  TP  exp player/fighter/friendship  event
//   501       2 Tuesday    0           10  10 / 50 / 3
//   502       4 Thursday   1           20  20 / 100 / 5
//   504       7 Sunday     3           40  60 / 320 / 12
//   505       7 Sunday     1           15  5 / 25 / 2                      yes (event 9)
inline MasterSet Trainings() {
    return {"Trainings", R"sql(
INSERT INTO m_training (training_id, training_name, difficulty, use_tp, weekday, drop_box_lot_id, add_player_exp,
                        add_fighter_exp, add_fighter_favorite, is_event, event_id, resource_code) VALUES
  (501, '基礎体力トレーニング', 0, 10, 2, 1, 10, 50, 3, 0, 0, 'training_0501'),
  (502, 'スパーリング', 1, 20, 4, 1, 20, 100, 5, 0, 0, 'training_0502'),
  (504, '地獄の強化合宿', 3, 40, 7, 2, 60, 320, 12, 0, 0, 'training_0504'),
  (505, '特別合宿', 1, 15, 7, 1, 5, 25, 2, 1, 9, 'training_0505');
)sql"};
}

// Reward lots of training targets (leans on Items and Cards): lot 21 card 201, lot 22 item 5001,
// lot 23 item 4001, lot 24 card 302.
inline MasterSet TrainingRewardLots() {
    return {"TrainingRewardLots", R"sql(
INSERT INTO m_stage_reward_lot (stage_reward_lot_id, stage_type, stage_id, reward_type, reward_id, reward_quantity, ratio, is_pickup) VALUES
  (21, 3, 504, 2, 201, 1, 10, 0),
  (22, 3, 504, 1, 5001, 2, 60, 1),
  (23, 3, 504, 1, 4001, 50, 30, 0),
  (24, 3, 505, 2, 302, 1, 10, 0);
)sql"};
}

}  // namespace VRDA::Tests::Support::Repository::Sets
