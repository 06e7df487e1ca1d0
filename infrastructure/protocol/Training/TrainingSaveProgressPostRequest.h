/*
 * Identifies a run by its key and training id, and carries no count of the targets broken.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Training {

// Body of POST "/training/progress", sent after each broken target.
struct TrainingSaveProgressPostRequest {
    std::optional<std::string> HashKey;
    std::int32_t TrainingId = 0;

    // Memberwise, so two bodies for the same training with different keys are unequal.
    bool operator==(const TrainingSaveProgressPostRequest&) const = default;

    // Holds member pointers, not values, so one table serves every instance.
    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"hash_key", &TrainingSaveProgressPostRequest::HashKey},
            ::Platform::Json::Field{"training_id", &TrainingSaveProgressPostRequest::TrainingId}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Training
