/*
 * Tells normal cards from memorial ones by a fixed number for each.
 */
#pragma once

#include <cstdint>

namespace VRDA::Domain::Card {

enum class Category : std::int32_t {
    Normal = 0,
    Memorial = 1,
};

}  // namespace VRDA::Domain::Card
