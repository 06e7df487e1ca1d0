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

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::DropBoxLot);
