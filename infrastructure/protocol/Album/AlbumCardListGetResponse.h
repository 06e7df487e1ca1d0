/*
 * Wraps the unlocked cards in one optional list under "album_cards". The entry type is a shared
 * row, EAlbumCardRow, where the music, still and voice lists nest their own entry struct.
 */
#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "infrastructure/protocol/Row/EAlbumCardRow.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Album {

// Reply of GET "/album/card/list": one entry per unlocked card.
struct AlbumCardListGetResponse {
    // An absent list and an empty one are different values here, so test the optional before going
    // through it.
    std::optional<std::vector<Row::EAlbumCardRow>> AlbumCards;

    bool operator==(const AlbumCardListGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"album_cards", &AlbumCardListGetResponse::AlbumCards}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Album
