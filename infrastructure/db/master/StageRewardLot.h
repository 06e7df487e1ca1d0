#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

struct Item;
struct Card;

// Row of m_stage_reward_lot. A reward a stage can drop.
struct StageRewardLot {
    std::int32_t StageRewardLotId = 0;
    std::int32_t StageType = 1;
    std::int32_t StageId = 0;
    std::int32_t RewardType = 1;
    std::int32_t RewardId = 0;
    std::int32_t RewardQuantity = 0;
    std::int32_t Ratio = 0;
    std::int32_t IsPickup = 0;

    // Not stored: filled by the cached queries after reading.
    // The item (reward type 1) or card (reward type 2) of the reward, or none.
    std::shared_ptr<const Master::Item> Item;
    std::shared_ptr<const Master::Card> Card;

    static const ::Platform::Sqlite::RowMap<StageRewardLot>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::StageRewardLot);
