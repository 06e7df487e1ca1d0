/*
 * Ties the two numbers of a battle start request to their JSON keys through JsonFields.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Battle {

// Body of POST "/battle/start".
struct BattleStartPostRequest {
    std::int32_t BattleId = 0;
    // The initial 0 lies outside this range, so the field has to be set before sending.
    std::int32_t TeamNum = 0;  // 1 to 4

    bool operator==(const BattleStartPostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"battle_id", &BattleStartPostRequest::BattleId},
                          ::Platform::Json::Field{"team_num", &BattleStartPostRequest::TeamNum}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Battle
