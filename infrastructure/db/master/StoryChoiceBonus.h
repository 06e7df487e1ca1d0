#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_story_choice_bonus. Part of the file's schema; the client does not read it.
struct StoryChoiceBonus {
    std::int32_t StoryId = 0;
    std::int32_t GroupIndex = 0;
    std::int32_t ChoiceIndex = 0;
    std::int32_t FavoritePoints = 0;
    std::int32_t FighterId = 0;

    static const ::Platform::Sqlite::RowMap<StoryChoiceBonus>& Map();
};

inline const ::Platform::Sqlite::RowMap<StoryChoiceBonus>& StoryChoiceBonus::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<StoryChoiceBonus> map{
        "m_story_choice_bonus",
        {KeyColumn("story_id", &StoryChoiceBonus::StoryId),
         KeyColumn("group_index", &StoryChoiceBonus::GroupIndex),
         KeyColumn("choice_index", &StoryChoiceBonus::ChoiceIndex),
         Column("favorite_points", &StoryChoiceBonus::FavoritePoints),
         Column("fighter_id", &StoryChoiceBonus::FighterId)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
