/*
 * Holds the fixed paths for listing, starting and finishing a fight, each resolved against the
 * base address when a request is sent.
 */
#pragma once

#include <string>

namespace VRDA::Infrastructure::Networking::API::EndPoint {

// Game-server paths of fights.
class Battle {
public:
    Battle() = delete;

    static inline const std::string List = "/battle/list";
    static inline const std::string BattleStart = "/battle/start";
    static inline const std::string BattleFinish = "/battle/finish";
};

}  // namespace VRDA::Infrastructure::Networking::API::EndPoint
