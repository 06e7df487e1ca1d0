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

inline const ::Platform::Sqlite::RowMap<OutbreakLot>& OutbreakLot::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<OutbreakLot> map{
        "m_outbreak_lot",
        {KeyColumn("event_id", &OutbreakLot::EventId), KeyColumn("battle_id", &OutbreakLot::BattleId),
         KeyColumn("attribute", &OutbreakLot::Attribute), Column("ratio", &OutbreakLot::Ratio)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
