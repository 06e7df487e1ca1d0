#pragma once

#include <cstdint>

namespace VRDA::Domain::Item {

// What using an item does.
enum class UseEffect : std::int32_t {
    TpRecovery = 0,
    FpRecovery = 1,
    GachaTicket = 2,
    SelectTicket = 3,
    None = 4,
};

}  // namespace VRDA::Domain::Item
