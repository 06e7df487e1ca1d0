/*
 * Lists voices by id, each with a creation time and an optional finish time. The inner record
 * describes one entry and the outer one wraps the list under a single key.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Fighter {

// Reply of GET "/fighter/voice/" + voice category + "/" + fighter id.
struct FighterVoiceGetResponse {
    // One unlocked voice.
    struct ActivateGetResponse {
        std::int32_t VoiceId = 0;
        ::Platform::DateTime CreateAt;
        // Without a value the entry carries no finish time, so test it before reading; CreateAt
        // has no such empty state.
        std::optional<::Platform::DateTime> FinishAt;

        bool operator==(const ActivateGetResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"voice_id", &ActivateGetResponse::VoiceId},
                              ::Platform::Json::Field{"create_at", &ActivateGetResponse::CreateAt},
                              ::Platform::Json::Field{"finish_at", &ActivateGetResponse::FinishAt}};
        }
    };

    std::optional<std::vector<ActivateGetResponse>> Activates;  // the voices the player has unlocked

    // An absent list and a present but empty one compare unequal.
    bool operator==(const FighterVoiceGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"activates", &FighterVoiceGetResponse::Activates}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Fighter
