#pragma once

#include "domain/reward/Reward.h"
#include "infrastructure/protocol/Row/RewardRow.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Row {

class RewardRowExt {
public:
    // The domain reward of a row: its kind looked up in the table of the eight reward types (any
    // other number, 0 included, throws KeyNotFoundException), id and quantity as sent.
    static Domain::Reward::Reward Convert(RewardRow rewardRow);
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Row
