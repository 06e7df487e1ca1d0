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

inline const ::Platform::Sqlite::RowMap<StoryScript>& StoryScript::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<StoryScript> map{
        "m_story_script",
        {KeyColumn("resource_code", &StoryScript::ResourceCode),
         Column("script_name", &StoryScript::ScriptName)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
