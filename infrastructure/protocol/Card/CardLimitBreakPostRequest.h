/*
 * Wraps one 64-bit card number under the key card_uid.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Card {

// Body of POST "/card/limitBreak".
struct CardLimitBreakPostRequest {
    std::int64_t CardUid = 0;

    bool operator==(const CardLimitBreakPostRequest&) const = default;

    // A tuple even for one field, so a caller can handle it like the longer lists of the other
    // records.
    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"card_uid", &CardLimitBreakPostRequest::CardUid}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Card
