#pragma once

#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_battle_image. The background of a fight or intruder fight, by its resource code.
struct BattleImage {
    std::string ResourceCode;
    std::string BattleBackGround;

    static const ::Platform::Sqlite::RowMap<BattleImage>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::BattleImage);
