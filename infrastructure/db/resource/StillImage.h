#pragma once

#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_still_image. A still and its album thumbnail, by the still's resource code.
struct StillImage {
    std::string ResourceCode;
    std::string Image;
    std::string Thumbnail;

    static const ::Platform::Sqlite::RowMap<StillImage>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::StillImage);
