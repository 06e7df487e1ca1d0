#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "infrastructure/protocol/Row/RCardInfoRow.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Team {

// Reply of GET "/team/support/" + team number.
struct TeamSupportGetResponse {
    std::optional<std::vector<Row::RCardInfoRow>> Cards;  // the support cards; only their card uids are read

    bool operator==(const TeamSupportGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"cards", &TeamSupportGetResponse::Cards}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Team
