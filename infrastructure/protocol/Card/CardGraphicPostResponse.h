/*
 * Mirrors the request of the same path as a separate type: same members and same keys, but a value
 * of one cannot be passed where the other is expected.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Card {

// Reply of POST "/card/graphic".
struct CardGraphicPostResponse {
    std::int64_t CardUid = 0;
    std::int32_t CardGraphic = 0;

    bool operator==(const CardGraphicPostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"card_uid", &CardGraphicPostResponse::CardUid},
                          ::Platform::Json::Field{"card_graphic", &CardGraphicPostResponse::CardGraphic}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Card
