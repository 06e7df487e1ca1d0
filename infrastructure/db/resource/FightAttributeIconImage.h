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

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::FightAttributeIconImage);
