#pragma once

#include <cstdint>

namespace VRDA::Domain::Mission {

// Where a mission stands at the server.
enum class State : std::int32_t {
    Incomplete = 0,
    // The target is reached and the reward not yet received.
    Completed = 1,
    Received = 2,
};

}  // namespace VRDA::Domain::Mission
