/*
 * Models the unlocked music as an optional list of entries, each with an id, a creation time and a
 * finish time that may be missing. The outer record and its entry describe their own keys, so the
 * list is read through two JsonFields tables.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Album {

// Reply of GET "/album/music/list": one entry per unlocked music.
struct AlbumMusicListGetResponse {
    struct ActivateGetResponse {
        std::int32_t MusicId = 0;
        ::Platform::DateTime CreateAt;
        // AlbumMusicFinishPostRequest reports the opening that ends this state. Test the optional
        // before reading the time.
        std::optional<::Platform::DateTime> FinishAt;  // none while the music is new

        bool operator==(const ActivateGetResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"music_id", &ActivateGetResponse::MusicId},
                              ::Platform::Json::Field{"create_at", &ActivateGetResponse::CreateAt},
                              ::Platform::Json::Field{"finish_at", &ActivateGetResponse::FinishAt}};
        }
    };

    // No list and an empty list are different values and compare unequal.
    std::optional<std::vector<ActivateGetResponse>> Activates;

    bool operator==(const AlbumMusicListGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"activates", &AlbumMusicListGetResponse::Activates}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Album
