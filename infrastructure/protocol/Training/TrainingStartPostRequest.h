/*
 * Plain record that names the training to start and the team to take into it.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Training {

// Body of POST "/training/start".
struct TrainingStartPostRequest {
    std::int32_t TrainingId = 0;
    // The default 0 lies outside this range, so a team number has to be set before the body is
    // sent.
    std::int32_t TeamNum = 0;  // 1 to 4

    bool operator==(const TrainingStartPostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"training_id", &TrainingStartPostRequest::TrainingId},
                          ::Platform::Json::Field{"team_num", &TrainingStartPostRequest::TeamNum}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Training
