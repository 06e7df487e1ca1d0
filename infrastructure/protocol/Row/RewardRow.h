#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Row {

// One granted reward.
struct RewardRow {
    std::int32_t RewardType =
        0;                      // 1 item, 2 card, 3 fighter, 4 story, 5 still, 6 music, 7 voice, 8 messenger
    std::int32_t RewardId = 0;  // within its kind: the master item id for items, the master card id for cards
    std::int32_t RewardQuantity = 0;

    bool operator==(const RewardRow&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"reward_type", &RewardRow::RewardType},
                          ::Platform::Json::Field{"reward_id", &RewardRow::RewardId},
                          ::Platform::Json::Field{"reward_quantity", &RewardRow::RewardQuantity}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Row
