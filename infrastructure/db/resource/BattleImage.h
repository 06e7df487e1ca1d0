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

inline const ::Platform::Sqlite::RowMap<BattleImage>& BattleImage::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<BattleImage> map{
        "m_battle_image",
        {KeyColumn("resource_code", &BattleImage::ResourceCode),
         Column("battle_back_ground", &BattleImage::BattleBackGround)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
