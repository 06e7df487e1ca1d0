#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_outbreak_lot. Part of the file's schema; the client does not read it.
struct OutbreakLot {
    std::int32_t EventId = 0;
    std::int32_t BattleId = 0;
    std::int32_t Attribute = 0;
    std::int32_t Ratio = 0;

    static const ::Platform::Sqlite::RowMap<OutbreakLot>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::OutbreakLot);
