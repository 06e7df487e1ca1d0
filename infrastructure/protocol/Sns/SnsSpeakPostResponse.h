/*
 * Holds what a speak call brought back as plain data, with JsonFields listing the JSON key of each
 * member.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "infrastructure/protocol/Sns/SnsHistoryRecord.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Sns {

// Reply of POST "/sns/speak": the entries the server stored, with their times.
struct SnsSpeakPostResponse {
    using SnsHistoriesGetRequest = SnsHistoryRecord<SnsSpeakPostResponse>;

    std::int32_t FighterId = 0;
    // These entries carry CreateAt where the request's carry ResponseSeconds, so the two vector
    // types do not convert into each other.
    std::optional<std::vector<SnsHistoriesGetRequest>> SnsHistories;

    // Vectors compare element by element, so the same entries in another order are unequal.
    bool operator==(const SnsSpeakPostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"fighter_id", &SnsSpeakPostResponse::FighterId},
                          ::Platform::Json::Field{"sns_histories", &SnsSpeakPostResponse::SnsHistories}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Sns
