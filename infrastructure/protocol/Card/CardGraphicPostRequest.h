/*
 * Pairs each member of a plain value record with its JSON key, so that message code can walk the
 * members without knowing the type by name.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Card {

// Body of POST "/card/graphic"; no operation sends it yet.
struct CardGraphicPostRequest {
    std::int64_t CardUid = 0;
    std::int32_t CardGraphic = 0;

    bool operator==(const CardGraphicPostRequest&) const = default;

    // Static, so the keys can be listed without an instance.
    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"card_uid", &CardGraphicPostRequest::CardUid},
                          ::Platform::Json::Field{"card_graphic", &CardGraphicPostRequest::CardGraphic}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Card
