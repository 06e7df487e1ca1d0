/*
 * Holds the constant paths of a fight's steps and builds the one path that depends on an event.
 */
#pragma once

#include <string>

#include "infrastructure/net/endpoint/PathText.h"

namespace VRDA::Infrastructure::Networking::API::EndPoint {

// Game-server paths of intruder fights.
class OutbreakBattle {
public:
    OutbreakBattle() = delete;

    static inline const std::string Start = "/outbreakBattle/start";
    static inline const std::string Finish = "/outbreakBattle/finish";
    static inline const std::string Retire = "/outbreakBattle/retire";
    static inline const std::string Cancel = "/outbreakBattle/cancel";

    // Event 7 gives "/outbreakBattle/current/7". Decimal digits and a minus sign need no escaping,
    // so PathSegment is not called.
    static std::string Current(int EventId) { return "/outbreakBattle/current/" + std::to_string(EventId); }
};

}  // namespace VRDA::Infrastructure::Networking::API::EndPoint
