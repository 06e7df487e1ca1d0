/*
 * Turns a reward row from the wire into the domain's reward: the type number is looked up in a
 * fixed table, and the id and quantity are wrapped in their domain types.
 */
#include "infrastructure/protocol/Row/RewardRowExt.h"

#include <cstdint>
#include <map>
#include <string>

#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Row {

namespace {

// The wire numbers equal the enumeration's, but only these eight are rewards: a lookup, not a cast.
const std::map<std::int32_t, Domain::Reward::Type>& Map() {
    using Domain::Reward::Type;
    // Built on the first call and shared by reference afterwards; being const, it needs no lock
    // for concurrent lookups.
    static const std::map<std::int32_t, Type> m_map{
        {1, Type::Item},  {2, Type::Card},  {3, Type::Fighter}, {4, Type::Story},
        {5, Type::Still}, {6, Type::Music}, {7, Type::Voice},   {8, Type::Sns},
    };
    return m_map;
}

}  // namespace

Domain::Reward::Reward RewardRowExt::Convert(RewardRow rewardRow) {
    auto found = Map().find(rewardRow.RewardType);
    // A row whose reward_type was absent still holds 0, which is not in the table, so it ends here
    // as well.
    if (found == Map().end()) {
        throw Platform::KeyNotFoundException("reward type " + std::to_string(rewardRow.RewardType) +
                                             " is not in the table of reward types");
    }
    return Domain::Reward::Reward(found->second, Domain::Reward::RewardId(rewardRow.RewardId),
                                  Domain::Reward::Quantity(rewardRow.RewardQuantity));
}

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Row
