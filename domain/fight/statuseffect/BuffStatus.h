#pragma once

#include <cstdint>

namespace VRDA::Domain::Fight::StatusEffect {

// The up or down mark the fight screens show for a fighter's buff.
enum class BuffStatus : std::int32_t {
    None = 0,
    Up = 1,
    Down = 2,
};

}  // namespace VRDA::Domain::Fight::StatusEffect
