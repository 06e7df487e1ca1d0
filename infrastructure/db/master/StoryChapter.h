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

inline const ::Platform::Sqlite::RowMap<StoryChapter>& StoryChapter::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<StoryChapter> map{
        "m_story_chapter",
        {KeyColumn("story_chapter_id", &StoryChapter::StoryChapterId),
         Column("story_part_id", &StoryChapter::StoryPartId), Column("chapter", &StoryChapter::Chapter),
         Column("fighter_id", &StoryChapter::FighterId), Column("card_id", &StoryChapter::CardId),
         Column("caption", &StoryChapter::Caption), Column("place_name", &StoryChapter::PlaceName),
         Column("resource_code", &StoryChapter::ResourceCode)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
