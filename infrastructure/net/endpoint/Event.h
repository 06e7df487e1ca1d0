#pragma once

#include <optional>
#include <string>

#include "infrastructure/net/endpoint/PathText.h"

namespace VRDA::Infrastructure::Networking::API::EndPoint {

// Game-server paths of events.
class Event {
public:
    Event() = delete;

    // Relative (no leading slash), as are the other event paths: resolved against the base address.
    static std::string OutbreakBattle(int EventId) {
        return "event/outbreakBattle/" + std::to_string(EventId);
    }

    static std::string RankingRewardBorder(int EventId) {
        return "event/" + std::to_string(EventId) + "/ranking/reward/border";
    }

    // With "?user_id=" and the percent-encoded user id when one is given (also an empty one).
    static std::string Ranking(int EventId, const std::optional<std::string>& UserId) {
        std::string path = "event/" + std::to_string(EventId) + "/ranking";
        if (UserId) {
            path += "?user_id=" + QueryValue(*UserId);
        }
        return path;
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::EndPoint
