/*
 * Holds fixed paths for listing and changing owned cards; they carry no card id, so what a call
 * acts on has to travel outside the path.
 */
#pragma once

#include <string>

namespace VRDA::Infrastructure::Networking::API::EndPoint {

// Game-server paths of owned cards.
class Card {
public:
    Card() = delete;

    static inline const std::string List = "/card/list";
    static inline const std::string Sale = "/card/sale";
    static inline const std::string LevelUp = "/card/levelUp";
    // Nothing sends it.
    static inline const std::string Graphic = "/card/graphic";
    static inline const std::string Lock = "/card/lock";
    static inline const std::string LimitBreak = "/card/limitBreak";
    // Awakening has separate paths for cards and items, so the caller chooses by what is spent.
    static inline const std::string AwakeByCard = "/card/awakeByCard";
    static inline const std::string AwakeByItem = "/card/awakeByItem";
};

}  // namespace VRDA::Infrastructure::Networking::API::EndPoint
