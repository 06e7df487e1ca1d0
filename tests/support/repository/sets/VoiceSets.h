#pragma once

#include "tests/support/repository/MasterFixture.h"

namespace VRDA::Tests::Support::Repository::Sets {

// Voice lines (leans on Fighters), in this table order; "open" ends at 9999-12-31 23:59:59.
//   id   category  fighter  activation  timing     album  period
//   511  1 home    1        0           1 morning  1      open
//   512  1         1        0           2 daytime  1      open
//   513  1         1        0           3 night    1      open
//   514  1         1        0           4 midnight 1      open
//   515  1         1        1           5 all      1      open
//   516  1         1        2           5          1      ends 9999-12-31 23:59:58
//   517  1         1        0           5          1      2019-10-01 to 2019-11-30 23:59:59
//   518  1         1        0           5          0      2018 only
//   700  1         1        0           5          1      open   (700 is a relationship line too)
//   601  2 relat.  1        0           -          1      open   (text with a line break)
//   602  2         1        1           -          1      open
//   700  2         1        0           -          1      open
//   801  2         2        1           -          1      open
// Face id = id % 10, resource code 'v_<id>', voice text 'line <id>', album text 'album <id>'.
inline MasterSet Voices() {
    return {"Voices", R"sql(
INSERT INTO m_voice (voice_id, voice_category, fighter_id, fighter_voice_id, face_id, voice_text, required_activate,
                     mypage_play_timing, is_album_display, album_text, start_at, end_at, resource_code) VALUES
  (511, 1, 1, 1, 1, 'line 511', 0, 1, 1, 'album 511', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'v_511'),
  (512, 1, 1, 2, 2, 'line 512', 0, 2, 1, 'album 512', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'v_512'),
  (513, 1, 1, 3, 3, 'line 513', 0, 3, 1, 'album 513', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'v_513'),
  (514, 1, 1, 4, 4, 'line 514', 0, 4, 1, 'album 514', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'v_514'),
  (515, 1, 1, 5, 5, 'line 515', 1, 5, 1, 'album 515', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'v_515'),
  (516, 1, 1, 6, 6, 'line 516', 2, 5, 1, 'album 516', '2019-01-01 00:00:00', '9999-12-31 23:59:58', 'v_516'),
  (517, 1, 1, 7, 7, 'line 517', 0, 5, 1, 'album 517', '2019-10-01 00:00:00', '2019-11-30 23:59:59', 'v_517'),
  (518, 1, 1, 8, 8, 'line 518', 0, 5, 0, '', '2018-01-01 00:00:00', '2018-12-31 23:59:59', 'v_518'),
  (700, 1, 1, 9, 0, 'line 700', 0, 5, 1, 'album 700', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'v_700'),
  (601, 2, 1, 10, 1, 'line\n601', 0, 0, 1, 'album 601', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'v_601'),
  (602, 2, 1, 11, 2, 'line 602', 1, 0, 1, 'album 602', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'v_602'),
  (700, 2, 1, 12, 0, 'line 700 ac', 0, 0, 1, 'album 700 ac', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'v_700_ac'),
  (801, 2, 2, 1, 1, 'line 801', 1, 0, 1, 'album 801', '2019-01-01 00:00:00', '9999-12-31 23:59:59', 'v_801');
)sql"};
}

}  // namespace VRDA::Tests::Support::Repository::Sets
