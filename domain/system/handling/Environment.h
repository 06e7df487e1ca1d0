#pragma once

#include <cstdint>

namespace VRDA::Domain::System::Handling {

// Where an error arose. Carried with the error record; nothing acts on it.
enum class Environment : std::int32_t {
    External = 0,
    Internal = 1,
};

}  // namespace VRDA::Domain::System::Handling
