#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "platform/core/DateTime.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Row {

// One card of the card album.
struct EAlbumCardRow {
    std::int32_t CardId = 0;
    std::int32_t IsAwaked = 0;  // 1 when the album shows the card awakened
    ::Platform::DateTime CreateAt;
    std::optional<::Platform::DateTime> FinishAt;  // none while the player has not looked at the entry

    bool operator==(const EAlbumCardRow&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"card_id", &EAlbumCardRow::CardId},
                          ::Platform::Json::Field{"is_awaked", &EAlbumCardRow::IsAwaked},
                          ::Platform::Json::Field{"create_at", &EAlbumCardRow::CreateAt},
                          ::Platform::Json::Field{"finish_at", &EAlbumCardRow::FinishAt}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Row
