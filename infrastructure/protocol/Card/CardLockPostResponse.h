/*
 * Holds a card number and a lock state as plain numbers under the keys of the matching request.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Card {

// Reply of POST "/card/lock".
struct CardLockPostResponse {
    std::int64_t CardUid = 0;
    std::int32_t IsLock = 0;

    // Compares IsLock as a number, so 1 and 2 differ though both are nonzero.
    bool operator==(const CardLockPostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"card_uid", &CardLockPostResponse::CardUid},
                          ::Platform::Json::Field{"is_lock", &CardLockPostResponse::IsLock}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Card
