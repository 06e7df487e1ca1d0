/*
 * Describes the JSON that answers a favourite team update: the category, the team number and a
 * list of slots. A slot is a card with its picture and has no fighter, which sets it apart from
 * the replies to the fight and training updates.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Team {

// Reply of the favourite team update; only its success is used.
struct TeamUpdateFavoritePostResponse {
    // One stored slot.
    struct EntryPostResponse {
        std::optional<std::int64_t> CardUid;
        // Optional apart from CardUid, so the type allows a card without a picture number; a
        // reader has to test both.
        std::optional<std::int32_t> CardGraphic;

        bool operator==(const EntryPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"card_uid", &EntryPostResponse::CardUid},
                              ::Platform::Json::Field{"card_graphic", &EntryPostResponse::CardGraphic}};
        }
    };

    std::optional<std::string> Category;
    std::int32_t TeamNum = 0;
    std::optional<std::vector<EntryPostResponse>> Entry;

    // Category and Entry are compared as optionals: two without a value are equal, and one without
    // a value differs from an empty string or list.
    bool operator==(const TeamUpdateFavoritePostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"category", &TeamUpdateFavoritePostResponse::Category},
                          ::Platform::Json::Field{"team_num", &TeamUpdateFavoritePostResponse::TeamNum},
                          ::Platform::Json::Field{"entry", &TeamUpdateFavoritePostResponse::Entry}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Team
