/*
 * Plain record of a run key and a training id, compared by value and mapped to JSON through a
 * field table.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Training {

// Reply of POST "/training/retire"; nothing of it is read.
struct TrainingRetirePostResponse {
    // Unset is a state of its own: two unset keys compare equal, and an unset key differs from any
    // set one.
    std::optional<std::string> HashKey;
    std::int32_t TrainingId = 0;

    bool operator==(const TrainingRetirePostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"hash_key", &TrainingRetirePostResponse::HashKey},
                          ::Platform::Json::Field{"training_id", &TrainingRetirePostResponse::TrainingId}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Training
