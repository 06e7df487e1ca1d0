/*
 * Holds one fighter's conversation as plain data, tied to its JSON keys by the pairs JsonFields
 * returns.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "infrastructure/protocol/Sns/SnsHistoryRecord.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Sns {

// Reply of GET "/sns/list/" followed by a fighter id: the conversation with that fighter.
struct SnsListGetResponse {
    using SnsHistoriesGetRequest = SnsHistoryRecord<SnsListGetResponse>;

    std::int32_t FighterId = 0;
    // The record template takes this struct purely as a tag, so naming it here while it is still
    // incomplete is fine.
    std::optional<std::vector<SnsHistoriesGetRequest>> SnsHistories;

    bool operator==(const SnsListGetResponse&) const = default;

    // A member left out of this tuple would still count in operator== but have no JSON key.
    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"fighter_id", &SnsListGetResponse::FighterId},
                          ::Platform::Json::Field{"sns_histories", &SnsListGetResponse::SnsHistories}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Sns
