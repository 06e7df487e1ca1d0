#pragma once

#include <cstdint>

namespace VRDA::Domain::Training {

// The three attacks of a training break.
enum class AttackType : std::int32_t {
    Normal1 = 0,
    Normal2 = 1,
    Strong = 2,
};

}  // namespace VRDA::Domain::Training
