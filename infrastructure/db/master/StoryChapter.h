#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

struct Story;
struct Card;
struct Fighter;
struct Event;

// Row of m_story_chapter. A chapter of a story part.
struct StoryChapter {
    std::int32_t StoryChapterId = 0;
    std::int32_t StoryPartId = 0;
    std::int32_t Chapter = 0;
    std::int32_t FighterId = 0;
    std::int32_t CardId = 0;
    std::string Caption;
    std::string PlaceName;
    std::string ResourceCode;

    // Not stored: filled by the cached queries after reading.
    std::vector<std::shared_ptr<const Story>> Stories;
    // The card, fighter and event of the chapter, each or none.
    std::shared_ptr<const Master::Card> Card;
    std::shared_ptr<const Master::Fighter> Fighter;
    std::shared_ptr<const Master::Event> Event;

    static const ::Platform::Sqlite::RowMap<StoryChapter>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::StoryChapter);
