/*
 * Describes one intruder fight as a flat record of numbers, a text and a date-time; JsonFields()
 * ties the members to their keys, and MessageFormatter works from that list alone in both
 * directions.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/core/DateTime.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Row {

// The player's active intruder fight.
struct EOutbreakBattleActivateRow {
    std::int32_t EventId = 0;
    // The single text member decides how the whole record is written: InPlaceLength() is 0 for it,
    // so AllInPlace() fails and MessageFormatter writes key by key through the writer.
    std::optional<std::string> HashKey;  // sent back by the finish request
    std::int32_t BattleId = 0;           // the master intruder fight
    std::int32_t Attribute = 0;          // 0 none, 1 strike, 2 technical, 3 vital, 4 brave
    ::Platform::DateTime ExpireAt;
    std::int32_t Rank = 0;
    std::int32_t IsRejected = 0;
    std::int32_t IsCleared = 0;

    bool operator==(const EOutbreakBattleActivateRow&) const = default;

    // A member left out of this list is neither written nor read. A key that differs from the wire
    // by a single byte counts as unknown: its value is skipped and the member keeps its default,
    // with no error.
    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"event_id", &EOutbreakBattleActivateRow::EventId},
                          ::Platform::Json::Field{"hash_key", &EOutbreakBattleActivateRow::HashKey},
                          ::Platform::Json::Field{"battle_id", &EOutbreakBattleActivateRow::BattleId},
                          ::Platform::Json::Field{"attribute", &EOutbreakBattleActivateRow::Attribute},
                          ::Platform::Json::Field{"expire_at", &EOutbreakBattleActivateRow::ExpireAt},
                          ::Platform::Json::Field{"rank", &EOutbreakBattleActivateRow::Rank},
                          ::Platform::Json::Field{"is_rejected", &EOutbreakBattleActivateRow::IsRejected},
                          ::Platform::Json::Field{"is_cleared", &EOutbreakBattleActivateRow::IsCleared}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Row
