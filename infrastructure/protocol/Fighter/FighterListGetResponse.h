/*
 * Lists the player's fighters with their experience and favorite points. The record for one
 * fighter is also the whole content of FighterGrowthGetResponse, so a member or key changed here
 * changes that reply too.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Fighter {

// Reply of GET "/fighter/list".
struct FighterListGetResponse {
    // One fighter of the player.
    struct FighterGetResponse {
        std::int32_t FighterId = 0;
        // 64 bits wide, so totals above 2147483647 fit; the members around it stop there.
        std::int64_t TotalExp = 0;
        std::int32_t FavoritePoint = 0;

        bool operator==(const FighterGetResponse&) const = default;

        static constexpr auto JsonFields() {
            // The third key differs from its member's name: total_favorite_point belongs to
            // FavoritePoint.
            return std::tuple{
                ::Platform::Json::Field{"fighter_id", &FighterGetResponse::FighterId},
                ::Platform::Json::Field{"total_exp", &FighterGetResponse::TotalExp},
                ::Platform::Json::Field{"total_favorite_point", &FighterGetResponse::FavoritePoint}};
        }
    };

    std::optional<std::vector<FighterGetResponse>> Fighters;

    bool operator==(const FighterListGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"fighters", &FighterListGetResponse::Fighters}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Fighter
