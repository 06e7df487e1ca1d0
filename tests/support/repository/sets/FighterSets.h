/*
 * Supplies the fighter rows of a test master.db as a named piece of SQL that a MasterFixture takes
 * in. Cards and LoginVoices refer to these fighters by id, so a changed id has to change there
 * too.
 */
#pragma once

#include "tests/support/repository/MasterFixture.h"

namespace VRDA::Tests::Support::Repository::Sets {

// Fighters 1 ハヤト, 2 レイ, 3 ツバサ, each with a profile and a status at ranks 1 to 3
// (rank 1: experience 0 to 99, rank 2: 100 to 299, rank 3: 300 and more).
inline MasterSet Fighters() {
    // Ranges in m_fighter_rank meet without a gap and serve all three fighters: experience 99 is
    // rank 1, 100 is rank 2. Each rank adds 60 hp, 8 atk and 5 agi, so fighter 1 has 1200 + 2 * 60
    // = 1320 hp at rank 3. In this raw string \n stays a backslash and an n, and SQLite stores
    // both characters.
    return {"Fighters", R"sql(
INSERT INTO m_fighter (fighter_id, first_name, full_name, roman_name, voice_actor, skill_1_name, skill_1_description,
                       skill_2_name, skill_2_description, sort_num, resource_code) VALUES
  (1, 'ハヤト', '天城 ハヤト', 'HAYATO AMAGI', '新田 湊', '疾風拳', '素早い連打。\n先手を取りやすい。', '旋風脚', '回し蹴り。', 1, 'fighter_0001'),
  (2, 'レイ', '霧島 レイ', 'REI KIRISHIMA', '水瀬 灯', '静寂の一閃', '急所を突く。', '見切り', '受け流す。', 2, 'fighter_0002'),
  (3, 'ツバサ', '御影 ツバサ', 'TSUBASA MIKAGE', '日向 颯', '蒼天落とし', '真上から叩きつける。', '大空の鼓舞', '味方を奮い立たせる。', 3, 'fighter_0003');
INSERT INTO m_fighter_profile (fighter_id, fight_style, birthday, height, weight, blood_type, birthplace, hobby,
                               important_things, favorite_food, dislikes, good_sports, career) VALUES
  (1, 'ボクシング', '4月12日', '176cm', '68kg', 'O型', '港町', 'ランニング', 'グローブ', 'カツ丼', '退屈', '短距離走', '港町のジム育ち。'),
  (2, '居合術', '11月3日', '168cm', '54kg', 'A型', '古都', '茶道', '鍔', '和菓子', '騒音', '弓道', '道場の跡取り。'),
  (3, 'プロレス', '7月21日', '185cm', '82kg', 'B型', '高原', '凧あげ', '声援', 'とうもろこし', '暗がり', '走り高跳び', '人気者。');
INSERT INTO m_fighter_rank (rank, min_exp, max_exp) VALUES (1, 0, 99), (2, 100, 299), (3, 300, 999999999);
INSERT INTO m_fighter_status (fighter_id, rank, hp, atk, agi) VALUES
  (1, 1, 1200, 130, 120), (1, 2, 1260, 138, 125), (1, 3, 1320, 146, 130),
  (2, 1, 1000, 150, 110), (2, 2, 1060, 158, 115), (2, 3, 1120, 166, 120),
  (3, 1, 1400, 120, 90), (3, 2, 1460, 128, 95), (3, 3, 1520, 136, 100);
)sql"};
}

}  // namespace VRDA::Tests::Support::Repository::Sets
