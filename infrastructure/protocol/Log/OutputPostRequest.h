#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Log {

// One play event for the server's log, posted to "/log/output".
struct OutputPostRequest {
    std::int32_t LogCategory = 0;       // a LogCategory value
    std::optional<std::string> Id;      // the voice or music id as decimal digits
    std::optional<std::string> Option;  // sent as the empty string

    bool operator==(const OutputPostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"log_category", &OutputPostRequest::LogCategory},
                          ::Platform::Json::Field{"id", &OutputPostRequest::Id},
                          ::Platform::Json::Field{"option", &OutputPostRequest::Option}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Log
