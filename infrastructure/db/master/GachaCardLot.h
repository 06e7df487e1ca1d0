#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

struct Card;

// Row of m_gacha_card_lot. A card of a card draw list.
struct GachaCardLot {
    std::int32_t GachaCardLotId = 0;
    std::int32_t CardId = 0;
    std::int32_t Ratio = 0;

    // Not stored: filled by the cached queries after reading.
    std::shared_ptr<const Master::Card> Card;

    static const ::Platform::Sqlite::RowMap<GachaCardLot>& Map();
};

inline const ::Platform::Sqlite::RowMap<GachaCardLot>& GachaCardLot::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<GachaCardLot> map{
        "m_gacha_card_lot",
        {KeyColumn("gacha_card_lot_id", &GachaCardLot::GachaCardLotId),
         KeyColumn("card_id", &GachaCardLot::CardId), Column("ratio", &GachaCardLot::Ratio)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
