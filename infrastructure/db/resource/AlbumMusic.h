#pragma once

#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_album_music. The sound asset of a music track, by its resource code.
struct AlbumMusic {
    std::string ResourceCode;
    std::string Music;

    static const ::Platform::Sqlite::RowMap<AlbumMusic>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::AlbumMusic);
