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

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::StoryChoiceBonus);
