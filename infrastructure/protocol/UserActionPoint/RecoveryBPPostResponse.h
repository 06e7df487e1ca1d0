#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::UserActionPoint {

// Reply of POST "/recovery/BP" (an empty body): the FP gauge recovered with premium currency.
struct RecoveryBPPostResponse {
    std::optional<std::string> Target;
    std::int32_t Result = 0;  // the recovery amount
    std::int32_t CrystalQuantity = 0;

    bool operator==(const RecoveryBPPostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"target", &RecoveryBPPostResponse::Target},
            ::Platform::Json::Field{"result", &RecoveryBPPostResponse::Result},
            ::Platform::Json::Field{"crystal_quantity", &RecoveryBPPostResponse::CrystalQuantity}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::UserActionPoint
