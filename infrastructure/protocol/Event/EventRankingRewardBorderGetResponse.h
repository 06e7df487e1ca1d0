/*
 * Describes a list of reward ranges in two levels, with optionals at both: the list itself may be
 * none, and so may three of the four numbers of an entry. Only the id is a plain number, so a 0
 * there cannot be told from an id that was never set.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Event {

// Reply of GET "event/" + event id + "/ranking/reward/border".
struct EventRankingRewardBorderGetResponse {
    // One ranking reward range; a number that is none counts as 0.
    struct RankingRewardGetResponse {
        std::int32_t EventRankingRewardRangeId = 0;
        std::optional<std::int32_t> BorderPoint;
        std::optional<std::int32_t> UpperRank;
        std::optional<std::int32_t> LowerRank;

        // None and 0 are unequal here: two entries that differ only in BorderPoint, none against
        // 0, do not match, though both count as 0 for a reader.
        bool operator==(const RankingRewardGetResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"event_ranking_reward_range_id",
                                                      &RankingRewardGetResponse::EventRankingRewardRangeId},
                              ::Platform::Json::Field{"border_point", &RankingRewardGetResponse::BorderPoint},
                              ::Platform::Json::Field{"upper_rank", &RankingRewardGetResponse::UpperRank},
                              ::Platform::Json::Field{"lower_rank", &RankingRewardGetResponse::LowerRank}};
        }
    };

    std::optional<std::vector<RankingRewardGetResponse>> RankingRewards;  // in the server's order

    bool operator==(const EventRankingRewardBorderGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"ranking_rewards", &EventRankingRewardBorderGetResponse::RankingRewards}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Event
