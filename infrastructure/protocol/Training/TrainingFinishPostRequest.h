#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Training {

// Body of POST "/training/finish": the training id comes before the hash key, unlike the progress and
// retire requests.
struct TrainingFinishPostRequest {
    std::int32_t TrainingId = 0;
    std::optional<std::string> HashKey;

    bool operator==(const TrainingFinishPostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"training_id", &TrainingFinishPostRequest::TrainingId},
                          ::Platform::Json::Field{"hash_key", &TrainingFinishPostRequest::HashKey}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Training
