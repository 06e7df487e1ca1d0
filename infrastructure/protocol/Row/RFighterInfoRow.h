/*
 * Holds a fighter's running totals under its id, three numbers that MessageFormatter maps to JSON
 * through JsonFields().
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Row {

// A fighter's growth.
struct RFighterInfoRow {
    std::int32_t FighterId = 0;
    std::int32_t TotalExp = 0;
    std::int32_t TotalFavoritePoint = 0;

    bool operator==(const RFighterInfoRow&) const = default;

    // All three are 32-bit, so reading stores them straight into the record; a key absent from the
    // JSON leaves its member at 0.
    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"fighter_id", &RFighterInfoRow::FighterId},
            ::Platform::Json::Field{"total_exp", &RFighterInfoRow::TotalExp},
            ::Platform::Json::Field{"total_favorite_point", &RFighterInfoRow::TotalFavoritePoint}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Row
