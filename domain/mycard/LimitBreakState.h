#pragma once

#include <cstdint>

namespace VRDA::Domain::MyCard {

// How often a card's level cap has been broken; Second is the last state.
enum class LimitBreakState : std::int32_t {
    None = 0,
    First = 1,
    Second = 2,
};

}  // namespace VRDA::Domain::MyCard
