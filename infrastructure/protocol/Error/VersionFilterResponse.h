#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Error {

// The body of a reply refusing an outdated client (426).
struct VersionFilterResponse {
    std::optional<std::string> Target;   // "app" or "asset"
    std::optional<std::string> Require;  // for "asset": the required asset version, year.month.day.number

    bool operator==(const VersionFilterResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"target", &VersionFilterResponse::Target},
                          ::Platform::Json::Field{"require", &VersionFilterResponse::Require}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Error
