#pragma once

#include <cstdint>

namespace VRDA::Domain::Music {

// Where a track stands: it only ever moves forward.
enum class LockState : std::int32_t {
    Locked = 0,
    // Unlocked, never listened to.
    NewUnlocked = 1,
    // Listened to.
    Unlocked = 2,
};

}  // namespace VRDA::Domain::Music
