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

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::CardSkillImage);
