#pragma once

#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_music_image. The pictures of a music track, by its resource code.
struct MusicImage {
    std::string ResourceCode;
    std::string Thumbnail;
    std::string Icon;

    static const ::Platform::Sqlite::RowMap<MusicImage>& Map();
};

inline const ::Platform::Sqlite::RowMap<MusicImage>& MusicImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<MusicImage> map{
        "m_music_image",
        {KeyColumn("resource_code", &MusicImage::ResourceCode), Column("thumbnail", &MusicImage::Thumbnail),
         Column("icon", &MusicImage::Icon)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
