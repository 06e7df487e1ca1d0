#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Fighter {

// Reply of GET "/fighter/favorite" as the partner lookup reads it.
struct FighterFavoriteGetResponse {
    std::int32_t FighterId = 0;

    bool operator==(const FighterFavoriteGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"fighter_id", &FighterFavoriteGetResponse::FighterId}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Fighter
