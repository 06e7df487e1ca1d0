#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Event {

// Reply of GET "event/" + event id + "/ranking", with or without the user id.
struct EventRankingGetResponse {
    // One ranking entry, one player.
    struct RankingGetResponse {
        std::int32_t Rank = 0;
        std::optional<std::string> PlayerName;
        std::int32_t PlayerRank = 0;
        std::int32_t CardId = 0;  // the master card of the player's leader
        std::int32_t CardGraphic = 0;
        std::int32_t TotalEventPoint = 0;

        bool operator==(const RankingGetResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{
                ::Platform::Json::Field{"rank", &RankingGetResponse::Rank},
                ::Platform::Json::Field{"player_name", &RankingGetResponse::PlayerName},
                ::Platform::Json::Field{"player_rank", &RankingGetResponse::PlayerRank},
                ::Platform::Json::Field{"card_id", &RankingGetResponse::CardId},
                ::Platform::Json::Field{"card_graphic", &RankingGetResponse::CardGraphic},
                ::Platform::Json::Field{"total_event_point", &RankingGetResponse::TotalEventPoint}};
        }
    };

    std::optional<std::vector<RankingGetResponse>> Ranking;  // in the server's order

    bool operator==(const EventRankingGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"ranking", &EventRankingGetResponse::Ranking}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Event
