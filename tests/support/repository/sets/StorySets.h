#pragma once

#include "tests/support/repository/MasterFixture.h"

namespace VRDA::Tests::Support::Repository::Sets {

// The main story's first part: chapter 101 with episodes 10101, 10102, 10103 (each unlocked by the
// one before), and chapter 102 with episode 10201.
inline MasterSet Stories() {
    return {"Stories", R"sql(
INSERT INTO m_story_part (story_part_id, story_type, part, caption) VALUES (1, 1, 1, '第1部 はじまりの拳');
INSERT INTO m_story_chapter (story_chapter_id, story_part_id, chapter, fighter_id, card_id, caption, place_name, resource_code) VALUES
  (101, 1, 1, 0, 0, '第1章 出会いのリング', '港町ミナトベイ', 'chapter_0101'),
  (102, 1, 2, 0, 0, '第2章 雨の決勝戦', '旧市街アリーナ', 'chapter_0102');
INSERT INTO m_story (story_id, story_chapter_id, num, caption, has_character_song, resource_code, is_full_voice_download) VALUES
  (10101, 101, 1, 'プロローグ', 0, 'story_010101', 1),
  (10102, 101, 2, '最初の一撃', 0, 'story_010102', 1),
  (10103, 101, 3, '仲間たち', 0, 'story_010103', 0),
  (10201, 102, 1, '雨の予感', 0, 'story_010201', 0);
INSERT INTO m_story_dependency (story_id, require_story_id, require_player_level, require_card_id, require_card_limit_break,
                                require_fighter_rank, require_fighter_id, dependency_text) VALUES
  (10101, 0, 1, 0, 0, 0, 0, ''),
  (10102, 10101, 1, 0, 0, 0, 0, ''),
  (10103, 10102, 3, 0, 0, 0, 0, ''),
  (10201, 10103, 5, 0, 0, 0, 0, '');
)sql"};
}

}  // namespace VRDA::Tests::Support::Repository::Sets
