#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Error {

// The body of a refused request (a 4xx status other than 401 and 426).
struct ErrorResponse {
    std::int32_t Code = 0;  // the eight-digit error code, passed on unchanged

    bool operator==(const ErrorResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"error_code", &ErrorResponse::Code}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Error
