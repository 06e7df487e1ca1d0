#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/core/DateTime.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Event {

// Reply of GET "event/outbreakBattle/" + event id: the player's standing in the event.
struct EventIndexGetResponse {
    // The open intruder fight.
    struct CurrentBattleGetRequest {
        ::Platform::DateTime ExpireAt;  // the fight counts as open only before this time

        bool operator==(const CurrentBattleGetRequest&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"expire_at", &CurrentBattleGetRequest::ExpireAt}};
        }
    };

    std::optional<std::string> SnapshotVersion;
    // the open intruder fight; none when there is none
    std::optional<CurrentBattleGetRequest> CurrentBattle;
    std::int32_t TotalEventPoint = 0;
    std::int32_t NextTargetPoint = 0;
    std::optional<std::int32_t> CurrentRank;  // the player's ranking position; none counts as 0

    bool operator==(const EventIndexGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"snapshot_version", &EventIndexGetResponse::SnapshotVersion},
            ::Platform::Json::Field{"current_battle", &EventIndexGetResponse::CurrentBattle},
            ::Platform::Json::Field{"total_event_point", &EventIndexGetResponse::TotalEventPoint},
            ::Platform::Json::Field{"next_target_point", &EventIndexGetResponse::NextTargetPoint},
            ::Platform::Json::Field{"current_rank", &EventIndexGetResponse::CurrentRank}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Event
