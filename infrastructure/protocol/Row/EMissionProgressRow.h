/*
 * Holds the state of one mission as plain values and describes them through JsonFields(), from
 * which MessageFormatter derives both the writing and the reading of the record.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "platform/core/DateTime.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Row {

// The player's progress in one mission.
struct EMissionProgressRow {
    std::int32_t MissionId = 0;
    std::int32_t Progress = 0;
    std::int32_t TargetValue = 0;
    ::Platform::DateTime ResetAt;  // the time limit of a daily mission
    ::Platform::DateTime CreateAt;
    std::optional<::Platform::DateTime> ReceiveAt;  // none while the reward has not been received

    // Compares every member, dates included, so rows of the same mission that differ only in
    // ReceiveAt are unequal.
    bool operator==(const EMissionProgressRow&) const = default;

    // The order here is the order written. For the room in the buffer the three numbers count 11
    // characters each, 33 together, and each date-time its full quoted size, the optional one
    // included even when it comes out as null.
    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"mission_id", &EMissionProgressRow::MissionId},
                          ::Platform::Json::Field{"progress", &EMissionProgressRow::Progress},
                          ::Platform::Json::Field{"target_value", &EMissionProgressRow::TargetValue},
                          ::Platform::Json::Field{"reset_at", &EMissionProgressRow::ResetAt},
                          ::Platform::Json::Field{"create_at", &EMissionProgressRow::CreateAt},
                          ::Platform::Json::Field{"receive_at", &EMissionProgressRow::ReceiveAt}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Row
