#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Team {

// Body of POST "/team/update" that stores one favourite team; TeamUpdateRequestFactory builds it.
struct TeamUpdateFavoritePostRequest {
    // One favourite slot, always with a card in a sent request.
    struct EntryPostResponse {
        std::optional<std::int64_t> CardUid;
        std::optional<std::int32_t> CardGraphic;  // 1 the awakened picture, 0 the normal one

        bool operator==(const EntryPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"card_uid", &EntryPostResponse::CardUid},
                              ::Platform::Json::Field{"card_graphic", &EntryPostResponse::CardGraphic}};
        }
    };

    std::optional<std::string> Category;  // "favorite"
    std::int32_t TeamNum = 0;
    std::optional<std::vector<EntryPostResponse>> Entry;  // the filled slots in slot order

    bool operator==(const TeamUpdateFavoritePostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"category", &TeamUpdateFavoritePostRequest::Category},
                          ::Platform::Json::Field{"team_num", &TeamUpdateFavoritePostRequest::TeamNum},
                          ::Platform::Json::Field{"entry", &TeamUpdateFavoritePostRequest::Entry}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Team
