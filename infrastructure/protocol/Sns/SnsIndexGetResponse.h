/*
 * Models the decoded fighter overview as plain data, with JsonFields pairing each JSON key with
 * the member that holds its value.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "infrastructure/protocol/Sns/SnsHistoryRecord.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Sns {

// Reply of GET "/sns": the fighters the player can write to.
struct SnsIndexGetResponse {
    using SnsHistoriesGetRequest = SnsHistoryRecord<SnsIndexGetResponse>;

    std::int32_t FavoriteFighterId = 0;
    // Keeps an absent list (nullopt) apart from an empty one, so test for a value before
    // iterating.
    std::optional<std::vector<std::int32_t>> FighterIds;
    std::optional<std::vector<SnsHistoriesGetRequest>> SnsHistories;

    // Memberwise, so nullopt in one reply and an empty vector in the other make the two unequal.
    bool operator==(const SnsIndexGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"favorite_fighter_id", &SnsIndexGetResponse::FavoriteFighterId},
            ::Platform::Json::Field{"fighter_ids", &SnsIndexGetResponse::FighterIds},
            ::Platform::Json::Field{"sns_histories", &SnsIndexGetResponse::SnsHistories}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Sns
