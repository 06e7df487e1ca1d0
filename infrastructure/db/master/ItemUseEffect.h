#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_item_use_effect. What using an item does.
struct ItemUseEffect {
    std::int32_t ItemId = 0;
    std::int32_t EffectProcessPattern = 0;
    std::int32_t EffectValue = 0;

    static const ::Platform::Sqlite::RowMap<ItemUseEffect>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::ItemUseEffect);
