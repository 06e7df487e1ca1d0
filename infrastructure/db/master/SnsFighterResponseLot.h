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

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::SnsFighterResponseLot);
