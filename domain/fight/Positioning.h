#pragma once

#include <cstdint>

namespace VRDA::Domain::Fight {

// Where an attack's effect is drawn: on the fighter hit, or over the whole screen.
enum class Positioning : std::int32_t {
    Character = 1,
    Screen = 2,
};

}  // namespace VRDA::Domain::Fight
