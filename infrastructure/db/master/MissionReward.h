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

inline const ::Platform::Sqlite::RowMap<MissionReward>& MissionReward::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<MissionReward> map{
        "m_mission_reward",
        {KeyColumn("mission_reward_id", &MissionReward::MissonRewardId),
         Column("mission_id", &MissionReward::MissionId), Column("reward_type", &MissionReward::RewardType),
         Column("reward_id", &MissionReward::RewardId),
         Column("reward_quantity", &MissionReward::RewardQuantity)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
