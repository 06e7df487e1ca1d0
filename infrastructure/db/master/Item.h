#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/db/master/DisplayText.h"
#include "platform/core/DateTime.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

struct ItemDispGroup;
struct ItemUseEffect;

// Row of m_item. One item a player can own.
struct Item {
    std::int32_t ItemId = 0;
    std::string ItemName;
    std::string ItemEffectDescription;
    ::Platform::DateTime StartAt;
    ::Platform::DateTime EndAt;
    std::int32_t LimitQuantity = 1;
    std::int32_t Platform = 0;
    std::int32_t IsBillingItem = 0;
    std::string ResourceCode;

    // Not stored: filled by the cached queries after reading.
    std::vector<std::shared_ptr<const ItemDispGroup>> ItemDispGroups;
    // None for an item without a use effect.
    std::shared_ptr<const Master::ItemUseEffect> ItemUseEffect;

    std::string DisplayItemEffectDescription() const { return DisplayText(ItemEffectDescription); }

    static const ::Platform::Sqlite::RowMap<Item>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::Item);
