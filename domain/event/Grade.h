#pragma once

#include <cstdint>

namespace VRDA::Domain::Event {

// The grade of a ranking-reward border.
enum class Grade : std::int32_t {
    Gold = 1,
    Silver = 2,
    Bronze = 3,
    White = 4,
};

}  // namespace VRDA::Domain::Event
