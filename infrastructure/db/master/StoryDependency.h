#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "infrastructure/db/master/DisplayText.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

struct Card;
struct Fighter;

// Row of m_story_dependency. What unlocks an episode.
struct StoryDependency {
    std::int32_t StoryId = 0;
    std::int32_t RequireStoryId = 0;
    std::int32_t RequirePlayerLevel = 0;
    std::int32_t RequireCardId = 0;
    std::int32_t RequireCardLimitBreak = 0;
    std::int32_t RequireFighterRank = 0;
    std::int32_t RequireFighterId = 0;
    std::string DependencyText;

    // Not stored: filled by the cached queries after reading.
    // The required card and fighter, each or none.
    std::shared_ptr<const Card> RequireCard;
    std::shared_ptr<const Fighter> RequireFighter;

    std::string DisplayDependencyText() const { return DisplayText(DependencyText); }

    static const ::Platform::Sqlite::RowMap<StoryDependency>& Map();
};

inline const ::Platform::Sqlite::RowMap<StoryDependency>& StoryDependency::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<StoryDependency> map{
        "m_story_dependency",
        {KeyColumn("story_id", &StoryDependency::StoryId),
         Column("require_story_id", &StoryDependency::RequireStoryId),
         Column("require_player_level", &StoryDependency::RequirePlayerLevel),
         Column("require_card_id", &StoryDependency::RequireCardId),
         Column("require_card_limit_break", &StoryDependency::RequireCardLimitBreak),
         Column("require_fighter_rank", &StoryDependency::RequireFighterRank),
         Column("require_fighter_id", &StoryDependency::RequireFighterId),
         Column("dependency_text", &StoryDependency::DependencyText)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
