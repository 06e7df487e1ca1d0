#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

struct FighterRank;

// Row of m_fighter_status. The fighting values of a fighter at a rank.
struct FighterStatus {
    std::int32_t FighterId = 0;
    std::int32_t Rank = 1;
    std::int32_t Hp = 1;
    std::int32_t Atk = 1;
    std::int32_t Agi = 1;

    // Not stored: filled by the cached queries after reading.
    std::shared_ptr<const Master::FighterRank> FighterRank;

    static const ::Platform::Sqlite::RowMap<FighterStatus>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::FighterStatus);
