#pragma once

#include "tests/support/repository/MasterFixture.h"

namespace VRDA::Tests::Support::Repository::Sets {

// Stills (leans on Stories), in table order, with event 77 on chapter 102:
//   still  kind      episode (chapter, number)  fighter  sort
//   4      4 event   10201 (102, 1)             0        40
//   1      1 main    10102 (101, 2)             1        10
//   3      3 card    10101 (101, 1)             2        30
//   2      2 fighter 10103 (101, 3)             3        20
//   9      1 main    99999 (none: not listed)   1        5
inline MasterSet Stills() {
    return {"Stills", R"sql(
INSERT INTO m_event (event_id, event_name, story_chapter_id, event_type, start_at, end_at, resource_code) VALUES
  (77, '雨の祭典', 102, 1, '2019-10-01 00:00:00', '2019-12-31 23:59:59', 'event_77');
INSERT INTO m_still (still_id, still_category, caption, require_story_id, fighter_id, sort_num, resource_code) VALUES
  (4, 4, '祭典の夜', 10201, 0, 40, 'still_4'),
  (1, 1, '出会いの\nリング', 10102, 1, 10, 'still_1'),
  (3, 3, '疾風の構え', 10101, 2, 30, 'still_3'),
  (2, 2, '秘密の特訓', 10103, 3, 20, 'still_2'),
  (9, 1, '幻の一枚', 99999, 1, 5, 'still_9');
)sql"};
}

}  // namespace VRDA::Tests::Support::Repository::Sets
