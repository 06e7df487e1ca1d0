/*
 * Holds fixed request paths as shared string constants; the deleted constructor leaves the class
 * usable purely as a scope.
 */
#pragma once

#include <string>

namespace VRDA::Infrastructure::Networking::API::EndPoint {

// Game-server paths of gacha draws.
class Gacha {
public:
    Gacha() = delete;

    static inline const std::string List = "/gacha/list";
    static inline const std::string Draw = "/gacha/draw";
    static inline const std::string DrawSelect = "/gacha/drawSelect";
};

}  // namespace VRDA::Infrastructure::Networking::API::EndPoint
