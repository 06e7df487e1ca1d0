#pragma once

#include "domain/item/ItemId.h"
#include "domain/reward/RewardId.h"

namespace VRDA::Domain::Item {

// The item a reward of the item type gives: its id is the reward's id.
inline ItemId FromRewardId(const Reward::RewardId& rewardId) noexcept {
    return ItemId(rewardId.Value());
}

}  // namespace VRDA::Domain::Item
