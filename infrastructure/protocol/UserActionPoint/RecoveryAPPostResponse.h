#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::UserActionPoint {

// Reply of POST "/recovery/AP" (an empty body): the TP gauge recovered with premium currency.
struct RecoveryAPPostResponse {
    std::optional<std::string> Target;
    std::int32_t Result = 0;  // the recovery amount
    std::int32_t CrystalQuantity = 0;

    bool operator==(const RecoveryAPPostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"target", &RecoveryAPPostResponse::Target},
            ::Platform::Json::Field{"result", &RecoveryAPPostResponse::Result},
            ::Platform::Json::Field{"crystal_quantity", &RecoveryAPPostResponse::CrystalQuantity}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::UserActionPoint
