#pragma once

#include <cstdint>

namespace VRDA::Domain::Event {

enum class EventType : std::int32_t {
    // An event with intruder fights and a ranking.
    ChallengerEvent = 1,
    DropEvent = 2,
};

}  // namespace VRDA::Domain::Event
