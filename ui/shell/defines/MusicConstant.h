#pragma once

#include <cstdint>

namespace VRDA::UI::Defines {

// What the music screen keeps per track.
class MusicConstant {
public:
    MusicConstant() = delete;

    enum class PlayState : std::int32_t { Play = 1, Pause = 2, Stop = 3 };
};

}  // namespace VRDA::UI::Defines
