/*
 * Holds one draw option as stored, with its price, limit and descriptions; the two descriptions
 * have display versions that expand written line breaks.
 */
#pragma once

#include <cstdint>
#include <string>

#include "infrastructure/db/master/DisplayText.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_gacha. One way to draw.
struct Gacha {
    enum class GachaLimitType { None = 1, Daily = 2, Total = 3 };

    std::int32_t GachaId = 0;
    std::string GachaName;
    std::int32_t GachaGroupId = 0;
    std::int32_t CurrencyType = 1;
    std::int32_t ItemId = 0;
    std::int32_t Price = 0;
    std::int32_t GachaRarityLotGroupId = 0;
    std::int32_t DispDrawQuantity = 0;
    // The default 1 equals GachaLimitType::None. This is a plain integer, so comparing it with the
    // scoped enum needs a cast, and a number outside 1 to 3 is kept as read.
    std::int32_t LimitType = 1;
    std::int32_t CountLimit = 0;
    std::string Description1;
    std::string Description2;

    std::string DisplayDescription1() const { return DisplayText(Description1); }
    std::string DisplayDescription2() const { return DisplayText(Description2); }

    static const ::Platform::Sqlite::RowMap<Gacha>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::Gacha);
