#pragma once

#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_story_voice. The asset package with a story episode's voices, by the episode's resource code.
struct StoryVoice {
    std::string ResourceCode;
    std::string Voice;

    static const ::Platform::Sqlite::RowMap<StoryVoice>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::StoryVoice);
