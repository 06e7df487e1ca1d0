#pragma once

#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_gacha_category_image. The banner of a gacha category, by its resource code.
struct GachaCategoryImage {
    std::string ResourceCode;
    std::string GachaBannerBig;

    static const ::Platform::Sqlite::RowMap<GachaCategoryImage>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::GachaCategoryImage);
