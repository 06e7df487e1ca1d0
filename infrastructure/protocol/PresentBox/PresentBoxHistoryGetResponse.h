/*
 * Pairs the history reply's one member with its JSON key, which makes it a record that
 * MessageFormatter can serve.
 */
#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "infrastructure/protocol/PresentBox/PresentListRow.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::PresentBox {

// Reply of GET "/presentBox/history": the presents received earlier.
struct PresentBoxHistoryGetResponse {
    // No value stands for null, while [] reads as an empty list; operator== tells the two apart.
    std::optional<std::vector<PresentListRow>> PresentList;

    bool operator==(const PresentBoxHistoryGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"present_list", &PresentBoxHistoryGetResponse::PresentList}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::PresentBox
