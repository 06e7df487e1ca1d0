#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "infrastructure/protocol/Row/RewardRow.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Gacha {

// Reply of POST "/gacha/draw".
struct GachaDrawPostResponse {
    struct Card {
        std::int32_t CardId = 0;
        std::int32_t IsNew = 0;  // 1: new to the player

        bool operator==(const Card&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"card_id", &Card::CardId},
                              ::Platform::Json::Field{"is_new", &Card::IsNew}};
        }
    };

    std::optional<std::vector<Card>> Cards;
    std::optional<std::vector<Row::RewardRow>> Rewards;  // bonus items granted with the draw
    std::int32_t IsOverflow = 0;  // 1: cards beyond the possession limit went to the present box

    bool operator==(const GachaDrawPostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"cards", &GachaDrawPostResponse::Cards},
                          ::Platform::Json::Field{"rewards", &GachaDrawPostResponse::Rewards},
                          ::Platform::Json::Field{"is_overflow", &GachaDrawPostResponse::IsOverflow}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Gacha
