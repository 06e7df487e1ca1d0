/*
 * Plain record of the run's identity, its progress number and a possible event, with one JSON key
 * for each member.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Training {

// Reply of POST "/training/progress".
struct TrainingSaveProgressPostResponse {
    std::optional<std::string> HashKey;
    std::int32_t TrainingId = 0;
    std::int32_t TrainingNumber = 0;
    // The default is also the "none" value, so a default-built reply reports no event.
    std::int32_t EventId = 0;  // the event whose intruder fight this step set off; 0 none

    bool operator==(const TrainingSaveProgressPostResponse&) const = default;

    // A new member needs an entry here as well, since operator== picks it up by itself but this
    // table does not.
    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"hash_key", &TrainingSaveProgressPostResponse::HashKey},
            ::Platform::Json::Field{"training_id", &TrainingSaveProgressPostResponse::TrainingId},
            ::Platform::Json::Field{"training_number", &TrainingSaveProgressPostResponse::TrainingNumber},
            ::Platform::Json::Field{"event_id", &TrainingSaveProgressPostResponse::EventId}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Training
