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

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::GachaCardLot);
