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

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::Music);
