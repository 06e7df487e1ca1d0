#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Team {

// Body of POST "/team/update" that stores one training team; TeamUpdateRequestFactory builds it.
struct TeamUpdateTrainingPostRequest {
    // One training-team slot, always with a fighter in a sent request.
    struct EntryPostResponse {
        std::optional<std::int32_t> FighterId;

        bool operator==(const EntryPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"fighter_id", &EntryPostResponse::FighterId}};
        }
    };

    std::optional<std::string> Category;  // "training"
    std::int32_t TeamNum = 0;
    std::optional<std::vector<EntryPostResponse>> Entry;  // the filled slots in slot order

    bool operator==(const TeamUpdateTrainingPostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"category", &TeamUpdateTrainingPostRequest::Category},
                          ::Platform::Json::Field{"team_num", &TeamUpdateTrainingPostRequest::TeamNum},
                          ::Platform::Json::Field{"entry", &TeamUpdateTrainingPostRequest::Entry}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Team
