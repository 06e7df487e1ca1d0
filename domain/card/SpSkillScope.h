#pragma once

#include <cstdint>

namespace VRDA::Domain::Card {

// Whom a special skill hits. The fight treats every scope other than Single as the whole side.
enum class SpecialSkillScope : std::int32_t {
    None = 0,
    Single = 1,
    Entire = 2,
};

}  // namespace VRDA::Domain::Card
