#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle {

// Body of POST "/outbreakBattle/finish".
struct OutbreakBattleFinishPostRequest {
    // One enemy at the end of the fight.
    struct EnemyStatusGetRequest {
        std::int32_t Num = 0;  // fight position: 3 leader, 4 second, 5 third
        std::int32_t Hp = 0;

        bool operator==(const EnemyStatusGetRequest&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"num", &EnemyStatusGetRequest::Num},
                              ::Platform::Json::Field{"hp", &EnemyStatusGetRequest::Hp}};
        }
    };

    std::optional<std::string> HashKey;  // the attempt's key from the start reply's row
    std::int32_t IsClear = 0;            // 1 won, 0 not
    std::optional<std::vector<EnemyStatusGetRequest>> EnemyStatuses;
    std::optional<std::vector<std::int32_t>> YellFullFighterIds;  // fighters whose yell gauge is full

    bool operator==(const OutbreakBattleFinishPostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"hash_key", &OutbreakBattleFinishPostRequest::HashKey},
            ::Platform::Json::Field{"is_clear", &OutbreakBattleFinishPostRequest::IsClear},
            ::Platform::Json::Field{"enemy_status", &OutbreakBattleFinishPostRequest::EnemyStatuses},
            ::Platform::Json::Field{"yell_full_fighter_ids",
                                    &OutbreakBattleFinishPostRequest::YellFullFighterIds}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle
