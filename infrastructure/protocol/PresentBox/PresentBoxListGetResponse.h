#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "infrastructure/protocol/PresentBox/PresentListRow.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::PresentBox {

// Reply of GET "/presentBox/list": the presents waiting in the box.
struct PresentBoxListGetResponse {
    std::optional<std::vector<PresentListRow>> PresentList;
    std::int32_t TotalCount = 0;  // may exceed what the list holds

    bool operator==(const PresentBoxListGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"present_list", &PresentBoxListGetResponse::PresentList},
                          ::Platform::Json::Field{"total_count", &PresentBoxListGetResponse::TotalCount}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::PresentBox
