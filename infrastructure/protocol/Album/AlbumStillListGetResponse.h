/*
 * Models the unlocked stills as an optional list of entries, each with an id, a creation time and
 * a finish time that may be missing. Apart from the id and its key "still_id", the layout matches
 * the music and voice lists, so a change to the shared keys concerns all three.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Album {

// Reply of GET "/album/still/list": one entry per unlocked still.
struct AlbumStillListGetResponse {
    struct ActivateGetResponse {
        std::int32_t StillId = 0;
        ::Platform::DateTime CreateAt;
        // AlbumStillFinishPostRequest reports the opening that ends this state. Test the optional
        // before reading the time.
        std::optional<::Platform::DateTime> FinishAt;  // none while the still is new

        bool operator==(const ActivateGetResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"still_id", &ActivateGetResponse::StillId},
                              ::Platform::Json::Field{"create_at", &ActivateGetResponse::CreateAt},
                              ::Platform::Json::Field{"finish_at", &ActivateGetResponse::FinishAt}};
        }
    };

    // No list and an empty list are different values and compare unequal.
    std::optional<std::vector<ActivateGetResponse>> Activates;

    bool operator==(const AlbumStillListGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"activates", &AlbumStillListGetResponse::Activates}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Album
