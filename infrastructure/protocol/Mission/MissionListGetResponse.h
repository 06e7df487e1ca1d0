/*
 * Defines the mission list reply, with the JSON key of its one field.
 */
#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "infrastructure/protocol/Row/EMissionProgressRow.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Mission {

// Reply of GET "/mission/list": the player's missions with their progress.
struct MissionListGetResponse {
    // No value and an empty list are different states and compare unequal, so check for a value
    // before reading the list.
    std::optional<std::vector<Row::EMissionProgressRow>> MissionProgresses;

    bool operator==(const MissionListGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"mission_progresses", &MissionListGetResponse::MissionProgresses}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Mission
