#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Mission {

// Body of POST "/mission/receive": one mission, or every completed one at once.
struct MissionReceivePostRequest {
    std::optional<std::vector<std::int32_t>> MissionIds;

    bool operator==(const MissionReceivePostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"mission_ids", &MissionReceivePostRequest::MissionIds}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Mission
