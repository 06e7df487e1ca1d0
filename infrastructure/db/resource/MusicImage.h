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

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::MusicImage);
