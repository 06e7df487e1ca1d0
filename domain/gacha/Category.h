#pragma once

#include <cstdint>

namespace VRDA::Domain::Gacha {

// The kind of a gacha group; no member has the value 0.
enum class Category : std::int32_t {
    Normal = 1,
    StepUp = 2,
};

}  // namespace VRDA::Domain::Gacha
