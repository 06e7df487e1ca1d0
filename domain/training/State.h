#pragma once

#include <cstdint>

namespace VRDA::Domain::Training {

// A training's clear state as the server reports it.
enum class State : std::int32_t {
    New = 0,
    Incomplete = 1,
    Completed = 2,
    Locked = 3,
};

}  // namespace VRDA::Domain::Training
