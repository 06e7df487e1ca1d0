#pragma once

#include <cstdint>

namespace VRDA::Domain::Card::PassiveSkill {

// Which side a passive skill's buff goes to.
enum class Target : std::int32_t {
    Allies = 1,
    Opponents = 2,
};

}  // namespace VRDA::Domain::Card::PassiveSkill
