#pragma once

#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_gacha_group_image. The background of a gacha group, by its resource code.
struct GachaGroupImage {
    std::string ResourceCode;
    std::string GachaBg;

    static const ::Platform::Sqlite::RowMap<GachaGroupImage>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::GachaGroupImage);
