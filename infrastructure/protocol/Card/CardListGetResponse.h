/*
 * Wraps a list of card rows under one key, cards, and keeps a missing list apart from an empty
 * one.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "infrastructure/protocol/Row/RCardInfoRow.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Card {

// Reply of GET "/card/list".
struct CardListGetResponse {
    std::optional<std::vector<Row::RCardInfoRow>> Cards;  // every card the player owns

    // None and an empty list are unequal, and the order of the cards counts.
    bool operator==(const CardListGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"cards", &CardListGetResponse::Cards}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Card
