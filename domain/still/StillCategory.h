#pragma once

#include <cstdint>

namespace VRDA::Domain::Still {

// What a still illustrates.
enum class StillCategory : std::int32_t {
    // An episode of the main story.
    Main = 0,
    Fighter = 1,
    Card = 2,
    Event = 3,
};

}  // namespace VRDA::Domain::Still
