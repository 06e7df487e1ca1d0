/*
 * Models the unlocked voices as an optional list of entries, each with an id, a creation time and
 * a finish time that may be missing. The entry is declared ahead of the list member because the
 * vector names it as its element type.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Album {

// Reply of GET "/album/voice/list": one entry per unlocked voice.
struct AlbumVoiceListGetResponse {
    struct ActivateGetResponse {
        std::int32_t VoiceId = 0;
        ::Platform::DateTime CreateAt;
        // AlbumVoiceFinishPostRequest reports the opening that ends this state. Test the optional
        // before reading the time.
        std::optional<::Platform::DateTime> FinishAt;  // none while the voice is new

        bool operator==(const ActivateGetResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"voice_id", &ActivateGetResponse::VoiceId},
                              ::Platform::Json::Field{"create_at", &ActivateGetResponse::CreateAt},
                              ::Platform::Json::Field{"finish_at", &ActivateGetResponse::FinishAt}};
        }
    };

    // No list and an empty list are different values and compare unequal.
    std::optional<std::vector<ActivateGetResponse>> Activates;

    bool operator==(const AlbumVoiceListGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"activates", &AlbumVoiceListGetResponse::Activates}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Album
