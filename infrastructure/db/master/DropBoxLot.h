#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_drop_box_lot. Part of the file's schema; the client does not read it.
struct DropBoxLot {
    std::int32_t DropBoxLotId = 0;
    std::int32_t Quantity = 0;
    std::int32_t Ratio = 0;

    static const ::Platform::Sqlite::RowMap<DropBoxLot>& Map();
};

inline const ::Platform::Sqlite::RowMap<DropBoxLot>& DropBoxLot::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<DropBoxLot> map{
        "m_drop_box_lot",
        {KeyColumn("drop_box_lot_id", &DropBoxLot::DropBoxLotId),
         KeyColumn("quantity", &DropBoxLot::Quantity), Column("ratio", &DropBoxLot::Ratio)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
