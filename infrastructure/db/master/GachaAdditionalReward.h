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

inline const ::Platform::Sqlite::RowMap<GachaAdditionalReward>& GachaAdditionalReward::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<GachaAdditionalReward> map{
        "m_gacha_additional_reward",
        {KeyColumn("gacha_additional_reward_id", &GachaAdditionalReward::GachaAdditionalRewardId),
         Column("gacha_id", &GachaAdditionalReward::GachaId),
         Column("start_drawn_count", &GachaAdditionalReward::StartDrawnCount),
         Column("end_drawn_count", &GachaAdditionalReward::EndDrawnCount),
         Column("reward_type", &GachaAdditionalReward::RewardType),
         Column("reward_quantity", &GachaAdditionalReward::RewardQuantity),
         Column("sort_num", &GachaAdditionalReward::SortNum)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
