#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::PresentBox {

// Body of POST "/presentBox/receive": the chosen presents, in the order given.
struct PresentBoxReceivePostRequest {
    std::optional<std::vector<std::int64_t>> PresentBoxIds;

    bool operator==(const PresentBoxReceivePostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"present_box_ids", &PresentBoxReceivePostRequest::PresentBoxIds}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::PresentBox
