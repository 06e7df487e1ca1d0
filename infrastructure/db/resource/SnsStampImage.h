#pragma once

#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_sns_stamp_image. The picture of a messenger stamp, by its resource code.
struct SnsStampImage {
    std::string ResourceCode;
    std::string Image;

    static const ::Platform::Sqlite::RowMap<SnsStampImage>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::SnsStampImage);
