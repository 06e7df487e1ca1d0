#pragma once

#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_item_image. The icon of an item, by its resource code.
struct ItemImage {
    std::string ResourceCode;
    std::string Image;

    static const ::Platform::Sqlite::RowMap<ItemImage>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::ItemImage);
