#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_sns_fighter_response_lot. A weighted group of answers of a fighter to a stamp.
struct SnsFighterResponseLot {
    std::int32_t SnsFighterResponseLotId = 0;
    std::int32_t FighterId = 0;
    std::int32_t SnsStampId = 0;
    std::int32_t Ratio = 0;

    static const ::Platform::Sqlite::RowMap<SnsFighterResponseLot>& Map();
};

inline const ::Platform::Sqlite::RowMap<SnsFighterResponseLot>& SnsFighterResponseLot::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<SnsFighterResponseLot> map{
        "m_sns_fighter_response_lot",
        {KeyColumn("sns_fighter_response_lot_id", &SnsFighterResponseLot::SnsFighterResponseLotId),
         Column("fighter_id", &SnsFighterResponseLot::FighterId),
         Column("sns_stamp_id", &SnsFighterResponseLot::SnsStampId),
         Column("ratio", &SnsFighterResponseLot::Ratio)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
