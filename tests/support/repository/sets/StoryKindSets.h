#pragma once

#include "tests/support/repository/MasterFixture.h"

namespace VRDA::Tests::Support::Repository::Sets {

// One more part of each story kind beside the main story's first part (Stories), in part order:
//   part  kind   chapter (number, fighter, card)   episodes
//   2     main   201 (1)                           20101
//   11    side   1101 (1, fighter 1)               110101, 110102
//                1102 (1, fighter 2)               110201
//   21    card   2101 (card 101 of fighter 1)      210101
//                2102 (card 302 of fighter 3)      210201
//                2103 (card 301 of fighter 3)      210301
//   31    event  901 (1, fighter 2), of event 1    90101, 90102
// Leans on Stories, Fighters, Cards and Events.
inline MasterSet StoryKinds() {
    return {"StoryKinds", R"sql(
INSERT INTO m_story_part (story_part_id, story_type, part, caption) VALUES
  (2, 1, 2, '第2部 新たな拳'), (11, 2, 1, 'サイドストーリー'), (21, 3, 1, 'カードストーリー'), (31, 4, 1, 'イベントストーリー');
INSERT INTO m_story_chapter (story_chapter_id, story_part_id, chapter, fighter_id, card_id, caption, place_name, resource_code) VALUES
  (201, 2, 1, 0, 0, '第1章 再会', '新市街', 'chapter_0201'),
  (1101, 11, 1, 1, 0, 'ハヤトの朝', '', 'chapter_1101'),
  (1102, 11, 1, 2, 0, 'レイの午後', '', 'chapter_1102'),
  (2101, 21, 0, 1, 101, '疾風の構え', '', 'chapter_2101'),
  (2102, 21, 0, 3, 302, '開幕記念', '', 'chapter_2102'),
  (2103, 21, 0, 3, 301, '蒼天の翼', '', 'chapter_2103'),
  (901, 31, 1, 2, 0, '秋の乱入祭', '', 'chapter_0901');
INSERT INTO m_story (story_id, story_chapter_id, num, caption, has_character_song, resource_code, is_full_voice_download) VALUES
  (20101, 201, 1, '再会', 0, 'story_020101', 0),
  (110101, 1101, 1, '目覚まし', 0, 'story_110101', 0),
  (110102, 1101, 2, '朝練', 0, 'story_110102', 0),
  (110201, 1102, 1, '茶室', 0, 'story_110201', 0),
  (210101, 2101, 1, '構え', 0, 'story_210101', 0),
  (210201, 2102, 1, '記念撮影', 0, 'story_210201', 0),
  (210301, 2103, 1, '青空', 0, 'story_210301', 0),
  (90101, 901, 1, '乱入者', 0, 'story_090101', 0),
  (90102, 901, 2, '決着', 0, 'story_090102', 0);
INSERT INTO m_story_dependency (story_id, require_story_id, require_player_level, require_card_id, require_card_limit_break,
                                require_fighter_rank, require_fighter_id, dependency_text) VALUES
  (20101, 10201, 10, 0, 0, 0, 0, ''),
  (110101, 0, 2, 0, 0, 1, 1, ''), (110102, 110101, 2, 0, 0, 2, 1, ''), (110201, 0, 2, 0, 0, 1, 2, ''),
  (210101, 0, 1, 101, 0, 0, 0, ''), (210201, 0, 1, 302, 1, 0, 0, ''), (210301, 0, 1, 301, 0, 0, 0, ''),
  (90101, 0, 1, 0, 0, 0, 0, 'イベント開催中に解放'), (90102, 90101, 1, 0, 0, 0, 0, 'イベント開催中に解放');
)sql"};
}

}  // namespace VRDA::Tests::Support::Repository::Sets
