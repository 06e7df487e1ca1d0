#pragma once

#include <cstdint>

namespace VRDA::Domain::Fight {

// A fight's clear state as the server reports it in the fight list.
enum class State : std::int32_t {
    New = 0,
    Incomplete = 1,
    Completed = 2,
    Locked = 3,
};

}  // namespace VRDA::Domain::Fight
