/*
 * Holds one number under the key fighter_id.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Fighter {

// Reply of POST "/fighter/favorite/remove", whose body is empty.
struct FighterFavoriteRemovePostResponse {
    // Stays 0 until something writes it, so 0 alone does not tell an unset value from a received
    // 0.
    std::int32_t FighterId = 0;

    bool operator==(const FighterFavoriteRemovePostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"fighter_id", &FighterFavoriteRemovePostResponse::FighterId}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Fighter
