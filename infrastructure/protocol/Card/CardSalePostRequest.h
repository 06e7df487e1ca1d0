/*
 * Holds a list of card numbers under the single key card_uids.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Card {

// Body of POST "/card/sale".
struct CardSalePostRequest {
    // None by default, which differs from an empty list: a caller must assign a vector before
    // adding numbers to it.
    std::optional<std::vector<std::int64_t>> CardUids;

    bool operator==(const CardSalePostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"card_uids", &CardSalePostRequest::CardUids}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Card
