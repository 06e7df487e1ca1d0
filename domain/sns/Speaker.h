#pragma once

#include <cstdint>

namespace VRDA::Domain::Sns {

// Who posted an entry of a conversation.
enum class Speaker : std::int32_t {
    Player = 0,
    Fighter = 1,
};

}  // namespace VRDA::Domain::Sns
