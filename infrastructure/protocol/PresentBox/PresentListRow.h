#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "infrastructure/protocol/Row/RewardRow.h"
#include "platform/core/DateTime.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::PresentBox {

// One present, in the list, history and receive replies.
struct PresentListRow {
    std::int64_t PresentBoxId = 0;      // sent back to receive it
    std::optional<std::string> Reason;  // shown as its description
    ::Platform::DateTime CreateAt;
    std::optional<::Platform::DateTime> ExpireAt;   // none: the present does not expire
    std::optional<::Platform::DateTime> ReceiveAt;  // none while it waits
    Row::RewardRow Reward;

    bool operator==(const PresentListRow&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"present_box_id", &PresentListRow::PresentBoxId},
                          ::Platform::Json::Field{"reason", &PresentListRow::Reason},
                          ::Platform::Json::Field{"create_at", &PresentListRow::CreateAt},
                          ::Platform::Json::Field{"expire_at", &PresentListRow::ExpireAt},
                          ::Platform::Json::Field{"receive_at", &PresentListRow::ReceiveAt},
                          ::Platform::Json::Field{"reward", &PresentListRow::Reward}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::PresentBox
