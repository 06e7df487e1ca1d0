#pragma once

#include <cstdint>

namespace VRDA::Domain::Algorithm::Ramdom {

// The one random generator of the game logic: fight and training simulations, the daily bonus
// picks, messenger replies. Its seed differs in every run; nothing replays a sequence.
class RandomProvider {
public:
    RandomProvider() = delete;

    // Uniform in min <= r < max; min when min equals max (a draw is still used up).
    // Throws ArgumentOutOfRangeException when min is greater than max.
    static std::int32_t Random(std::int32_t min, std::int32_t max);
};

}  // namespace VRDA::Domain::Algorithm::Ramdom
