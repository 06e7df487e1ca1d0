/*
 * Ties the two card ids of an awakening request to their JSON keys through JsonFields.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Card {

// Body of POST "/card/awakeByCard".
struct CardAwakeByCardPostRequest {
    std::int64_t CardUid = 0;
    // Has the same type as CardUid, so swapping the two still compiles but offers the wrong card
    // for consumption.
    std::int64_t MaterialCardUid = 0;  // the owned card consumed as material

    bool operator==(const CardAwakeByCardPostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"card_uid", &CardAwakeByCardPostRequest::CardUid},
            ::Platform::Json::Field{"material_card_uid", &CardAwakeByCardPostRequest::MaterialCardUid}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Card
