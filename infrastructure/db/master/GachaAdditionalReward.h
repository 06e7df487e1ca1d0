#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_gacha_additional_reward. Part of the file's schema; the client does not read it.
struct GachaAdditionalReward {
    std::int32_t GachaAdditionalRewardId = 0;
    std::int32_t GachaId = 0;
    std::int32_t StartDrawnCount = 0;
    std::int32_t EndDrawnCount = 0;
    std::int32_t RewardType = 0;
    std::int32_t RewardQuantity = 0;
    std::int32_t SortNum = 0;

    static const ::Platform::Sqlite::RowMap<GachaAdditionalReward>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::GachaAdditionalReward);
