/*
 * Describes the reply to receiving missions: the ids received and the badge counts afterwards.
 * JsonFields pairs the members of each struct with their JSON keys, so a new member needs an entry
 * there to have a key.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Mission {

// Reply of POST "/mission/receive".
struct MissionReceivePostResponse {
    // A home menu badge after receiving.
    struct BadgePostResponse {
        std::int32_t Menu = 0;  // a BadgeType number; 5 is the present box
        std::int32_t Count = 0;

        bool operator==(const BadgePostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"menu", &BadgePostResponse::Menu},
                              ::Platform::Json::Field{"count", &BadgePostResponse::Count}};
        }
    };

    // Like Badges, this may hold no value, which is not equal to a list without ids.
    std::optional<std::vector<std::int32_t>> ReceivedMissionIds;
    std::optional<std::vector<BadgePostResponse>> Badges;

    // Lists compare element by element, so the same badges in another order make two replies
    // unequal.
    bool operator==(const MissionReceivePostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"received_mission_ids", &MissionReceivePostResponse::ReceivedMissionIds},
            ::Platform::Json::Field{"badges", &MissionReceivePostResponse::Badges}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Mission
