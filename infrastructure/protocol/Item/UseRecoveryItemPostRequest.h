#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Item {

// Body of POST "/item/use/recovery": one TP or FP recovery item used.
struct UseRecoveryItemPostRequest {
    std::int32_t ItemId = 0;

    bool operator==(const UseRecoveryItemPostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"item_id", &UseRecoveryItemPostRequest::ItemId}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Item
