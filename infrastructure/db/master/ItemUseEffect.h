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

inline const ::Platform::Sqlite::RowMap<ItemUseEffect>& ItemUseEffect::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<ItemUseEffect> map{
        "m_item_use_effect",
        {KeyColumn("item_id", &ItemUseEffect::ItemId),
         Column("effect_process_pattern", &ItemUseEffect::EffectProcessPattern),
         Column("effect_value", &ItemUseEffect::EffectValue)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
