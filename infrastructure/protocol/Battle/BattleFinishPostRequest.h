#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Battle {

// Body of POST "/battle/finish": the outcome of a fight.
struct BattleFinishPostRequest {
    std::optional<std::string> HashKey;  // the start reply's key
    std::int32_t IsClear = 0;            // 1 won, 0 not
    // fighters whose yell gauge was full, in team order; [] when none
    std::optional<std::vector<std::int32_t>> Yell;

    bool operator==(const BattleFinishPostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"battle_hash_key", &BattleFinishPostRequest::HashKey},
                          ::Platform::Json::Field{"is_clear", &BattleFinishPostRequest::IsClear},
                          ::Platform::Json::Field{"yell", &BattleFinishPostRequest::Yell}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Battle
