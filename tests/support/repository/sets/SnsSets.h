#pragma once

#include "tests/support/repository/MasterFixture.h"

namespace VRDA::Tests::Support::Repository::Sets {

// The messenger: fighters 101 ミナト and 103 ソラ (the messenger's ids run from 100 to 120), stamps
// and the fighters' reply patterns.
//   stamp  sort  period
//   1      2     open
//   2      1     ended 2019-01-31
//   3      2     starts 2030-01-01
//   lot  fighter  stamp  ratio  reply rows (id type)
//   10   101      1      3      1001 stamp 2, 1002 read mark, 1003 message "see\nyou"
//   11   101      1      1      1101 message "hi"
//   12   101      2      0      1201 message "never"
//   13   103      1      1      1301 stamp 3, 1302 message "yo"
//   14   101      3      1      none
inline MasterSet Messenger() {
    return {"Messenger", R"sql(
INSERT INTO m_fighter (fighter_id, first_name, full_name, roman_name, voice_actor, skill_1_name, skill_1_description,
                       skill_2_name, skill_2_description, sort_num, resource_code) VALUES
  (101, 'ミナト', '青葉 ミナト', 'MINATO AOBA', '声 一', '技一', '説明', '技二', '説明', 1, 'fighter_0101'),
  (103, 'ソラ', '白石 ソラ', 'SORA SHIRAISHI', '声 二', '技一', '説明', '技二', '説明', 2, 'fighter_0103');
INSERT INTO m_fighter_profile (fighter_id, fight_style, birthday, height, weight, blood_type, birthplace, hobby,
                               important_things, favorite_food, dislikes, good_sports, career) VALUES
  (101, '柔術', '1月1日', '170cm', '60kg', 'A型', '海辺', '釣り', '帽子', '魚', '雨', '水泳', '漁師の子。'),
  (103, '空手', '2月2日', '172cm', '62kg', 'B型', '山', '登山', '地図', '米', '暑さ', '登山', '山育ち。');
INSERT INTO m_sns_stamp (sns_stamp_id, start_at, end_at, sort_num, resource_code) VALUES
  (1, '2019-01-01 00:00:00', '9999-12-31 23:59:59', 2, 'stamp_1'),
  (2, '2018-01-01 00:00:00', '2019-01-31 23:59:59', 1, 'stamp_2'),
  (3, '2030-01-01 00:00:00', '9999-12-31 23:59:59', 2, 'stamp_3');
INSERT INTO m_sns_fighter_response_lot (sns_fighter_response_lot_id, fighter_id, sns_stamp_id, ratio) VALUES
  (10, 101, 1, 3), (11, 101, 1, 1), (12, 101, 2, 0), (13, 103, 1, 1), (14, 101, 3, 1);
INSERT INTO m_sns_fighter_response (sns_fighter_response_id, sns_fighter_response_lot_id, sns_response_type,
                                    sns_stamp_id, body_text, sort_num) VALUES
  (1001, 10, 1, 2, '', 3), (1002, 10, 3, 0, '', 2), (1003, 10, 2, 0, 'see\nyou', 1),
  (1101, 11, 2, 0, 'hi', 1), (1201, 12, 2, 0, 'never', 1),
  (1301, 13, 1, 3, '', 1), (1302, 13, 2, 0, 'yo', 2);
)sql"};
}

}  // namespace VRDA::Tests::Support::Repository::Sets
