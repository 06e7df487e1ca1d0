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

inline const ::Platform::Sqlite::RowMap<StoryVoice>& StoryVoice::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<StoryVoice> map{
        "m_story_voice",
        {KeyColumn("resource_code", &StoryVoice::ResourceCode), Column("voice", &StoryVoice::Voice)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
