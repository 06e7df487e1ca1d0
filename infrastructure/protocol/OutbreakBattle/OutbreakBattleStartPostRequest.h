/*
 * Carries the two choices that start a fight, the event and the team, and pairs them with their
 * JSON keys.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle {

// Body of POST "/outbreakBattle/start".
struct OutbreakBattleStartPostRequest {
    std::int32_t EventId = 0;
    // The default 0 is outside the range, so the sender has to set a team.
    std::int32_t TeamNum = 0;  // 1 to 4

    bool operator==(const OutbreakBattleStartPostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"event_id", &OutbreakBattleStartPostRequest::EventId},
                          ::Platform::Json::Field{"team_num", &OutbreakBattleStartPostRequest::TeamNum}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle
