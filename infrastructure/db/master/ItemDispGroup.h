#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_item_disp_group. An item-list tab an item appears in.
struct ItemDispGroup {
    std::int32_t ItemDispGroupId = 0;
    std::int32_t ItemId = 0;
    std::int32_t CanUse = 0;
    std::int32_t SortNum = 0;

    static const ::Platform::Sqlite::RowMap<ItemDispGroup>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::ItemDispGroup);
