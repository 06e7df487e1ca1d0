#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Card {

// Body of POST "/card/lock", for locking and unlocking.
struct CardLockPostRequest {
    std::int64_t CardUid = 0;
    std::int32_t IsLock = 0;  // the state after the change: 1 locked, 0 unlocked

    bool operator==(const CardLockPostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"card_uid", &CardLockPostRequest::CardUid},
                          ::Platform::Json::Field{"is_lock", &CardLockPostRequest::IsLock}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Card
