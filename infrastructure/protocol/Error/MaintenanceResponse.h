#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Error {

// The body of a reply during server maintenance (503).
struct MaintenanceResponse {
    std::optional<std::string> Message;  // text for the player

    bool operator==(const MaintenanceResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"message", &MaintenanceResponse::Message}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Error
