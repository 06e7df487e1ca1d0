#pragma once

#include <cstdint>

namespace VRDA::Domain::Card::PassiveSkill {

// Whether a passive skill reaches one fighter or the whole side.
enum class Scope : std::int32_t {
    Single = 1,
    Entire = 2,
};

}  // namespace VRDA::Domain::Card::PassiveSkill
