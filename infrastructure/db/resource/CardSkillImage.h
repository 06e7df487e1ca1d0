#pragma once

#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_card_skill_image. The icons of a passive skill or fight buff, by its resource code.
struct CardSkillImage {
    std::string ResourceCode;
    std::string IconLarge;
    std::string IconSmall;

    static const ::Platform::Sqlite::RowMap<CardSkillImage>& Map();
};

inline const ::Platform::Sqlite::RowMap<CardSkillImage>& CardSkillImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<CardSkillImage> map{
        "m_card_skill_image",
        {KeyColumn("resource_code", &CardSkillImage::ResourceCode),
         Column("icon_large", &CardSkillImage::IconLarge), Column("icon_small", &CardSkillImage::IconSmall)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
