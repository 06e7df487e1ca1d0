#pragma once

#include <cstdint>

namespace VRDA::Domain::Fighter {

// Whom an attack or skill hits. A skill known by name only has area 0, which is neither
// member; the fight treats every area other than Single as an attack on every opponent.
enum class SkillEffectArea : std::int32_t {
    Single = 1,
    Entire = 2,
};

}  // namespace VRDA::Domain::Fighter
