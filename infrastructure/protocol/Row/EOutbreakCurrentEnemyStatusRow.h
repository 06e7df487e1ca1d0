/*
 * Pairs an enemy within an event with its hit points, as three plain numbers that MessageFormatter
 * reads and writes through JsonFields().
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Row {

// An intruder's remaining hit points.
struct EOutbreakCurrentEnemyStatusRow {
    std::int32_t EventId = 0;
    std::int32_t EnemyId = 0;
    std::int32_t Hp = 0;

    bool operator==(const EOutbreakCurrentEnemyStatusRow&) const = default;

    // In compact form a row comes out as {"event_id":1,"enemy_id":2,"hp":300}; when read, the keys
    // may come in any order.
    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"event_id", &EOutbreakCurrentEnemyStatusRow::EventId},
                          ::Platform::Json::Field{"enemy_id", &EOutbreakCurrentEnemyStatusRow::EnemyId},
                          ::Platform::Json::Field{"hp", &EOutbreakCurrentEnemyStatusRow::Hp}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Row
