#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Account {

// Body of POST "/user/create".
struct UserCreatePostRequest {
    std::int32_t Platform = 0;  // the device platform number; this client sends 1

    bool operator==(const UserCreatePostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"platform", &UserCreatePostRequest::Platform}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Account
