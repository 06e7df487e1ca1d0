/*
 * Carries the server's answer to a tap: the tapped fighter's favorite points and a list of tap
 * times. Two nested records hold the parts, each with its own table of JSON keys and members, and
 * the outer table joins them in one object. The defaulted comparisons go through the nested ones,
 * so two replies are equal when every part is.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Fighter {

// Reply of POST "/fighter/interaction/tap".
struct FighterInteractionTapPostResponse {
    // One tap time.
    struct InteractionTapTimePostResponse {
        ::Platform::DateTime TapAt;

        bool operator==(const InteractionTapTimePostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"tap_at", &InteractionTapTimePostResponse::TapAt}};
        }
    };

    // The tapped fighter.
    struct FighterPostResponse {
        std::int32_t FighterId = 0;
        std::int32_t FavoritePointTotal = 0;
        std::int32_t FavoritePointChange = 0;  // what the tap added

        bool operator==(const FighterPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{
                ::Platform::Json::Field{"fighter_id", &FighterPostResponse::FighterId},
                ::Platform::Json::Field{"favorite_point_total", &FighterPostResponse::FavoritePointTotal},
                ::Platform::Json::Field{"favorite_point_change", &FighterPostResponse::FavoritePointChange}};
        }
    };

    // they replace the client's tap history
    std::optional<std::vector<InteractionTapTimePostResponse>> InteractionTapTimes;
    // Held by value, so unlike the list above it has no empty state.
    FighterPostResponse Fighter;

    bool operator==(const FighterInteractionTapPostResponse&) const = default;

    static constexpr auto JsonFields() {
        // The key is singular although its value is a list; it is wire spelling and does not
        // follow the member's name.
        return std::tuple{::Platform::Json::Field{"interaction_tap_time",
                                                  &FighterInteractionTapPostResponse::InteractionTapTimes},
                          ::Platform::Json::Field{"fighter", &FighterInteractionTapPostResponse::Fighter}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Fighter
