/*
 * Tells the server which fighter was tapped. The id is the whole message, and JsonFields ties it
 * to its wire key for the JSON code.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Fighter {

// Body of POST "/fighter/interaction/tap".
struct FighterInteractionTapPostRequest {
    std::int32_t FighterId = 0;

    bool operator==(const FighterInteractionTapPostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"fighter_id", &FighterInteractionTapPostRequest::FighterId}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Fighter
