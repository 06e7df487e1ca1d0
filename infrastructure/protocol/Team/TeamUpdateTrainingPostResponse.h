/*
 * Describes the JSON that answers a training team update: the category, the team number and a list
 * of slots, each with a fighter id and nothing else.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Team {

// Reply of the training team update; only its success is used.
struct TeamUpdateTrainingPostResponse {
    // One stored slot.
    struct EntryPostResponse {
        std::optional<std::int32_t> FighterId;

        bool operator==(const EntryPostResponse&) const = default;

        static constexpr auto JsonFields() {
            // The braces deduce a tuple of one element here, so the result has the same form as
            // the longer field lists.
            return std::tuple{::Platform::Json::Field{"fighter_id", &EntryPostResponse::FighterId}};
        }
    };

    std::optional<std::string> Category;
    std::int32_t TeamNum = 0;
    // EntryPostResponse is the type nested in this reply, not the one of the same name in the
    // request.
    std::optional<std::vector<EntryPostResponse>> Entry;

    bool operator==(const TeamUpdateTrainingPostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"category", &TeamUpdateTrainingPostResponse::Category},
                          ::Platform::Json::Field{"team_num", &TeamUpdateTrainingPostResponse::TeamNum},
                          ::Platform::Json::Field{"entry", &TeamUpdateTrainingPostResponse::Entry}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Team
