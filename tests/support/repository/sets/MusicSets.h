#pragma once

#include "tests/support/repository/MasterFixture.h"

namespace VRDA::Tests::Support::Repository::Sets {

// Tracks (leans on Stories), in table order; sort 20 is shared, so 3 comes before 4:
//   track  activation needed  required episode  sort  play time
//   1      no                 0                 30    3:05
//   2      yes                10102             10    2:48
//   3      yes                0                 20    0:59
//   4      no                 0                 20    1:00
inline MasterSet Musics() {
    return {"Musics", R"sql(
INSERT INTO m_music (music_id, music_name, play_time, music_info, required_activate, require_story_id, sort_num, resource_code) VALUES
  (1, 'ファイティング・ハート', '3:05', 'タイトルの曲。\n熱いギター。', 0, 0, 30, 'bgm_1'),
  (2, 'この拳に誓って', '2:48', 'キャラクターソング。', 1, 10102, 10, 'bgm_2'),
  (3, '雨の決勝戦', '0:59', '決勝の曲。', 1, 0, 20, 'bgm_3'),
  (4, '勝利のファンファーレ', '1:00', '勝ったときの曲。', 0, 0, 20, 'bgm_4');
)sql"};
}

}  // namespace VRDA::Tests::Support::Repository::Sets
