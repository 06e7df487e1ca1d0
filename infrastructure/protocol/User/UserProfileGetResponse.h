/*
 * Combines two nested records, a user row and the leader card, with two integer totals. The outer
 * field table names only the top level; the card brings its own table for the level below.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "infrastructure/protocol/Row/RUserRow.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::User {

// Reply of GET "/user/profile".
struct UserProfileGetResponse {
    // Defined ahead of the members because LeaderCard holds it by value and needs the complete
    // type.
    struct LeaderCardGetResponse {
        std::int32_t CardId = 0;
        std::int32_t CardGraphic = 0;

        bool operator==(const LeaderCardGetResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"card_id", &LeaderCardGetResponse::CardId},
                              ::Platform::Json::Field{"card_graphic", &LeaderCardGetResponse::CardGraphic}};
        }
    };

    Row::RUserRow User;
    std::int32_t TotalLoginDays = 0;
    std::int32_t TotalExp = 0;  // 32-bit here, 64-bit in the header reply
    LeaderCardGetResponse LeaderCard;

    // Compares member by member, nested records included, so RUserRow must be comparable too or
    // this operator is deleted.
    bool operator==(const UserProfileGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"user", &UserProfileGetResponse::User},
            ::Platform::Json::Field{"total_login_days", &UserProfileGetResponse::TotalLoginDays},
            ::Platform::Json::Field{"total_exp", &UserProfileGetResponse::TotalExp},
            ::Platform::Json::Field{"leader_card", &UserProfileGetResponse::LeaderCard}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::User
