/*
 * Ties the reply's list of fights to its JSON keys, the outer record naming the list and the
 * nested one naming the keys of each element.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Battle {

// Reply of GET "/battle/list".
struct BattleListGetResponse {
    // One fight open to the player.
    struct BattleGetResponse {
        std::int32_t BattleId = 0;
        std::int32_t ClearState = 0;  // 0 new, 1 incomplete, 2 completed, 3 locked
        ::Platform::DateTime ExpiredAt;

        bool operator==(const BattleGetResponse&) const = default;

        static constexpr auto JsonFields() {
            // The key is clear_status while the member is ClearState; only the string reaches the
            // JSON, so renaming the member changes nothing there.
            return std::tuple{::Platform::Json::Field{"battle_id", &BattleGetResponse::BattleId},
                              ::Platform::Json::Field{"clear_status", &BattleGetResponse::ClearState},
                              ::Platform::Json::Field{"expired_at", &BattleGetResponse::ExpiredAt}};
        }
    };

    // No list and an empty list are different values and compare unequal, so check for a value
    // before reading.
    std::optional<std::vector<BattleGetResponse>> Battles;

    bool operator==(const BattleListGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"battles", &BattleListGetResponse::Battles}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Battle
