#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Fighter {

// Reply of POST "/fighter/favorite"; the fighter list reads GET "/fighter/favorite" with it too.
struct FighterFavoritePostResponse {
    std::int32_t FighterId = 0;

    bool operator==(const FighterFavoritePostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"fighter_id", &FighterFavoritePostResponse::FighterId}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Fighter
