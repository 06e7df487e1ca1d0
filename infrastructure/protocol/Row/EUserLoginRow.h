/*
 * Keeps the values of one login as the JSON carries them, with JsonFields() as the list by which
 * MessageFormatter finds each member and its key.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/core/DateTime.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Row {

// A user's login record.
struct EUserLoginRow {
    // An empty optional is written as null, which is distinct from an empty text; equality keeps
    // the two apart as well.
    std::optional<std::string> UserHash;
    std::optional<std::string> AuthKey;
    std::int32_t Platform = 0;
    ::Platform::DateTime LoginAt;
    std::int32_t TotalLoginDays = 0;

    bool operator==(const EUserLoginRow&) const = default;

    // The two texts keep this record off the in-place path, so LoginAt is written by the
    // resolver's formatter for date-times.
    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"user_hash", &EUserLoginRow::UserHash},
                          ::Platform::Json::Field{"auth_key", &EUserLoginRow::AuthKey},
                          ::Platform::Json::Field{"platform", &EUserLoginRow::Platform},
                          ::Platform::Json::Field{"login_at", &EUserLoginRow::LoginAt},
                          ::Platform::Json::Field{"total_login_days", &EUserLoginRow::TotalLoginDays}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Row
