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

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::StoryDependency);
