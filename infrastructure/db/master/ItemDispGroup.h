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

inline const ::Platform::Sqlite::RowMap<ItemDispGroup>& ItemDispGroup::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<ItemDispGroup> map{
        "m_item_disp_group",
        {KeyColumn("item_disp_group_id", &ItemDispGroup::ItemDispGroupId),
         KeyColumn("item_id", &ItemDispGroup::ItemId), Column("can_use", &ItemDispGroup::CanUse),
         Column("sort_num", &ItemDispGroup::SortNum)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
