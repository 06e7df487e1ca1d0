#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "infrastructure/db/master/DisplayText.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

struct Story;
struct StoryChapter;
struct Event;

// Row of m_still. One album picture.
struct Still {
    enum class Category { Main = 1, Fighter = 2, Card = 3, Event = 4 };

    std::int32_t StillId = 0;
    std::int32_t StillCategory = 0;
    std::string Caption;
    std::int32_t RequireStoryId = 0;
    std::int32_t FighterId = 0;
    std::int32_t SortNum = 0;
    std::string ResourceCode;

    // Not stored: filled by the cached queries after reading.
    std::shared_ptr<const Master::Story> Story;
    std::shared_ptr<const Master::StoryChapter> StoryChapter;
    // The event whose story chapter is this still's chapter, or none.
    std::shared_ptr<const Master::Event> Event;

    std::string DisplayCaption() const { return DisplayText(Caption); }

    static const ::Platform::Sqlite::RowMap<Still>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::Still);
