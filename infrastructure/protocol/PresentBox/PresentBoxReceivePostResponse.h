#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "infrastructure/protocol/PresentBox/PresentListRow.h"
#include "infrastructure/protocol/Row/RewardRow.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::PresentBox {

// Reply of POST "/presentBox/receive".
struct PresentBoxReceivePostResponse {
    // Why some of the chosen presents were not received; each flag counts only when it is 1.
    struct ErrorPostResponse {
        std::int32_t IsTimeOut = 0;   // some had expired
        std::int32_t IsOverflow = 0;  // the player's holdings were full

        bool operator==(const ErrorPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"is_time_out", &ErrorPostResponse::IsTimeOut},
                              ::Platform::Json::Field{"is_overflow", &ErrorPostResponse::IsOverflow}};
        }
    };

    std::optional<std::vector<Row::RewardRow>> ResultRewards;  // what the player received
    std::optional<std::vector<PresentListRow>> PresentList;    // what still waits
    std::int32_t TotalCount = 0;
    ErrorPostResponse Errors;

    bool operator==(const PresentBoxReceivePostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"result_rewards", &PresentBoxReceivePostResponse::ResultRewards},
            ::Platform::Json::Field{"present_list", &PresentBoxReceivePostResponse::PresentList},
            ::Platform::Json::Field{"total_count", &PresentBoxReceivePostResponse::TotalCount},
            ::Platform::Json::Field{"errors", &PresentBoxReceivePostResponse::Errors}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::PresentBox
