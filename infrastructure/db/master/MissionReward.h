#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

struct Item;
struct Card;
struct Voice;

// Row of m_mission_reward. The reward of a mission.
struct MissionReward {
    std::int32_t MissonRewardId = 0;
    std::int32_t MissionId = 0;
    std::int32_t RewardType = 0;
    std::int32_t RewardId = 0;
    std::int32_t RewardQuantity = 0;

    // Not stored: filled by the cached queries after reading.
    // The item, card and voice rows whose id is the reward id, each or none.
    std::shared_ptr<const Item> RewardItem;
    std::shared_ptr<const Card> RewardCard;
    std::shared_ptr<const Voice> RewardVoice;

    static const ::Platform::Sqlite::RowMap<MissionReward>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::MissionReward);
