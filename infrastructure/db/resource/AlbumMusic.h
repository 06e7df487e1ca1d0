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

inline const ::Platform::Sqlite::RowMap<AlbumMusic>& AlbumMusic::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<AlbumMusic> map{
        "m_album_music",
        {KeyColumn("resource_code", &AlbumMusic::ResourceCode), Column("music", &AlbumMusic::Music)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
