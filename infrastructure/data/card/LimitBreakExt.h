#pragma once

#include <cstdint>

#include "domain/mycard/LimitBreakState.h"

namespace VRDA::Infrastructure::Data::Card {

struct LimitBreakExt {
    // The limit breaks still possible from this state: 2, 1 or 0; any other state raises an
    // invalid-operation error.
    static std::int32_t GetRemainCount(Domain::MyCard::LimitBreakState state);
};

}  // namespace VRDA::Infrastructure::Data::Card
