#pragma once

#include <cstdint>

namespace VRDA::Domain::Story {

// The read state of a chapter or an episode.
enum class State : std::int32_t {
    Unopened = 0,
    New = 1,  // unlocked, not read yet
    Read = 2,
};

}  // namespace VRDA::Domain::Story
