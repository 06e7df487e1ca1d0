#pragma once

#include <cstdint>

namespace VRDA::Domain::Novel {

// The read state of a novel scene; the same numbers as a story episode's.
enum class State : std::int32_t {
    Unopened = 0,
    New = 1,
    Read = 2,
};

}  // namespace VRDA::Domain::Novel
