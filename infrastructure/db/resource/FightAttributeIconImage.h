#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_fight_attribute_icon_image. Attribute icons of the fight screen; opened with the fight's
// resources, never read.
struct FightAttributeIconImage {
    std::int32_t AttributeIconId = 0;
    std::string Image;

    static const ::Platform::Sqlite::RowMap<FightAttributeIconImage>& Map();
};

inline const ::Platform::Sqlite::RowMap<FightAttributeIconImage>& FightAttributeIconImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<FightAttributeIconImage> map{
        "m_fight_attribute_icon_image",
        {KeyColumn("attribute_icon_id", &FightAttributeIconImage::AttributeIconId),
         Column("image", &FightAttributeIconImage::Image)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
