/*
 * Holds fixed paths as inline members, so including this header in many files still yields one
 * string per path.
 */
#pragma once

#include <string>

namespace VRDA::Infrastructure::Networking::API::EndPoint {

// Game-server paths of missions.
class Mission {
public:
    Mission() = delete;

    static inline const std::string List = "/mission/list";
    static inline const std::string Receive = "/mission/receive";
};

}  // namespace VRDA::Infrastructure::Networking::API::EndPoint
