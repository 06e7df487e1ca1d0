/*
 * Holds constant team paths and builds the support path from a team number.
 */
#pragma once

#include <string>

#include "infrastructure/net/endpoint/PathText.h"

namespace VRDA::Infrastructure::Networking::API::EndPoint {

// Game-server paths of teams.
class Team {
public:
    Team() = delete;

    static inline const std::string List = "/team/list";
    static inline const std::string Update = "/team/update";

    // The number arrives as text, so PathSegment checks it: "3" gives "/team/support/3", "3?x"
    // throws.
    static std::string Support(const std::string& TeamNum) { return "/team/support/" + PathSegment(TeamNum); }
};

}  // namespace VRDA::Infrastructure::Networking::API::EndPoint
