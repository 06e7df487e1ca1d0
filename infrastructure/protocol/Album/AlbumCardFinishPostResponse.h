/*
 * Holds the one id that a card finish reply brings back and binds it to "card_id", the same key
 * that the request body uses.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Album {

// Reply of POST "/album/card/finish": the id echoed.
struct AlbumCardFinishPostResponse {
    // Stays 0 until filled in, so a 0 cannot tell an untouched record from a reply that held 0.
    std::int32_t CardId = 0;

    bool operator==(const AlbumCardFinishPostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"card_id", &AlbumCardFinishPostResponse::CardId}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Album
