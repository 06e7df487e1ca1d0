#pragma once

#include <cstdint>
#include <tuple>

#include "platform/core/DateTime.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Row {

// One card the player owns.
struct RCardInfoRow {
    std::int64_t CardUid = 0;      // the owned card
    std::int32_t CardId = 0;       // the master card
    std::int32_t Rank = 0;         // the card's level
    std::int32_t Awakening = 0;    // 0 to 3
    std::int32_t LimitBreak = 0;   // 0 to 2
    std::int32_t CardGraphic = 0;  // 0 the picture before awakening, 1 after
    std::int32_t Status = 0;
    std::int32_t IsLock = 0;        // 1 when locked
    ::Platform::DateTime CreateAt;  // when the card was acquired

    bool operator==(const RCardInfoRow&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"card_uid", &RCardInfoRow::CardUid},
                          ::Platform::Json::Field{"card_id", &RCardInfoRow::CardId},
                          ::Platform::Json::Field{"rank", &RCardInfoRow::Rank},
                          ::Platform::Json::Field{"awakening", &RCardInfoRow::Awakening},
                          ::Platform::Json::Field{"limit_break", &RCardInfoRow::LimitBreak},
                          ::Platform::Json::Field{"card_graphic", &RCardInfoRow::CardGraphic},
                          ::Platform::Json::Field{"status", &RCardInfoRow::Status},
                          ::Platform::Json::Field{"is_lock", &RCardInfoRow::IsLock},
                          ::Platform::Json::Field{"create_at", &RCardInfoRow::CreateAt}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Row
