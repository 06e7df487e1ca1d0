#pragma once

#include "tests/support/repository/MasterFixture.h"

namespace VRDA::Tests::Support::Repository::Sets {

// The lines of the login bonuses (leans on Fighters):
//   fighter 1: daily lines 1 and 3 (category 7; line 2 needs an activation), birthday line 10 (category 5)
//   fighter 2: daily line 1, birthday line 20
inline MasterSet LoginVoices() {
    return {"LoginVoices", R"sql(
INSERT INTO m_voice (voice_id, voice_category, fighter_id, fighter_voice_id, voice_text, required_activate, start_at, end_at, resource_code) VALUES
  (101, 7, 1, 1, 'おはよう', 0, '2019-01-01', '9999-12-31', 'v_1_daily_1'),
  (102, 7, 1, 2, '秘密の朝', 1, '2019-01-01', '9999-12-31', 'v_1_daily_2'),
  (103, 7, 1, 3, '今日も\nいこう', 0, '2019-01-01', '9999-12-31', 'v_1_daily_3'),
  (110, 5, 1, 10, '誕生日おめでとう', 0, '2019-01-01', '9999-12-31', 'v_1_birthday'),
  (201, 7, 2, 1, '……朝だ', 0, '2019-01-01', '9999-12-31', 'v_2_daily_1'),
  (220, 5, 2, 20, '今日は俺の誕生日', 0, '2019-01-01', '9999-12-31', 'v_2_birthday');
)sql"};
}

// Special login rewards, each an item of Items (reward type 1):
//   501 the player's birthday (line 10 of the partner)   502 fighter 2's birthday on 11-05 (line 20)
//   503 a campaign without a line                        504 an event without a line
inline MasterSet SpecialLoginRewards() {
    return {"SpecialLoginRewards", R"sql(
INSERT INTO m_special_login_reward (login_bonus_id, login_bonus_type, start_at, end_at, reward_type, reward_id, reward_quantity, fighter_id, fighter_voice_id, expire_at, resource_code) VALUES
  (501, 1, '2019-01-01 00:00:00', '9999-12-31 23:59:59', 1, 1001, 1, 0, 10, '9999-12-31', 'bonus_501'),
  (502, 2, '2019-11-05 00:00:00', '2019-11-05 23:59:59', 1, 2001, 1, 2, 20, '9999-12-31', 'bonus_502'),
  (503, 3, '2019-10-01 00:00:00', '2019-11-30 23:59:59', 1, 1001, 3, 0, 0, '9999-12-31', 'bonus_503'),
  (504, 4, '2019-10-15 00:00:00', '2019-11-15 23:59:59', 1, 2001, 2, 0, 0, '9999-12-31', 'bonus_504');
)sql"};
}

}  // namespace VRDA::Tests::Support::Repository::Sets
