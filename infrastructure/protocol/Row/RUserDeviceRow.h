/*
 * Holds two optional texts and a number for one device, mapped to JSON by MessageFormatter through
 * JsonFields().
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Row {

// A user's device registration.
struct RUserDeviceRow {
    std::optional<std::string> UserHash;
    std::optional<std::string> AuthKey;
    std::int32_t Platform = 0;

    bool operator==(const RUserDeviceRow&) const = default;

    // A missing text is still written, as null: with both empty the row gives
    // {"user_hash":null,"auth_key":null,"platform":0}.
    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"user_hash", &RUserDeviceRow::UserHash},
                          ::Platform::Json::Field{"auth_key", &RUserDeviceRow::AuthKey},
                          ::Platform::Json::Field{"platform", &RUserDeviceRow::Platform}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Row
