#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/db/master/DisplayText.h"
#include "infrastructure/db/master/StoryType.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

struct StoryChapter;

// Row of m_story_part. A story part.
struct StoryPart {
    std::int32_t StoryPartId = 0;
    std::int32_t StoryType = 0;
    std::int32_t Part = 0;
    std::string Caption;

    // Not stored: filled by the cached queries after reading.
    std::vector<std::shared_ptr<const StoryChapter>> StoryChapters;

    std::string DisplayCaption() const { return DisplayText(Caption); }

    static const ::Platform::Sqlite::RowMap<StoryPart>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::StoryPart);
