#pragma once

#include <cstdint>
#include <string>

#include "infrastructure/db/master/DisplayText.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_music. One song of the music album.
struct Music {
    std::int32_t MusicId = 0;
    std::string MusicName;
    std::string PlayTime;
    std::string MusicInfo;
    std::int32_t RequiredActivate = 0;
    std::int32_t RequireStoryId = 0;
    std::int32_t SortNum = 0;
    std::string ResourceCode;

    std::string DisplayMusicInfo() const { return DisplayText(MusicInfo); }

    static const ::Platform::Sqlite::RowMap<Music>& Map();
};

inline const ::Platform::Sqlite::RowMap<Music>& Music::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<Music> map{
        "m_music",
        {KeyColumn("music_id", &Music::MusicId), Column("music_name", &Music::MusicName),
         Column("play_time", &Music::PlayTime), Column("music_info", &Music::MusicInfo),
         Column("required_activate", &Music::RequiredActivate),
         Column("require_story_id", &Music::RequireStoryId), Column("sort_num", &Music::SortNum),
         Column("resource_code", &Music::ResourceCode)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
