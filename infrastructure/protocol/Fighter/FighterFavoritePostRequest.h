#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Fighter {

// Body of POST "/fighter/favorite": the fighter to make the partner.
struct FighterFavoritePostRequest {
    std::int32_t FighterId = 0;

    bool operator==(const FighterFavoritePostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"fighter_id", &FighterFavoritePostRequest::FighterId}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Fighter
