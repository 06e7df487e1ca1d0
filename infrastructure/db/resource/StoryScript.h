#pragma once

#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_story_script. The novel script of a story episode, by the episode's resource code.
struct StoryScript {
    std::string ResourceCode;
    std::string ScriptName;

    static const ::Platform::Sqlite::RowMap<StoryScript>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::StoryScript);
